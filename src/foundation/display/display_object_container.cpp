#include "foundation/display/display_object_container.h"

#include "engine/core/prefetch.h"
#include "foundation/display/display_tree.h"
#include "foundation/display/garbage_collector.h"
#include "foundation/display/input_event_bridge.h"

#include <algorithm>
#include <span>
#include <unordered_set>

namespace brumvale {
namespace {

/// When `wanted` is `now` with one child taken out and put in elsewhere, as after an object is put down on a
/// big field, moves that one alone, which spares ordering them all; false when it is not.
bool MoveOneChild(const engine::ChildList& now, std::span<engine::Node* const> wanted) {
    const std::size_t count = now.size();
    if (wanted.size() != count) {
        return false;
    }
    std::size_t first = 0;
    while (first < count && now[first] == wanted[first]) {
        ++first;
    }
    std::size_t last = count;
    while (last > first && now[last - 1] == wanted[last - 1]) {
        --last;
    }
    if (last - first < 2) {
        return false;
    }
    // Whether wanted[from, to) is what stands `shift` places further in `now`.
    const auto between = [&](std::size_t from, std::size_t to, std::ptrdiff_t shift) {
        const auto start = static_cast<std::ptrdiff_t>(from);
        return std::equal(wanted.begin() + start, wanted.begin() + static_cast<std::ptrdiff_t>(to),
                          now.begin() + start + shift);
    };
    // Moved back: the rest of the stretch slid forward by one.
    if (wanted[last - 1] == now[first] && between(first, last - 1, 1)) {
        now[first]->SetSiblingIndex(static_cast<int>(last - 1));
        return true;
    }
    // Moved forward: the rest slid back by one.
    if (wanted[first] == now[last - 1] && between(first + 1, last, -1)) {
        now[last - 1]->SetSiblingIndex(static_cast<int>(first));
        return true;
    }
    return false;
}

} // namespace

namespace {

/// Nothing needs keeping while the scene is closing.
void Park(DisplayObject& child) {
    if (child.target && !engine::Scene::Current().quitting()) {
        GarbageCollector::Instance().MoveToGarbage(*child.target);
    }
}

} // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    Expire();
    // Ahead of the children's nodes, so that the engine frees them in one go instead of unlinking each.
    if (target) {
        target->Destroy();
    }
    for (const DisplayObjectPtr& child : _children) {
        child->_listedIn = nullptr;
        if (child.use_count() > 1) {
            Park(*child);
        }
    }
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    engine::Node& own = node();
    if (!child) {
        return nullptr;
    }
    if (child->target && own.IsInside(*child->target)) {
        throw std::logic_error("\"" + child->name() +
                               "\" cannot be added to itself or to its own descendant");
    }
    if (child->_listedIn) {
        child->_listedIn->Unlist(*child);
    }
    child->setParent(this);
    child->SetMaterial(Material());
    child->updatePosition();
    child->setupSprite();

    index = std::clamp(index, 0, numChildren());
    child->target->SetSiblingIndex(numChildren() - index);
    _children.insert(_children.begin() + index, child);
    child->_listedIn = this;
    child->target->SetActive(child->visible());
    updateTree();
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject* child) {
    if (!child) {
        return nullptr;
    }
    DisplayObjectPtr removed = child->weak_from_this().lock();
    if (contains(child)) {
        Unlist(*child);
        Park(*child);
    }
    child->_parent = nullptr;
    updateTree();
    return removed;
}

void DisplayObjectContainer::Unlist(DisplayObject& child) {
    child._listedIn = nullptr;
    const auto place =
        std::ranges::find(_children.rbegin(), _children.rend(), &child, &DisplayObjectPtr::get);
    _children.erase(std::next(place).base());
}

