/*
 * Brings a newly bought vehicle to its garage, with the delay, queue and road checks of an
 * ordinary arrival. It differs at the ends: the camera moves to the garage at the start, the
 * finish has its own sound and effect, and the vehicle is handed over even if the drive fails.
 */
#include "transport/actions/action_buying_vehicle_animation.h"

#include "content/catalogue/library_item.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/effects/effects_manager.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "transport/actions/drive_effects.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

ActionBuyingVehicleAnimation::ActionBuyingVehicleAnimation(
    TransportManager* transportManager, VehicleVOPtr vehicle, GameFieldObjectPtr garage,
    std::shared_ptr<ActionVehiclePathfinding> pathfinding)
    : ActionArrivalVehicleAnimation(transportManager, std::move(vehicle), std::move(garage),
                                    std::move(pathfinding), kSpeed) {}

void ActionBuyingVehicleAnimation::onActionStart() {
    ActionArrivalVehicleAnimation::onActionStart();
    // Without a path the base start has already finished the action, so the camera stays where it
    // is.
    if (!isStarted()) {
        return;
    }
    // Set without changing the speed: the base class then never switches to HIGH_SPEED, and
    // joining the queue brings no horn or tutorial arrow. Joining also clears the flag.
    _speedupUsed = true;
    const auto camera = Game::Facade::GetCameraController();
    if (camera && _garage) {
        camera->SmoothLookAt(
            IsoMath::ToWorld(static_cast<float>(_garage->isoX()), static_cast<float>(_garage->isoY()), 0));
    }
}

// Also reached from checkMoveAllowed when the road or garage is gone, not just at the end of the
// path.
void ActionBuyingVehicleAnimation::finishMove() {
    AudioManager::PlayCarBuy();
    const GameFieldObjectPtr home =
        _transportManager ? _transportManager->getGarageForVehicle(_vehicle) : nullptr;
    const auto windows = Game::Facade::GetWindowsManager();
    const bool windowOpen = windows && windows->IsAnyWindowOpened();
    if (home && !windowOpen && _vehicle->libraryItem()->counter != 1) {
        EffectsManager::OnNewVehicleBought(home);
    }
    // Stops the rest of the base class's update from touching speed or sound again.
    _movingFinished = true;
    _vehicle->speed = 1.0;
    fade(-1);
}

void ActionBuyingVehicleAnimation::OnPathNotFound() {
    engine::LogInfo("Path not found. Buying vehicle will be teleported in garage");
    // It is handed to its garage now, and must not be started again by the next road laid.
    _vehicle->isWaitingForPath = false;
}

void ActionBuyingVehicleAnimation::onVehicleArrivedOnFinish() {
    if (_transportManager) {
        _transportManager->onBuyingVehicleArrivedFinish(_vehicle);
    }
}

void ActionBuyingVehicleAnimation::OnVehicleArrivingInterrupted() {
    // A cut road must not cost the player the purchase, so an interrupted drive counts as an
    // arrival.
    onVehicleArrivedOnFinish();
}

} // namespace brumvale
