/*
 * Turns a refused use into at most one window, judged by how things stand when the action's turn
 * comes rather than when the use was refused. The target is held weakly, so nothing is shown if it
 * is gone by then. The keys of warnings already shown live in a scene system that these actions
 * share, and an action that finishes with its queue empty clears them, so that the next sweep can
 * warn again.
 */
#include "gameplay/use/action_use_warnings.h"

#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/object/game_field_object.h"
#include "foundation/actions/action_queue.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"

#include <set>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// The warnings that the current burst of uses has shown.
struct PreviousWarnings : engine::System {
    // Each key is a warning prefix plus an item or resource id, so two crops of the same library
    // item share one warning, while two different items get one each.
    std::set<std::string> keys;
};

// Asking also records the key, so a second call with the same key gives false. Ask only when the
// window is to be opened next.
bool IsFirstWarning(const std::string& key) {
    return engine::Scene::Get<PreviousWarnings>().keys.insert(key).second;
}

} // namespace

ActionUseWarnings::ActionUseWarnings(GameController& controller, const GameFieldObjectPtr& object)
    : _gameFieldObject(object), _gameController(controller) {}

ActionUseWarnings::ActionUseWarnings(GameController& controller, const VehicleVOPtr& vehicle)
    : _vehicle(vehicle), _gameController(controller) {}

void ActionUseWarnings::onActionStart() {
    if (const GameFieldObjectPtr object = _gameFieldObject.lock()) {
        WarnAbout(object);
    } else if (const VehicleVOPtr vehicle = _vehicle.lock()) {
        WarnAbout(*vehicle);
    }
    finishAction();
}

void ActionUseWarnings::WarnAbout(const GameFieldObjectPtr& object) {
    // Tested before the optional arrow is dismissed, so that a use stopped here leaves that arrow
    // as it was.
    if (BlockedByArrow() && !VantrelGUI::instance().tutorialArrow().IsTargetCorrect(object)) {
        return;
    }
    DismissOptionalArrow();
    const bool ripe = object->growData() && object->growData()->isReady();
    const bool complete =
        object->buildingData() && object->buildingData()->state() == BuildingState::PRODUCTION_COMPLETE;
    if (object->visitedFriendData() || object->additionalBonus() || !(ripe || complete)) {
        return;
    }
    // Room comes before oil, so a ripe crop short of both gets only the warning about room.
    if (!_gameController->CheckCanFitBonusesInInventory(*object, false)) {
        openCantFitBonusesInInventoryWindow(*object);
    } else if (ripe && _gameController->getResourceValue(Globals::RESOURCE_OIL) < Globals::HarvestCostOil) {
        openNotEnoughResourceWindow(Globals::RESOURCE_OIL, 0, *object);
    }
}

void ActionUseWarnings::WarnAbout(VehicleVO& vehicle) {
    const std::optional<PriceVO> cargo = vehicle.MainCargo();
    // Having exactly enough raises no window: when 8 oil is needed, a stock of 7 warns and a stock
    // of 8 does not.
    if (vehicle.state() == VehicleVO::STATE_WAITING_FOR_FUELING &&
        _gameController->getResourceValue(Globals::RESOURCE_OIL) < vehicle.Oil()) {
        openNotEnoughResourceWindow(Globals::RESOURCE_OIL, 0, *vehicle.vehicleSprite());
    } else if (vehicle.state() == VehicleVO::STATE_WAITING_FOR_LOADING && cargo &&
               std::cmp_less(_gameController->getResourceValue(cargo->item), cargo->cnt)) {
        openNotEnoughResourceWindow(cargo->item, static_cast<int>(cargo->cnt), *vehicle.vehicleSprite());
    }
}

void ActionUseWarnings::openCantFitBonusesInInventoryWindow(const GameFieldObject& object) {
    if (IsFirstWarning(WRN_CANT_FIT_IN_INVENTORY + object.libraryItem()->id)) {
        _gameController->CheckCanFitBonusesInInventory(object, true);
    }
}

void ActionUseWarnings::openNotEnoughResourceWindow(const std::string& resId, int needNum,
                                                    DisplayObject& anchor) {
    if (IsFirstWarning(WRN_NOT_ENOUGH_RESOURCE + resId)) {
        _gameController->OpenNotEnoughResourceWindow(resId, needNum, &anchor.node());
    }
    // Stands outside the check above, so a repeated shortage that opens no window still empties
    // the hand.
    if (_gameController->objectInHand()) {
        _gameController->releaseObjectInHand();
    }
}

void ActionUseWarnings::onActionFinish() {
    if (!queue || queue->actionsInQueue() == 0) {
        engine::LogInfo("actionUseWarnings is empty");
        engine::Scene::Get<PreviousWarnings>().keys.clear();
    }
}

} // namespace brumvale
