#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/node.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brumvale::engine {

/// State of which a scene has one: made on first use by Scene::Get, destroyed after the nodes, latest first.
/// What would otherwise be a static lives in one, so that a new scene starts afresh.
class System : public Tracked {
public:
    /// Before any component: the time to deliver input and replies.
    virtual void OnFrameBegin() {}
    /// Between the tasks and the late-frame calls.
    virtual void OnAnimate() {}
    /// After everything else, destruction included: the time to lay out.
    virtual void OnFrameEnd() {}
};

/// All nodes, tasks and systems, and the frame that drives them. One exists at a time, on the main thread.
class Scene {
public:
    explicit Scene(std::uint32_t randomSeed = 1, double unixAtStart = 0.0);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static bool Exists();
    /// Throws when there is none.
    static Scene& Current();

    /// The current scene's T, made now if this is its first use.
    template <std::derived_from<System> T>
    static T& Get() {
        if (T* found = Find<T>()) {
            return *found;
        }
        return Current().Install<T>();
    }

    /// Null when there is no scene or it has no T.
    template <std::derived_from<System> T>
    static T* Find() {
        return _instance<T>.get();
    }

    /// Makes the scene's T from these arguments.
    template <std::derived_from<System> T, class... Args>
    T& Install(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        _instance<T> = owned.get();
        _systems.push_back(std::move(owned));
        return *_instance<T>;
    }

    /// The nameless owner of the nodes that have no parent: search the whole scene from here.
    Node& root() const { return *_root; }
    const Clock& clock() const { return _clock; }
    int CountNodes() const;

    /// One frame: systems begin, fixed steps, frame calls, tasks, animation, late-frame calls, end-of-frame
    /// tasks, destruction, systems end.
    void Step(float deltaSeconds = kFrameSeconds);
    /// Lets real time pass without a frame, as when the machine stalls or sleeps.
    void SkipRealTime(double seconds) { _clock.real += seconds; }

    /// Asks whoever steps the scene to stop.
    void RequestQuit() { _quitRequested = true; }
    bool quitRequested() const { return _quitRequested; }
    /// Tells the running components that the program ends; only the first call does anything.
    void AnnounceQuit();
    /// True from AnnounceQuit on, and while the scene is being destroyed.
    bool quitting() const { return _quitting; }

private:
    friend class Node;
    friend class Component;

    template <class T>
    static inline Handle<T> _instance;

    void Enlist(Component& component);
    void Delist(Component& component);
    std::shared_ptr<RunningTask> Schedule(Task task);

    void RunSystems(void (System::*hook)());
    void RunStarts();
    void RunFixedSteps(float deltaSeconds);
    void RunPass(Component::Pass pass, Component::Hook hook);
    void RunTasks(bool endOfFrame);
    void Sweep();

    Clock _clock;
    double _fixedBacklog = 0.0;
    int _lastNodeId = 0;
    bool _quitRequested = false;
    bool _quitting = false;
    std::unique_ptr<Node> _root;
    std::vector<std::unique_ptr<System>> _systems;
    std::array<std::vector<Component*>, Component::kPassCount> _passes;
    std::vector<Handle<Component>> _unstarted;
    std::vector<std::shared_ptr<RunningTask>> _tasks;
    std::vector<Handle<Node>> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Node>> _deadNodes;
};

} // namespace brumvale::engine