DisplayObjectPtr DisplayObjectContainer::getChildAt(int index) const {
    if (!target || index < 0 || index >= numChildren() || numChildren() - 1 - index >= target->childCount()) {
        return nullptr;
    }
    const engine::Node& wanted = target->Child(numChildren() - 1 - index);
    // The bridge is the short way, but it may have been pointed at another object.
    const InputEventBridge* bridge = wanted.Get<InputEventBridge>();
    if (bridge && contains(bridge->dispObj()) && bridge->dispObj()->target == &wanted) {
        return bridge->dispObj()->shared_from_this();
    }
    const auto found = std::ranges::find_if(
        _children, [&](const DisplayObjectPtr& child) { return child->target == &wanted; });
    return found == _children.end() ? nullptr : *found;
}

DisplayObjectPtr DisplayObjectContainer::getChildAtIndex(int position) const {
    return position >= 0 && position < std::ssize(_children) ? _children.rbegin()[position] : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    return contains(child) && child->target ? getChildIndexUnsafety(child) : -1;
}

int DisplayObjectContainer::getChildIndexUnsafety(const DisplayObject* child) const {
    return numChildren() - 1 - child->target->SiblingIndex();
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    if (contains(child) && child->target) {
        child->target->SetSiblingIndex(numChildren() - 1 - std::clamp(index, 0, numChildren() - 1));
        updateTree();
    }
}

void DisplayObjectContainer::setChildOrder(std::span<DisplayObject* const> backToFront) {
    std::vector<engine::Node*> moved;
    moved.reserve(backToFront.size());
    for (auto child = backToFront.rbegin(); child != backToFront.rend(); ++child) {
        if (!contains(*child)) {
            throw std::logic_error("The new order of \"" + name() +
                                   "\" names an object that is not its child");
        }
        moved.push_back(&*(*child)->target);
    }
    if (std::ssize(moved) != node().childCount()) {
        const std::unordered_set<const engine::Node*> isMoved(moved.begin(), moved.end());
        if (isMoved.size() != moved.size()) {
            throw std::logic_error("The new order of \"" + name() + "\" names a child twice");
        }
        std::vector<engine::Node*> all = target->children().Copy();
        auto next = moved.begin();
        for (engine::Node*& place : all) {
            place = isMoved.contains(place) ? *next++ : place;
        }
        moved = std::move(all);
    }
    if (moved != target->children()) {
        if (!MoveOneChild(target->children(), moved)) {
            target->OrderChildren(moved);
        }
        updateTree();
    }
}

void DisplayObjectContainer::updateTree() {
    if (Stage* current = stage()) {
        current->needUpdate = true;
    }
}

void DisplayObjectContainer::setAlpha(double alpha) {
    if (_filter == FILTER_INACTIVE_OBJECT) {
        return;
    }
    DisplayObject::setAlpha(alpha);
    for (const DisplayObjectPtr& child : std::vector(_children)) {
        child->setAlpha(alpha);
    }
}

void DisplayObjectContainer::setFilter(std::string_view filter) {
    DisplayObject::setFilter(filter);
    const std::string inherited = DisplayObject::filter();
    for (const DisplayObjectPtr& child : std::vector(_children)) {
        child->setFilter(inherited);
    }
}

void DisplayObjectContainer::SetMaterial(const engine::MaterialPtr& material) {
    DisplayObject::SetMaterial(material);
    // Walked in place rather than from a copy: the whole field changes material at once when an object is
    // taken in hand, and a copy for each of its containers costs more than the change itself. No material
    // setter adds or takes away children; each child is held for its call and the size is read again all the
    // same, so that one which did could not lead the walk out of the list (though it could make it miss one).
    for (std::size_t i = 0; i < _children.size(); ++i) {
        const DisplayObjectPtr child = _children[i];
        child->SetMaterial(_material);
    }
}

void DisplayObjectContainer::ForeseeMaterial(int stage) const {
    DisplayObject::ForeseeMaterial(stage);
    if (stage == 0) {
        __builtin_prefetch(&_children);
    } else if (stage == 1) {
        engine::PrefetchBytes(_children.data(), _children.size() * sizeof(DisplayObjectPtr));
    } else {
        for (const DisplayObjectPtr& child : _children) {
            if (child) {
                child->ForeseeMaterial(stage - 2);
            }
        }
    }
}

} // namespace brumvale
