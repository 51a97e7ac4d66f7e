/*
 * Sends a helicopter off with a lift to hover and then one accelerating leg away from the pad.
 * Starting it also starts the trip: the vehicle is stamped and reported as on duty before it
 * switches to its outgoing animation. Updates pass on a speed-up and follow a moved pad. At the
 * end the vehicle is on duty again and its sprite leaves the field.
 */
#include "transport/actions/helicopter/action_departure_helicopter_animation.h"

#include "engine/core/random.h"
#include "field/object/game_field_object.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/time/time_manager.h"
#include "gameplay/controller/game_controller.h"
#include "transport/actions/helicopter/action_landing_helicopter_animation.h"
#include "transport/actions/helicopter/action_move_helicopter_animation.h"
#include "transport/actions/helicopter/helicopter_flight.h"
#include "transport/vehicles/vehicle_3d_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

namespace {

/// It flies off this far up the iso x axis, spread over rows on either side.
constexpr float kAwayDistance = 200;
constexpr int kAwaySpread = 50;
constexpr float kTakeOffSeconds = 4;
constexpr int kLegSeconds = 10;

} // namespace

ActionDepartureHelicopterAnimation::ActionDepartureHelicopterAnimation(VehicleVOPtr vehicle,
                                                                       GameFieldObjectPtr garage)
    : _vehicle(std::move(vehicle)), _garage(std::move(garage)) {
    // A missing garage is accepted: the points then start from a default vector and FollowPad does
    // nothing. The vehicle, in contrast, must exist, as its sprite is read below.
    _isoGaragePoint = _garage ? HelicopterFlight::PadPosition(*_garage) : engine::Vec2();
    const engine::Vec2 center = _garage ? HelicopterFlight::PadCenter(*_garage) : engine::Vec2();
    const engine::Vec2 away{_isoGaragePoint.x - kAwayDistance,
                            _isoGaragePoint.y +
                                static_cast<float>(engine::RandomRange(-kAwaySpread, kAwaySpread))};
    _actionTakeOff =
        std::make_shared<ActionLandingHelicopterAnimation>(_vehicle, center, true, kTakeOffSeconds);
    // The leg leaves in the heading the sprite has now, at construction, or 0 if it is no 3D
    // sprite.
    const auto* sprite = dynamic_cast<const Vehicle3dSprite*>(_vehicle->vehicleSprite().get());
    // The leg begins at the hover point, where the reversed landing ends, so the two join without
    // a jump.
    _actionMove = std::make_shared<ActionMoveHelicopterAnimation>(
        _vehicle, _actionTakeOff->isoFinish(), away, sprite ? sprite->angle() : 0,
        ActionMoveHelicopterAnimation::Type::dep, kLegSeconds);
    addAction(_actionTakeOff);
    addAction(_actionMove);
}

void ActionDepartureHelicopterAnimation::onActionStart() {
    _vehicle->activeAction = shared_from_this();
    // The state and the send time are set before the report, so onVehicleSend sees a vehicle on
    // duty with its new time. STATE_ANIMATING_OUT follows only after that, for as long as the
    // flight is shown.
    _vehicle->setState(VehicleVO::STATE_ON_DUTY);
    _vehicle->sendTime = Game::Facade::GetTimeManager()->UnixTime();
    if (GameController* game = GameController::instance()) {
        game->onVehicleSend(_vehicle);
    }
    _vehicle->isWaitingForPath = false;
    _vehicle->setState(VehicleVO::STATE_ANIMATING_OUT);
    AudioManager::PlayEngineHelicopter();
    _vehicle->vehicleSprite()->RefreshVisible();
    ComplexAction::onActionStart();
}

void ActionDepartureHelicopterAnimation::onActionUpdate() {
    ComplexAction::onActionUpdate();
    if (!_vehicle || !isStarted()) {
        return;
    }
    // This may happen while the helicopter is still lifting off: the leg keeps the flag when it
    // starts. The lift still takes its 4 seconds, but the 10 seconds of the leg shrink to about
    // 0.83.
    if (!_actionMove->speedupUsed() && (_vehicle->speedupUsed() || _vehicle->timeLeft() <= 0)) {
        _actionMove->Speedup();
    }
    FollowPad();
}

void ActionDepartureHelicopterAnimation::FollowPad() {
    if (!_garage) {
        return;
    }
    const engine::Vec2 now = HelicopterFlight::PadPosition(*_garage);
    if (now == _isoGaragePoint) {
        return;
    }
    // Both actions are shifted, even the one not running, because their points were fixed in the
    // constructor. The difference is taken from the last position seen, which is then replaced.
    const engine::Vec2 shift = now - _isoGaragePoint;
    _actionTakeOff->TranslateIso(shift.x, shift.y);
    _actionMove->TranslateIso(shift.x, shift.y);
    _isoGaragePoint = now;
}

void ActionDepartureHelicopterAnimation::onActionFinish() {
    if (!_vehicle) {
        return;
    }
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    sprite->RefreshVisible();
    _vehicle->activeAction = nullptr;
    _vehicle->setState(VehicleVO::STATE_ON_DUTY);
    sprite->removeFromParent();
}

void ActionDepartureHelicopterAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _vehicle = nullptr;
    _garage = nullptr;
    _actionTakeOff = nullptr;
    _actionMove = nullptr;
}

} // namespace brumvale
