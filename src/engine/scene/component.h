#pragma once

#include "engine/core/delegate.h"
#include "engine/core/handle.h"
#include "engine/scene/task.h"

#include <array>
#include <concepts>
#include <vector>

namespace brumvale::engine {

class Component;
class Node;
class SortingTargets;

// Whether T leaves a hook as Component has it. An override that cannot be named here fails the test too.
template <class T>
concept KeepsFixedStep = std::same_as<decltype(&T::OnFixedStep), void (Component::*)()>;
template <class T>
concept KeepsFrame = std::same_as<decltype(&T::OnFrame), void (Component::*)()>;
template <class T>
concept KeepsLateFrame = std::same_as<decltype(&T::OnLateFrame), void (Component::*)()>;
template <class T>
concept KeepsSortingTargets =
    std::same_as<decltype(&T::ListSortingTargets), void (Component::*)(SortingTargets&) const>;

/// A behaviour that lives on a node and is called as the node's life and the frames go by. It is made by
/// Node::Add; its constructor runs before it has a node, so set-up belongs in OnCreate. What a hook throws
/// is logged.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& node() const { return *_node; }

    /// A disabled component gets no frame calls, but keeps its tasks.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy.
    bool running() const { return _running; }

    /// Stops it now and removes it from its node at the end of the frame.
    void Destroy();
    /// Destroy was called; it stays on its node until the frame ends.
    bool destroyed() const { return _destroyed; }

    /// Runs the task's first step at once. Tasks stop when the node is deactivated; on an inactive node none
    /// starts.
    TaskHandle StartTask(Task task);
    void StopTasks();

    /// Calls after that much game time, even if the node is inactive by then; not if this is destroyed.
    TaskHandle CallAfter(float seconds, Callback callback);
    void CancelDelayedCalls();

    /// Once, when the node is first active with this on it (at once, if it is active already).
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after the first OnEnable and before the first frame call.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, the tasks and the animations.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran. Handles to the node, its descendants and their components still hold.
    virtual void OnDestroy() {}
    /// The program is about to end; only running components are told.
    virtual void OnQuit() {}
    /// Once, as handles to it come to read null, before it is freed.
    virtual void OnExpired() {}

    /// The node's world placement is no longer what was last read. Take note only: do not read it here.
    virtual void OnMoved() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnReparented() {}
    /// A child of the node came, went, changed its place in the order or was switched on or off.
    virtual void OnChildrenChanged() {}
    /// Lists, front to back, where the numbers go that a walk of the draw order gives this when it comes to
    /// the node, active or not, after the node's children: one number for each thing that this draws. The
    /// walk keeps the lists and numbers from them, so call SortingTargetsChanged when this would list
    /// otherwise, unless a listed target going or forgotten (SortingTarget::Forget) is the reason.
    virtual void ListSortingTargets(SortingTargets& /*targets*/) const {}
    void SortingTargetsChanged();
    /// Gives `counter` to each place that ListSortingTargets lists, lowering it by one each time, as a
    /// walk that comes to the node does.
    void UpdateSortingOrder(int& counter) const;

private:
    friend class DrawOrderWalk;
    friend class Node;
    friend class Scene;

    enum Pass { kFixedPass, kFramePass, kLatePass, kPassCount };
    static constexpr int kUnlisted = -1;
    using Hook = void (Component::*)();

    /// Only components that override a frame hook are listed for it, so that a still sprite costs nothing.
    template <class T>
    static constexpr std::array<bool, kPassCount> PassesOf() {
        return {!KeepsFixedStep<T>, !KeepsFrame<T>, !KeepsLateFrame<T>};
    }

    /// Only components that override ListSortingTargets take part in numbering the draw order.
    template <class T>
    static constexpr bool NumbersOf() {
        return !KeepsSortingTargets<T>;
    }

    void Call(Hook hook);
    /// Tracked's, and then OnExpired, once: the scene expires its components through this.
    void Expire();
    /// Brings the life cycle into line with the node's activity and the enabled flag.
    void Refresh();
    void Finish();

    Node* _node = nullptr;
    std::vector<TaskHandle> _tasks;
    std::vector<TaskHandle> _delayedCalls;
    std::array<int, kPassCount> _passSlots{kUnlisted, kUnlisted, kUnlisted};
    std::array<bool, kPassCount> _passes{};
    bool _numbers = false;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _destroyed = false;
    bool _finished = false;
};

} // namespace brumvale::engine
