/*
 * Brings a newly bought helicopter in with one short slowing leg followed by a landing. The
 * constructor lays out both from the pad and a random start nearby; the start of the landing then
 * sets off the engine sound and the camera move. When both are done the vehicle is released,
 * celebrated and handed to the manager, in that order.
 */
#include "transport/actions/helicopter/action_buying_helicopter_animation.h"

#include "engine/core/random.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "transport/actions/drive_effects.h"
#include "transport/actions/helicopter/action_landing_helicopter_animation.h"
#include "transport/actions/helicopter/action_move_helicopter_animation.h"
#include "transport/actions/helicopter/helicopter_flight.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

namespace {

// The start lies 20 iso units down the x axis from the pad and up to 20 to either side in y. With
// 2 seconds of flight and 4 of landing, the arrival takes about 6 seconds.
constexpr float kApproachDistance = 20;
constexpr int kApproachSpread = 20;
constexpr int kLegSeconds = 2;
constexpr float kLandingSeconds = 4;

} // namespace

ActionBuyingHelicopterAnimation::ActionBuyingHelicopterAnimation(VehicleVOPtr vehicle,
                                                                 GameFieldObjectPtr garage)
    : _vehicle(std::move(vehicle)), _garage(std::move(garage)) {
    const engine::Vec2 pad = HelicopterFlight::PadPosition(*_garage);
    const engine::Vec2 center = HelicopterFlight::PadCenter(*_garage);
    const engine::Vec2 start{pad.x - kApproachDistance, pad.y + static_cast<float>(engine::RandomRange(
                                                                    -kApproachSpread, kApproachSpread))};
    // Despite its name this is the descent: reverse is false. It is created ahead of the leg,
    // which needs its hover point as a finish, but is added after it so that it plays second.
    _takeoffAction =
        std::make_shared<ActionLandingHelicopterAnimation>(_vehicle, center, false, kLandingSeconds);
    // The starting heading aims at the pad's centre while the leg ends at the hover point. Where
    // those two directions differ, the leg begins with a bend.
    addAction(std::make_shared<ActionMoveHelicopterAnimation>(
        _vehicle, start, _takeoffAction->isoFinish(), HelicopterFlight::AngleBetween(start, center),
        ActionMoveHelicopterAnimation::Type::arr, kLegSeconds));
    addAction(_takeoffAction);
}

void ActionBuyingHelicopterAnimation::onActionStart() {
    _vehicle->activeAction = shared_from_this();
    _vehicle->setState(VehicleVO::STATE_ANIMATING_RETURN);
    _vehicle->isWaitingForPath = false;
    _vehicle->vehicleSprite()->RefreshVisible();
    ComplexAction::onActionStart();
}

void ActionBuyingHelicopterAnimation::OnNextActionStart(const ActionPtr& action) {
    // Only the change to the landing matters here; the start of the flying leg passes without
    // sound or camera move.
    if (!action || action != _takeoffAction) {
        return;
    }
    AudioManager::PlayEngineHelicopterOff();
    if (const auto camera = Game::Facade::GetCameraController()) {
        camera->SmoothLookAt(
            IsoMath::ToWorld(static_cast<float>(_garage->isoX()), static_cast<float>(_garage->isoY()), 0));
    }
}

void ActionBuyingHelicopterAnimation::onActionFinish() {
    const VehicleVOPtr vehicle = _vehicle;
    if (!vehicle) {
        return;
    }
    vehicle->vehicleSprite()->RefreshVisible();
    vehicle->activeAction = nullptr;
    TransportManager* manager = TransportManager::instance();
    // Without a manager both the celebration and the report are skipped, but the vehicle has
    // already been released above.
    if (manager) {
        DriveEffects::CelebrateNewVehicle(*manager, vehicle);
        manager->onBuyingVehicleArrivedFinish(vehicle);
    }
}

void ActionBuyingHelicopterAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _vehicle = nullptr;
    _garage = nullptr;
    _takeoffAction = nullptr;
}

} // namespace brumvale
