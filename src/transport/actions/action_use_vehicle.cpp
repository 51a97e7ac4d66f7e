#include "transport/actions/action_use_vehicle.h"

#include "content/globals/vantrel_globals.h"
#include "content/records/constants.h"
#include "foundation/actions/action_manager.h"
#include "foundation/display/display_tree.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/rewards/bonus_manager.h"
#include "gameplay/use/action_use_warnings.h"
#include "missions/help/tutorial_arrow.h"
#include "shop/free_oil/free_oil_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// A picture that has never been placed anywhere waits in the stage's holder.
bool IsPlaced(const DisplayObject& sprite) {
    return sprite.parent() && sprite.parent()->name() != Stage::kHolderName;
}

bool WaitsAtGarage(int state) {
    return state == VehicleVO::STATE_READY_TO_COLLECT_REWARD ||
           state == VehicleVO::STATE_WAITING_FOR_FUELING || state == VehicleVO::STATE_WAITING_FOR_LOADING;
}

/// The state that a step which was cancelled midway goes back to; the same state for any other.
int StateBeforeStep(int state) {
    switch (state) {
    case VehicleVO::STATE_FUELING:
        return VehicleVO::STATE_WAITING_FOR_FUELING;
    case VehicleVO::STATE_LOADING:
        return VehicleVO::STATE_WAITING_FOR_LOADING;
    case VehicleVO::STATE_COLLECTING:
        return VehicleVO::STATE_READY_TO_COLLECT_REWARD;
    default:
        return state;
    }
}

} // namespace

ActionUseVehicle::ActionUseVehicle(VehicleVOPtr vehicle, bool autoClick)
    : _vehicle(std::move(vehicle)), _autoClick(autoClick) {
    engine::LogInfo("ActionUseVehicle {}", _vehicle ? _vehicle->ToString() : "null");
    if (_vehicle) {
        _vehicle->ReinitializeSprite();
    }
}

ActionPtr ActionUseVehicle::GuestWaitingStep() const {
    // A guest waits for the player in this state, and the action that owns it meanwhile is its wait.
    const bool waits =
        _vehicle && _vehicle->guest() && _vehicle->state() == VehicleVO::STATE_GUEST_READY_FOR_REWARD;
    return waits ? _vehicle->activeAction : nullptr;
}

// ---- when it is queued, within the tap

void ActionUseVehicle::onActionInit() {
    if (!_vehicle) {
        return;
    }
    if (WaitsAtGarage(_vehicle->state()) || GuestWaitingStep()) {
        _vehicle->vehicleSprite()->flipStatePopUp();
    } else if (_vehicle->state() == VehicleVO::STATE_FUELING) {
        _autoClick = true;
    }
}

// ---- when its turn comes

void ActionUseVehicle::onActionStart() {
    if (!_vehicle) {
        engine::LogError("Vehicle cannot be null");
        finishAction();
        return;
    }
    switch (_vehicle->state()) {
    case VehicleVO::STATE_READY_TO_COLLECT_REWARD:
        AudioManager::PlayCarCollectReward();
        _vehicle->setState(VehicleVO::STATE_COLLECTING);
        break;
    case VehicleVO::STATE_WAITING_FOR_LOADING:
        StartLoading(*_vehicle);
        break;
    case VehicleVO::STATE_WAITING_FOR_FUELING:
        StartFuelling(*_vehicle);
        break;
    default:
        if (!_vehicle->guest()) {
            // A tap while it is being fuelled only turns the bubble over again.
            if (_autoClick) {
                _vehicle->vehicleSprite()->flipStatePopUp();
            }
            finishAction();
            return;
        }
        AudioManager::PlayCarCollectReward();
    }
    if (isStarted() && _autoClick) {
        _vehicle->vehicleSprite()->flipStatePopUp();
    }
}

void ActionUseVehicle::StartLoading(VehicleVO& vehicle) {
    GameController& controller = GameController::Current();
    const std::optional<PriceVO> cargo = vehicle.MainCargo();
    if (!cargo || std::cmp_less(controller.getResourceValue(cargo->item), cargo->cnt)) {
        startActionUseWarning();
        cancelAction();
        return;
    }
    AudioManager::PlayCarLoading();
    vehicle.setState(VehicleVO::STATE_LOADING);
    controller.reserveValue(cargo->item, cargo->cnt);
    BonusManager::Instance().addFlyingValueTextFromSprite(cargo->item, -static_cast<int>(cargo->cnt),
                                                          *vehicle.vehicleSprite());
}

