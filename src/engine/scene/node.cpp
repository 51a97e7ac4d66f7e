/*
 * Keeps the tree of nodes and what follows from a place in it: activity, world placement and the
 * marks that tell the draw order walk what to gather again. A change sets the node's own fields
 * first, then marks or refreshes what depends on them and tells the components through their
 * hooks. World placement is worked out only when read, and kept until a move marks it. Hooks may
 * change the tree while it is being walked, so several loops go by index or over a copy.
 */
#include "engine/scene/node.h"

#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brumvale::engine {

Node::Node(std::string name, int id) : _name(std::move(name)), _id(id) {}

Node::~Node() {
    for (const Node* child : _children) {
        delete child;
    }
}

Node& Node::Create(std::string name, Node* parent) {
    Scene& scene = Scene::Current();
    Node& owner = parent ? *parent : scene.root();
    Node& node = *new Node(std::move(name), ++scene._lastNodeId);
    owner._children.push_back(&node);
    node._parent = &owner;
    node._activeInHierarchy = owner._activeInHierarchy;
    owner.MarkWalkChanged();
    owner.Notify(&Component::OnChildrenChanged);
    return node;
}

void Node::Destroy() {
    if (!std::exchange(_destroyed, true)) {
        Scene::Current()._doomedNodes.emplace_back(this);
        // Switches the subtree off now, since a destroyed node counts as inactive; it stays linked
        // to its parent.
        RefreshActivity();
    }
}

// OnDisable and OnDestroy run while the node is still linked, so hooks can look up the tree;
// handles expire only after that. `_finished` turns away a second call, also one from inside
// OnDestroy. A node without a parent is finished but not expired.
void Node::DestroyNow() {
    if (_finished) {
        return;
    }
    _destroyed = true;
    RefreshActivity();
    FinishSubtree();
    if (_parent) {
        Unlink();
        ExpireSubtree();
        Scene::Current()._deadNodes.emplace_back(this);
    }
}

void Node::DestroyChildren() {
    for (Node* child : _children.Copy()) {
        child->Destroy();
    }
}

void Node::FinishSubtree() {
    _destroyed = true;
    _finished = true;
    for (size_t i = 0; i < _components.size(); ++i) {
        _components[i]->Finish();
    }
    for (Node* child : _children.Copy()) {
        // A component may have rescued the child as it was being destroyed.
        if (child->_parent == this) {
            child->FinishSubtree();
        }
    }
}

void Node::ExpireSubtree() {
    Expire();
    for (const auto& component : _components) {
        component->CancelDelayedCalls();
        component->Expire();
    }
    for (Node* child : _children) {
        child->ExpireSubtree();
    }
}

std::string Node::Path() const {
    return parent() ? parent()->Path() + '/' + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        RefreshActivity();
    }
}

