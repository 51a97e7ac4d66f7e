/*
 * Turns the display nodes hit by the cursor into at most one object and one vehicle to highlight.
 * checkObjectsUnderCursor maps each hit to the object, vehicle or bubble it belongs to, picks one
 * of these and hands the result to the two setters. The setters move the highlight from the
 * previous target to the new one, and setHighlightEnabled applies a changed flag to the current
 * targets at once.
 */
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/field_vehicle.h"
#include "field/roads/road_data.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {
namespace {

template <class Kind>
bool Is(const DisplayObject* node) {
    return dynamic_cast<const Kind*>(node) != nullptr;
}

/// The object, vehicle or bubble that the node is a part of, or null.
DisplayObject* getSignificantObjectOrParent(DisplayObject* node) {
    for (; node; node = node->parent()) {
        if (const auto* ground = dynamic_cast<GameFieldGroundSprite*>(node)) {
            // The climb ends here even if the sprite has no object, so the sprite's parents are
            // not tried.
            return ground->gameFieldObject().get();
        }
        if (Is<GameFieldObject>(node) || Is<FieldVehicleSprite>(node) || Is<StatePopUp>(node)) {
            return node;
        }
    }
    return nullptr;
}

/// An object gives way to whatever follows it; a bubble stands for what it hangs over.
DisplayObject* getMostUsefulObjectHideOthers(const std::vector<DisplayObject*>& candidates) {
    if (candidates.empty()) {
        return nullptr;
    }
    // The search stops one short of the end, so the result can always be dereferenced, and the
    // last candidate is taken whatever it is. Object, vehicle, object gives the vehicle; two
    // objects give the second. The range needs the check for an empty list above.
    DisplayObject* choice = *std::find_if_not(candidates.begin(), candidates.end() - 1, Is<GameFieldObject>);
    return Is<StatePopUp>(choice) ? choice->parent() : choice;
}

} // namespace

void GameField::checkObjectsUnderCursor(const std::vector<DisplayObjectPtr>& hits) {
    std::vector<DisplayObject*> candidates;
    // The hits are walked from last to first, and that order decides which candidate wins.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
        DisplayObject* candidate = getSignificantObjectOrParent(hit->get());
        // Several parts of one object may be hit, and repeats would change the choice: A, B, A
        // would end in A, whereas the list without repeats, A, B, gives B.
        if (candidate && !CollectionsUtils::Contains(candidates, candidate)) {
            candidates.push_back(candidate);
        }
    }
    DisplayObject* useful = getMostUsefulObjectHideOthers(candidates);
    const DisplayObjectPtr choice = useful ? useful->shared_from_this() : nullptr;

    const auto obj = std::dynamic_pointer_cast<GameFieldObject>(choice);
    // A road with a vehicle on it yields both targets, the road as the object and the vehicle's
    // sprite as the vehicle.
    const FieldVehiclePtr onRoad = obj && obj->isRoad() ? obj->roadData()->vehicle() : nullptr;
    setObjectUnderCursor(obj);
    setVehicleUnderCursor(onRoad ? onRoad->FieldSprite()
                                 : std::dynamic_pointer_cast<FieldVehicleSprite>(choice));
}

void GameField::setObjectUnderCursor(const GameFieldObjectPtr& obj) {
    const GameFieldObjectPtr previous = objectUnderCursor();
    // An unchanged target is left alone, so its highlight is not switched off and on again with
    // each cursor check.
    if (obj == previous) {
        return;
    }
    if (previous) {
        previous->setHighlighted(false);
    }
    _objectUnderCursor = obj;
    if (obj) {
        // While highlighting is disabled the target is still remembered, which lets
        // setHighlightEnabled light it later without a new cursor check.
        obj->setHighlighted(_highlightEnabled);
    }
}

void GameField::setVehicleUnderCursor(const FieldVehicleSpritePtr& vehicle) {
    const FieldVehicleSpritePtr previous = vehicleUnderCursor();
    if (vehicle == previous) {
        return;
    }
    if (previous) {
        previous->setHighlighted(false);
    }
    _vehicleUnderCursor = vehicle;
    if (vehicle) {
        vehicle->setHighlighted(_highlightEnabled);
    }
}

void GameField::setHighlightEnabled(bool enabled) {
    _highlightEnabled = enabled;
    if (const GameFieldObjectPtr obj = objectUnderCursor()) {
        obj->setHighlighted(enabled);
    }
    if (const FieldVehicleSpritePtr vehicle = vehicleUnderCursor()) {
        vehicle->setHighlighted(enabled);
    }
}

} // namespace brumvale
