#include "gameplay/picking/get_objects_under_cursor.h"

#include "content/catalogue/library_item.h"
#include "engine/picking/picking.h"
#include "field/field_items.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "field/roads/field_vehicle.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/display/input_event_bridge.h"
#include "gameplay/picking/field_picking.h"

namespace brumvale {
namespace {

constexpr size_t kMostHits = 20;

/// The nearest display object of one of these kinds, on the node or above it.
template <class... Kinds>
DisplayObject* FindAbove(const engine::Node* node) {
    for (; node; node = node->parent()) {
        const auto* bridge = node->Get<InputEventBridge>();
        DisplayObject* display = bridge ? bridge->dispObj() : nullptr;
        if ((dynamic_cast<Kinds*>(display) || ...)) {
            return display;
        }
    }
    return nullptr;
}

/// The object, vehicle or bubble that the node is a part of.
DisplayObject* Monkey(const engine::Node& node) {
    return FindAbove<GameFieldObject, StatePopUp, FieldVehicleSprite>(&node);
}

/// The ground sprite that the node is a part of.
DisplayObject* Goat(const engine::Node& node) {
    return FindAbove<GameFieldGroundSprite>(&node);
}

GameFieldObjectPtr ObjectOf(const DisplayObject& display) {
    return GetGameFieldObject(*display.targetBridge);
}

/// Of all that lies flat, only a road can be tapped.
bool GoatCheck(const DisplayObject& ground) {
    const GameFieldObjectPtr object = ObjectOf(ground);
    return object && object->libraryItem()->id == FieldItems::kRoad;
}

/// Whether the first is a vehicle and the second the flat ground of a road, which lies under every vehicle.
bool StandsOver(const DisplayObject& vehicle, const DisplayObject& ground) {
    return dynamic_cast<const FieldVehicleSprite*>(&vehicle) &&
           dynamic_cast<const GameFieldGroundSprite*>(&ground);
}

DisplayObject* ChooseBest(const std::vector<DisplayObject*>& candidates) {
    DisplayObject* best = candidates.back();
    for (DisplayObject* candidate : candidates) {
        // A vehicle's picture is drawn over the ground of the roads beside it, such as one that passes in
        // front of a building site: a tap on it is a tap on the vehicle, whatever road lies nearer.
        if (StandsOver(*best, *candidate)) {
            continue;
        }
        if (StandsOver(*candidate, *best)) {
            best = candidate;
            continue;
        }
        const GameFieldObjectPtr held = ObjectOf(*best);
        const GameFieldObjectPtr offered = ObjectOf(*candidate);
        // A vehicle answers with the road under it, and stands in front of that road.
        const bool onHeld = offered == held && dynamic_cast<FieldVehicleSprite*>(candidate);
        if (!held || (offered && (onHeld || IsoMath::IsCloserThan(*offered, *held)))) {
            best = candidate;
        }
    }
    for (DisplayObject* candidate : candidates) {
        if (dynamic_cast<StatePopUp*>(candidate)) {
            best = candidate;
        }
    }
    return best;
}

} // namespace

void GetObjectsUnderCursor::Raycast(engine::Vec2 screenPoint) {
    const std::vector<engine::Hit> hits = engine::Picking::AlongRay(screenPoint, kMostHits);
    for (const engine::Hit& hit : hits) {
        if (DisplayObject* standing = Monkey(hit.node())) {
            _listOfObjects.push_back(standing);
        }
    }
    for (const engine::Hit& hit : hits) {
        if (DisplayObject* ground = Goat(hit.node()); ground && GoatCheck(*ground)) {
            _listOfObjects.push_back(ground);
        }
    }
    _objectUnderCursor.reset();
    if (!_listOfObjects.empty()) {
        _objectUnderCursor = ChooseBest(_listOfObjects)->weak_from_this();
    }
    _listOfObjects.clear();
}

std::vector<DisplayObjectPtr> GetObjectsUnderCursor::ObjectsUnderCursor() const {
    if (DisplayObjectPtr object = _objectUnderCursor.lock()) {
        return {std::move(object)};
    }
    return {};
}

} // namespace brumvale