void Node::RefreshActivity() {
    // Every flag is right before the first hook runs, so that a hook finds its descendants already active.
    std::vector<Node*> changed;
    SpreadActivity(changed);
    for (const Node* node : changed) {
        for (size_t i = 0; i < node->_components.size(); ++i) {
            node->_components[i]->Refresh();
        }
    }
    // Told even if the flags stayed as they were, as when a node is switched under an inactive
    // parent.
    if (_parent) {
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

void Node::SpreadActivity(std::vector<Node*>& changed) {
    const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_activeInHierarchy);
    // Descendants take their activity from this flag, so nothing below needs a visit if it has not
    // changed.
    if (std::exchange(_activeInHierarchy, active) == active) {
        return;
    }
    changed.push_back(this);
    for (Node* child : _children) {
        child->SpreadActivity(changed);
    }
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& owner = parent ? *parent : Scene::Current().root();
    if (&owner == _parent || _finished) {
        return;
    }
    if (owner.IsInside(*this)) {
        throw std::logic_error("\"" + _name + "\" cannot become its own descendant");
    }
    if (keep == Keep::WorldPlacement) {
        const Affine local = owner.ToWorld().Inverse() * ToWorld();
        // A negative determinant means a mirrored placement. The sign goes to the x scale, so the
        // angle is read from the y axis: axes (-2, 0) and (0, 3) give -6 < 0, a scale of -2 by 3
        // and no rotation.
        const bool mirrored = local.xAxis.x * local.yAxis.y < local.yAxis.x * local.xAxis.y;
        _position = local.origin;
        _scale = {Length(local.xAxis) * (mirrored ? -1.0f : 1.0f), Length(local.yAxis), local.zScale};
        _rotation = std::atan2(-local.yAxis.x, local.yAxis.y) / kRadiansPerDegree;
    }
    Unlink();
    _parent = &owner;
    owner._children.push_back(this);
    // The offset remembered from the last walk counts from the old parent's places, so the walk
    // must gather this subtree afresh.
    _walkArrived = true;
    owner.MarkWalkChanged();
    MarkMoved();
    NotifySubtree(&Component::OnReparented);
    RefreshActivity();
}

// The link is cut before the hook runs, so the old parent's components no longer find the node
// among its children.
void Node::Unlink() {
    Node* owner = std::exchange(_parent, nullptr);
    owner->_children.erase(owner->_children.IndexOf(this));
    owner->MarkWalkChanged();
    owner->Notify(&Component::OnChildrenChanged);
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    return static_cast<int>(_parent->_children.IndexOf(this));
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    auto& siblings = _parent->_children;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, _parent->childCount() - 1);
    if (from != to) {
        // The target counts places after the removal: moving b from 1 to 3 in a b c d e gives a c
        // d b e.
        siblings.erase(static_cast<size_t>(from));
        siblings.insert(static_cast<size_t>(to), this);
        _parent->MarkWalkChanged();
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

// Children left out of `order` keep their sequence and come first: a b c d with the order d, b
// becomes a c d b. The check precedes the first change, so its throw leaves the children as they
// were. `order` must not view this node's own child list, which is rewritten before `order` is
// copied in.
void Node::OrderChildren(std::span<Node* const> order) {
    // A sorted copy rather than a set: a big field orders thousands of children after each change.
    std::vector<const Node*> ordered(order.begin(), order.end());
    std::ranges::sort(ordered);
    if (std::ranges::adjacent_find(ordered) != ordered.end() ||
        std::ranges::any_of(ordered, [this](const Node* node) { return node->_parent != this; })) {
        throw std::logic_error("The new order of \"" + _name + "\" must name its own children, once each");
    }
    _children.erase_if([&](const Node* child) { return std::ranges::binary_search(ordered, child); });
    _children.append(order);
    MarkWalkChanged();
    Notify(&Component::OnChildrenChanged);
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : _children) {
        if (!child->_destroyed && child->_name == path.substr(0, slash)) {
            // A dead end goes on to the next child of the same name: with two children a, "a/b"
            // finds b under the second if the first has none.
            if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

// Goes depth first, a child before its own descendants; a child that is not Reached hides its
// whole subtree.
Node* Node::FindByName(std::string_view name, Search search) const {
    for (Node* child : _children) {
        if (child->Reached(search)) {
            if (Node* found = child->_name == name ? child : child->FindByName(name, search)) {
                return found;
            }
        }
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_position, position) != position) {
        MarkMoved();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_scale, scale) != scale) {
        MarkMoved();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) {
        MarkMoved();
    }
}

const Affine& Node::ToWorld() const {
    if (_moved) {
        const Affine local = Affine::From(_position, _rotation, _scale);
        // The parent is brought up to date first, so clearing this mark leaves no marked ancestor
        // above.
        _toWorld = _parent ? _parent->ToWorld() * local : local;
        _moved = false;
    }
    return _toWorld;
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToWorld().Inverse().Apply(position) : position);
}

void Node::MarkMoved() {
    // The descendants of a marked node are all marked: reading one would have cleared its ancestors.
    if (std::exchange(_moved, true)) {
        return;
    }
    Notify(&Component::OnMoved);
    for (Node* child : _children) {
        child->MarkMoved();
    }
}

void Node::Attach(std::unique_ptr<Component> component, std::array<bool, Component::kPassCount> passes,
                  bool numbers) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    added._passes = passes;
    added._numbers = numbers;
    if (numbers) {
        MarkWalkChanged();
    }
    // Comes last, since it may run OnCreate and OnEnable at once, and those need the node.
    added.Refresh();
}

void Node::MarkWalkChanged() {
    // A marked node's ancestors are all marked: the walk only ever clears whole subtrees.
    for (Node* node = this; node && !node->_walkChanged; node = node->_parent) {
        node->_walkChanged = true;
    }
}

void Node::Notify(Component::Hook hook) {
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_components[i]->_destroyed) {
            _components[i]->Call(hook);
        }
    }
}

void Node::NotifySubtree(Component::Hook hook) {
    Notify(hook);
    // The size is read anew each time, because a hook may add or remove children.
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->NotifySubtree(hook);
    }
}

} // namespace brumvale::engine
