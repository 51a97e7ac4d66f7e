#pragma once

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/child_list.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace brumvale::engine {

/// What stays as it was when a node gets a new parent.
enum class Keep { LocalPlacement, WorldPlacement };

/// Whether a search looks into inactive nodes.
enum class Search { ActiveOnly, All };

/// A named place in the scene that holds components and owns its children. Memory is only freed at the end
/// of a frame, so a reference is good for the frame it was got in; keep a Handle for longer.
class Node final : public Tracked {
public:
    /// A new, active node: the last child of `parent`, or at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    Node& AddChild(std::string name) { return Create(std::move(name), this); }

    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Deactivates the subtree now and destroys it at the end of the frame. A descendant that is moved
    /// elsewhere before then lives on.
    void Destroy();
    /// Takes the subtree out of the scene at once; handles to it read as null from here on.
    void DestroyNow();
    void DestroyChildren();
    bool destroyed() const { return _destroyed; }

    /// Never given to another node of the scene.
    int id() const { return _id; }
    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// The names from the top of the scene down to this node, joined by '/'.
    std::string Path() const;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // Hierarchy

    /// Null at the top of the scene.
    Node* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes it the last child; null is the top of the scene. Throws when that would form a loop.
    void SetParent(Node* parent, Keep keep = Keep::LocalPlacement);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    /// Changes as children come and go: walk a copy when the loop can move one.
    const ChildList& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }

    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(_parent ? _parent->childCount() : 0); }
    /// Puts these children last, in this order, in one pass; the others keep their order before them.
    void OrderChildren(std::span<Node* const> order);

    /// Follows names joined by '/' down from here, active or not; null when there is no such node.
    Node* Find(std::string_view path) const;
    /// The first descendant of that name, depth first.
    Node* FindByName(std::string_view name, Search search = Search::All) const;

    // Placement: y grows upward, z away from the viewer, rotation counter-clockwise in degrees.

    Vec3 localPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    /// Keeps z.
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    Vec3 localScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }
    float localRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);

    /// From this node's space to the world's.
    const Affine& ToWorld() const;
    Vec3 worldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec3 position);
    /// Keeps z.
    void SetWorldPosition(Vec2 position) { SetWorldPosition(Vec3(position, worldPosition().z)); }

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), Component::PassesOf<T>(), Component::NumbersOf<T>());
        return component;
    }

    /// The first component that is a T (which may be an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = As<T>(*component)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest ancestor.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetAbove<T>();
    }

    /// On this node or a descendant, depth first. ActiveOnly passes over switched-off descendants.
    template <class T>
    T* GetBelow(Search search = Search::All) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i) {
            found = _children[i]->Reached(search) ? _children[i]->GetBelow<T>(search) : nullptr;
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::All) const {
        std::vector<T*> found;
        Collect(search, found);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    ~Node() override;

private:
    friend class Component;
    friend class DrawOrderWalk;
    friend class Scene;

    Node(std::string name, int id);

    template <class T>
    static T* As(Component& component) {
        if (component._destroyed) {
            return nullptr;
        }
        // Nothing derives from a final class, so the exact type is all there is to ask; a failed dynamic_cast
        // climbs the whole hierarchy, and the widgets look for their Widget on every ancestor.
        if constexpr (std::is_base_of_v<T, Component>) {
            return &component;
        } else if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            // Whether the cast can succeed depends on the component's own type alone, so each type is asked
            // once: most components that a search meets are not what it looks for.
            thread_local std::unordered_map<const std::type_info*, bool> castable;
            const auto [entry, isNew] = castable.try_emplace(&typeid(component));
            if (isNew) {
                entry->second = dynamic_cast<T*>(&component) != nullptr;
            }
            return entry->second ? dynamic_cast<T*>(&component) : nullptr;
        }
    }

    template <class T>
    void Collect(Search search, std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (T* match = As<T>(*component)) {
                found.push_back(match);
            }
        }
        for (const Node* child : _children) {
            if (child->Reached(search)) {
                child->Collect(search, found);
            }
        }
    }

    bool Reached(Search search) const { return !_destroyed && (search == Search::All || _activeSelf); }
    void Attach(std::unique_ptr<Component> component, std::array<bool, Component::kPassCount> passes,
                bool numbers);
    void Notify(Component::Hook hook);
    void NotifySubtree(Component::Hook hook);
    void Unlink();
    void RefreshActivity();
    void SpreadActivity(std::vector<Node*>& changed);
    void MarkMoved();
    /// What DrawOrderWalk kept of this subtree no longer holds.
    void MarkWalkChanged();
    void FinishSubtree();
    void ExpireSubtree();

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    ChildList _children; // owned
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0.0f};
    Vec3 _scale{1.0f};
    float _rotation = 0.0f;
    mutable Affine _toWorld;
    int _id;
    /// Where the numbering components of this subtree lay in the order that DrawOrderWalk last made:
    /// `_walkCount` of them, from `_walkOffset` after the first of the parent's subtree, so that a subtree
    /// that is taken over whole stays right inside.
    int _walkOffset = 0;
    int _walkCount = 0;
    /// Set on this node and its ancestors when children or numbering components change below.
    bool _walkChanged = true;
    /// Set when the node comes to a new parent: nothing kept below it holds any more.
    bool _walkArrived = true;
    mutable bool _moved = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    bool _finished = false;
};

} // namespace brumvale::engine
