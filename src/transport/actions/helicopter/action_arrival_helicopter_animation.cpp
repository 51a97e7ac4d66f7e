/*
 * Flies a helicopter home as a chain of three child actions: a long leg, a short slowing leg and
 * the landing. The constructor works out their points once from the pad, and each update shifts
 * them all by however far the pad has moved since. Only the first leg is hurried when the trip is
 * sped up or out of time. At the end the vehicle is released from the action before the manager is
 * told of its return.
 */
#include "transport/actions/helicopter/action_arrival_helicopter_animation.h"

#include "engine/core/random.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "transport/actions/helicopter/action_landing_helicopter_animation.h"
#include "transport/actions/helicopter/action_move_helicopter_animation.h"
#include "transport/actions/helicopter/helicopter_flight.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cmath>

namespace brumvale {

namespace {

/// It comes in from this far up the iso x axis, spread over rows on either side, and most of the way in
/// leg A.
constexpr float kApproachDistance = 100;
constexpr int kApproachSpread = 30;
constexpr float kLegAShare = 0.8f;
constexpr int kLegASeconds = 8;
constexpr int kLegBSeconds = 2;
constexpr float kLandingSeconds = 4;

} // namespace

ActionArrivalHelicopterAnimation::ActionArrivalHelicopterAnimation(VehicleVOPtr vehicle,
                                                                   GameFieldObjectPtr garage)
    : _vehicle(std::move(vehicle)), _garage(std::move(garage)) {
    using HelicopterFlight::AngleBetween;
    _isoGaragePoint = HelicopterFlight::PadPosition(*_garage);
    const engine::Vec2 center = HelicopterFlight::PadCenter(*_garage);
    const engine::Vec2 start{_isoGaragePoint.x - kApproachDistance,
                             _isoGaragePoint.y +
                                 static_cast<float>(engine::RandomRange(-kApproachSpread, kApproachSpread))};
    // Leg A covers 0.8 of the way to the pad's centre, rounded to whole iso units: a gap of 102
    // gives 81.6, so 82.
    const engine::Vec2 middle = start + engine::Vec2(std::nearbyint(kLegAShare * (center.x - start.x)),
                                                     std::nearbyint(kLegAShare * (center.y - start.y)));
    _actionLanding =
        std::make_shared<ActionLandingHelicopterAnimation>(_vehicle, center, false, kLandingSeconds);
    // The landing is built before leg B because leg B has to end at the landing's hover point, not
    // at the ground point.
    const engine::Vec2 hover = _actionLanding->isoFinish();
    using Type = ActionMoveHelicopterAnimation::Type;
    _actionMoveA = std::make_shared<ActionMoveHelicopterAnimation>(
        _vehicle, start, middle, AngleBetween(start, middle), Type::by, kLegASeconds);
    _actionMoveB = std::make_shared<ActionMoveHelicopterAnimation>(
        _vehicle, middle, hover, AngleBetween(middle, hover), Type::arr, kLegBSeconds);
    addAction(_actionMoveA);
    addAction(_actionMoveB);
    addAction(_actionLanding);
}

void ActionArrivalHelicopterAnimation::onActionStart() {
    // shared_from_this needs an owning shared pointer, so this has to wait for the start and
    // cannot be done in the constructor.
    _vehicle->activeAction = shared_from_this();
    _vehicle->setState(VehicleVO::STATE_ANIMATING_RETURN);
    _vehicle->isWaitingForPath = false;
    _vehicle->vehicleSprite()->RefreshVisible();
    ComplexAction::onActionStart();
}

void ActionArrivalHelicopterAnimation::onActionUpdate() {
    ComplexAction::onActionUpdate();
    // onActionKilled clears the vehicle and the legs together, so this test also guards the leg
    // pointers used below.
    if (!_vehicle || !isStarted()) {
        return;
    }
    // Leg A is hurried only once it has begun, and speedupUsed keeps this from repeating. At
    // twelve times the pace its 8 seconds take about 0.67, while leg B and the landing keep their
    // time.
    if (!_actionMoveA->isNew() && !_actionMoveA->speedupUsed() &&
        (_vehicle->speedupUsed() || _vehicle->timeLeft() <= 0)) {
        _actionMoveA->Speedup();
    }
    FollowPad();
}

void ActionArrivalHelicopterAnimation::FollowPad() {
    const engine::Vec2 now = HelicopterFlight::PadPosition(*_garage);
    if (now == _isoGaragePoint) {
        return;
    }
    const engine::Vec2 shift = now - _isoGaragePoint;
    _actionLanding->TranslateIso(shift.x, shift.y);
    _actionMoveA->TranslateIso(shift.x, shift.y);
    _actionMoveB->TranslateIso(shift.x, shift.y);
    // Without storing the new position the same shift would be added again on every update. A pad
    // going from (40, 10) to (43, 8) moves all the points by (3, -2) once.
    _isoGaragePoint = now;
}

void ActionArrivalHelicopterAnimation::OnNextActionStart(const ActionPtr& action) {
    // After a kill _actionLanding is null as well, and without the first test a null action would
    // match it.
    if (action && action == _actionLanding) {
        AudioManager::PlayEngineHelicopterOff();
    }
}

void ActionArrivalHelicopterAnimation::onActionFinish() {
    const VehicleVOPtr vehicle = _vehicle;
    if (!vehicle) {
        return;
    }
    vehicle->vehicleSprite()->RefreshVisible();
    // Cleared before the manager's call, so that the call meets a vehicle no longer tied to this
    // flight.
    vehicle->activeAction = nullptr;
    if (TransportManager* manager = TransportManager::instance()) {
        manager->onVehicleReturned(vehicle);
    }
}

void ActionArrivalHelicopterAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _vehicle = nullptr;
    _garage = nullptr;
    _actionMoveA = nullptr;
    _actionMoveB = nullptr;
    _actionLanding = nullptr;
}

} // namespace brumvale