void ActionUseVehicle::StartFuelling(VehicleVO& vehicle) {
    GameController& controller = GameController::Current();
    const int oil = vehicle.Oil();
    const bool freeOil = controller.GetFreeOilManager().IsActive();
    if (!freeOil && controller.getResourceValue(Globals::RESOURCE_OIL) < oil) {
        startActionUseWarning();
        cancelAction();
        return;
    }
    AudioManager::PlayCarFueling();
    vehicle.setState(VehicleVO::STATE_FUELING);
    if (!freeOil && oil > 0) {
        controller.reserveValue(Globals::RESOURCE_OIL, static_cast<std::uint32_t>(oil));
        BonusManager::Instance().addFlyingValueTextFromSprite(Globals::RESOURCE_OIL, -oil,
                                                              *vehicle.vehicleSprite());
        vehicle.IsOilReserved = true;
    }
}

void ActionUseVehicle::startActionUseWarning() {
    ActionManager::instance().startAction(
        std::make_shared<ActionUseWarnings>(GameController::Current(), _vehicle), Globals::USE_ACTION_QUEUE,
        true);
}

// ---- once a fixed step

void ActionUseVehicle::onActionUpdate() {
    _updating = true;
    GameController* controller = GameController::instance();
    if (!controller) {
        engine::LogError("GameController is null but actionUseVehicle updated");
        finishAction();
        return;
    }
    // Sold or gone with the session since the tap.
    if (!_vehicle->libraryItem()) {
        finishAction();
        return;
    }
    // A collected vehicle fades out without its bubble, so the wait for the bubble is not for this step.
    if (_vehicle->state() == VehicleVO::STATE_IDLE && !_vehicle->guest()) {
        if (FadeOut(*_vehicle)) {
            finishAction();
        }
        return;
    }
    if (_vehicle->getStatePopUpProgress() < 1) {
        return;
    }
    switch (_vehicle->state()) {
    case VehicleVO::STATE_FUELING:
        _vehicle->setState(VehicleVO::STATE_WAITING_FOR_LOADING);
        controller->onVehicleReadyForLoading(_vehicle);
        finishAction();
        return;
    case VehicleVO::STATE_LOADING:
        TransportManager::Current().startDepartureActionForVehicle(_vehicle);
        finishAction();
        return;
    case VehicleVO::STATE_COLLECTING:
        // Sets the vehicle idle, or frees it when its trip has gone; it fades out from the next update.
        controller->collectRevenueFromVehicle(_vehicle);
        _vehicle->vehicleSprite()->removeStatePopUp();
        return;
    default:
        break;
    }
    if (_vehicle->guest()) {
        if (const ActionPtr waiting = GuestWaitingStep()) {
            waiting->resumeAction();
            waiting->finishAction();
        }
        controller->collectRevenueFromGuestVehicle(_vehicle);
        finishAction();
    }
}

bool ActionUseVehicle::FadeOut(VehicleVO& vehicle) {
    VehicleSprite& sprite = *vehicle.vehicleSprite();
    if (!IsPlaced(sprite) || GarageType::IsAirVehicle(vehicle.garageType())) {
        return true;
    }
    sprite.setAlpha(sprite.alpha() - 1.0 / FADE_FRAMES);
    // A thirtieth taken thirty times may leave a trace above 0.
    constexpr double kInvisible = 1e-6;
    if (sprite.alpha() > kInvisible) {
        return false;
    }
    sprite.removeFromParent();
    return true;
}

// ---- when it ends

void ActionUseVehicle::onActionCanceled() {
    AudioManager::PlayWrongAction();
    if (!_vehicle) {
        return;
    }
    _vehicle->vehicleSprite()->statePopUpRestore();
    const ActionPtr waiting = GuestWaitingStep();
    if (!_updating) {
        if (waiting && waiting->isPaused()) {
            waiting->resumeAction();
        }
        return;
    }
    // What was set aside as the step began stays so until the vehicle leaves or its trip is cancelled.
    if (const int before = StateBeforeStep(_vehicle->state()); before != _vehicle->state()) {
        _vehicle->setState(before);
    }
    if (waiting) {
        waiting->cancelAction();
    }
    if (_vehicle->state() == VehicleVO::STATE_IDLE) {
        _vehicle->vehicleSprite()->removeFromParent();
        _vehicle->vehicleSprite()->setAlpha(1);
    }
}

void ActionUseVehicle::onActionFinish() {
    VantrelGUI::instance().tutorialArrow().UpdateSuspended();
}

void ActionUseVehicle::onActionKilled() {
    _vehicle = nullptr;
}

} // namespace brumvale
