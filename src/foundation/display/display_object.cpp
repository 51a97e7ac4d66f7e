/*
 * Keeps a display object's properties in members and mirrors them to an engine node that is made
 * on demand. initEngineObject builds the node, and node() builds it again if the engine has
 * destroyed it. The sprite view comes later still, when setSprite first supplies a picture, and
 * setupSprite then copies the stored layer, order, material and alpha onto it. Setters therefore
 * store their value first and touch the node or view only if it exists.
 */
#include "foundation/display/display_object.h"

#include "engine/picking/collider.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "foundation/core/type_name.h"
#include "foundation/display/display_tree.h"
#include "foundation/display/input_event_bridge.h"
#include "foundation/display/outline_2d.h"

#include <cmath>

namespace brumvale {
namespace {

/// The name of the filter's Outline2D colour; null when it has none.
const char* TintOf(std::string_view filter) {
    constexpr std::pair<std::string_view, const char*> kTints[] = {
        {DisplayObject::FILTER_INACTIVE_OBJECT, "ablack"},
        {DisplayObject::FILTER_SELECTED_OBJECT, "yellow"},
        {DisplayObject::FILTER_GREEN_COLOR, "green"},
        {DisplayObject::FILTER_RED_COLOR, "red"},
    };
    for (const auto& [name, tint] : kTints) {
        if (name == filter) {
            return tint;
        }
    }
    return nullptr;
}

float InheritedRotation(const engine::Node& node) {
    const engine::Node* parent = node.parent();
    // Sums the local rotations of the ancestors and leaves out the node's own: a parent at 30
    // under a grandparent at 15 gives 45.
    return parent ? parent->localRotation() + InheritedRotation(*parent) : 0.0f;
}

} // namespace

DisplayObject::~DisplayObject() {
    Expire();
    _sortingOrder.Forget();
    if (target) {
        target->Destroy();
    }
}

void DisplayObject::initEngineObject() {
    // The flag is raised before any work, so a nested call from the steps below returns at once.
    if (std::exchange(isEngineObjectCreated, true)) {
        return;
    }
    if (name().empty()) {
        // typeid of a polymorphic object gives its dynamic type, so an unnamed object takes the
        // name of its actual class.
        setName(TypeName(typeid(*this)));
    }
    const Stage* currentStage = stage();
    // An object without a parent waits, inactive, under the stage's notActive holder. The stage
    // and the holder are left out, as they would otherwise be placed beneath the holder
    // themselves. With no stage, the node is made active and without a parent.
    const bool parked =
        !_parent && currentStage && currentStage != this && currentStage->notActive.get() != this;
    if (parked) {
        _parent = currentStage->notActive.get();
    }
    target = engine::Node::Create(name(), parked ? &_parent->node() : nullptr);
    target->SetTag("flashObj");
    target->SetActive(!parked);
    // The new node has no view yet, so one belonging to an earlier node must not be kept.
    setRender(nullptr);
    targetBridge = target->Add<InputEventBridge>();
    targetBridge->setDispObj(this);
    // Applies a filter that was chosen before there was a node; setFilter only stored it then.
    if (filter() != CLEAR_FILTERS) {
        setFilter(filter());
    }
}

engine::Node& DisplayObject::node() {
    if (!target || target->destroyed()) {
        // Without lowering the flag, initEngineObject would return at once and leave no live node
        // to hand out.
        isEngineObjectCreated = false;
        initEngineObject();
    }
    return *target;
}

void DisplayObject::setName(std::string name) {
    _name = std::move(name);
    if (target) {
        target->SetName(_name);
    }
}

void DisplayObject::setParent(DisplayObjectContainer* parent) {
    // Set before node() is called, because that may create the node, and initEngineObject parks an
    // object whose parent is null.
    _parent = parent;
    engine::Node& own = node();
    if (_parent) {
        own.SetParent(&_parent->node(), engine::Keep::WorldPlacement);
    }
}

void DisplayObject::removeFromParent() {
    // Goes by the container that lists the object, not by _parent, which may be the holder it was
    // parked under.
    if (_listedIn) {
        _listedIn->removeChild(this);
    }
}

Stage* DisplayObject::stage() {
    return DisplayTree::stage();
}

void DisplayObject::setX(double x) {
    _x = x;
    WriteCoordinate(0, _x);
}

void DisplayObject::setY(double y) {
    // The vertical axis is flipped here: setY(10) stores -10 and writes -10 to the node.
    _y = -y;
    WriteCoordinate(1, _y);
}

void DisplayObject::setZ(double z) {
    _z = z;
    WriteCoordinate(2, _z);
}

void DisplayObject::WriteCoordinate(int axis, double value) {
    // Without a node the value stays in its member until updatePosition writes all three
    // coordinates.
    if (target) {
        engine::Vec3 position = target->localPosition();
        position[axis] = static_cast<float>(value);
        target->SetLocalPosition(position);
    }
}

void DisplayObject::setScaleX(double scale) {
    _scaleX = scale;
    updatePosition();
}

void DisplayObject::setScaleY(double scale) {
    _scaleY = scale;
    updatePosition();
}

void DisplayObject::setScaleZ(double scale) {
    _scaleZ = scale;
    updatePosition();
}

Point DisplayObject::globalPoint() const {
    const engine::Vec3 position = target->worldPosition();
    return {position.x, position.y};
}

void DisplayObject::setGlobalPoint(const Point& point) {
    if (target) {
        target->SetWorldPosition(engine::Vec2(point.x, point.y));
    }
}

void DisplayObject::updatePosition() {
    if (!target) {
        return;
    }
    target->SetLocalPosition(engine::Vec3(x(), y(), z()));
    // An infinite or NaN scale, such as BitmapImage's 1 / 0 for a frame of scale 0, leaves the
    // node's last scale in place.
    if (std::isfinite(scaleX()) && std::isfinite(scaleY())) {
        target->SetLocalScale(engine::Vec3(scaleX(), scaleY(), scaleZ()));
    }
    // Cancels the turn of all ancestors, so the object stays upright: with 45 inherited, its own
    // rotation becomes -45.
    target->SetLocalRotation(-InheritedRotation(*target));
}

void DisplayObject::setSprite(engine::SpritePtr sprite) {
    if (sprite == _sprite) {
        return;
    }
    _sprite = std::move(sprite);
    // The node must exist before the branch below, since setupSprite does nothing without one.
    initEngineObject();
    if (_render) {
        _render->SetSprite(_sprite);
        // The collider follows the view's picture, so it needs no replacing.
        target->GetOrAdd<engine::SpriteCollider>().SetTrigger(false);
    } else {
        setupSprite();
    }
    if (_parent) {
        _parent->updateTree();
    }
}

void DisplayObject::setupSprite() {
    // A view is made only once, and only when there are both a picture and a node to carry it.
    if (!_sprite || _render || !target) {
        return;
    }
    setRender(&target->Add<engine::SpriteView>(_sprite));
    // These values may have been set while there was no view, when their setters could only store
    // them.
    _render->SetSortLayer(engine::SortLayerNamed(sortLayer()));
    _render->SetSortOrder(sortingOrder());
    _render->SetMaterial(_material);
    _render->SetAlpha(static_cast<float>(alpha()));
    if (!target->Get<engine::SpriteCollider>()) {
        target->Add<engine::SpriteCollider>().SetTrigger(true);
    }
    if (!_filter.empty()) {
        setFilter(filter());
    }
}

double DisplayObject::width() const {
    return _sprite ? _sprite->width() : 0;
}

double DisplayObject::height() const {
    return _sprite ? _sprite->height() : 0;
}

void DisplayObject::setVisible(bool visible) {
    _visible = visible;
    // With no parent, or under one that bears the holder's name, only the flag changes, so a
    // parked object is not switched on.
    if (target && _parent && _parent->name() != Stage::kHolderName) {
        target->SetActive(visible);
    }
}

void DisplayObject::setAlpha(double alpha) {
    // While the inactive filter is set, a new alpha is dropped, not kept for later.
    if (_filter == FILTER_INACTIVE_OBJECT) {
        return;
    }
    _alpha = alpha;
    initEngineObject();
    if (_render) {
        _render->SetAlpha(static_cast<float>(alpha));
    }
}

void DisplayObject::setFilter(std::string_view filter) {
    // Stored before anything else: setAlpha(1) below would be ignored if the inactive filter were
    // still in _filter.
    _filter = filter;
    if (!target) {
        return;
    }
    if (_filter == CLEAR_FILTERS) {
        if (Outline2D* outline = target->Get<Outline2D>()) {
            outline->Kill();
        }
        // Clearing the filter makes the object fully opaque, whatever its alpha was before.
        setAlpha(1);
    } else if (const char* tint = TintOf(_filter)) {
        target->GetOrAdd<Outline2D>().ChangeMainColor(tint);
    }
}

void DisplayObject::SetMaterial(const engine::MaterialPtr& material) {
    _material = material;
    // A null material is stored, but an existing view keeps the one it has.
    if (_render && material) {
        _render->SetMaterial(material);
    }
}

void DisplayObject::setSortingOrder(int order) {
    _sortingOrder.Set(order);
    if (engine::SpriteView* view = _render.get()) {
        view->SetSortOrder(order);
    }
}

void DisplayObject::setRender(engine::SpriteView* view) {
    _render = view;
    // Whoever numbers this object lists the view with it.
    _sortingOrder.Forget();
}

void DisplayObject::ForeseeMaterial(int stage) const {
    // Meant to be called in two passes. Stage 0 fetches this object's own memory, which stage 1
    // needs in order to follow _render to the view's material. These are only cache hints and
    // change no state.
    if (stage == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&_material);
    } else if (stage == 1) {
        _render.Prefetch(engine::Drawable::kMaterialAt, sizeof(engine::MaterialPtr));
    }
}

void DisplayObject::setSortLayer(std::string layer) {
    _sortLayer = std::move(layer);
    if (_render) {
        _render->SetSortLayer(engine::SortLayerNamed(_sortLayer));
    }
}

} // namespace brumvale
