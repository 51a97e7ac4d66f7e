/*
 * Flies the whole trip as queued steps: a rise unless the departure is skipped, a half circle out,
 * the main circle, a half circle back and a descent. PlanFor shares the time left among them, and
 * PointsOver gives the points they are built on. Each update runs the current step first, then
 * FollowStation shifts the steps if the station has moved, and Waggle turns the heading. The
 * finish frees the vehicle and reports its return to the manager.
 */
#include "transport/actions/aerostat/action_on_duty_aerostat_animation.h"

#include "engine/scene/clock.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "foundation/core/game.h"
#include "foundation/time/time_manager.h"
#include "gameplay/controller/game_controller.h"
#include "transport/actions/aerostat/action_circular_move_aerostat_animation.h"
#include "transport/actions/aerostat/action_linear_move_aerostat_animation.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/aerostat_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brumvale {

namespace {

/// About the length of one turn, in seconds.
constexpr double kTurnSeconds = 40;
/// Turns that the take-off, the half circles and the landing take, with a take-off and without.
constexpr double kClimbingTurns = 2;
// A quarter for each half circle, a half for the landing and the half turn that the main circle
// makes beyond its whole ones; a take-off adds the other half of kClimbingTurns. These must match
// the durations given to the steps.
constexpr double kStartingHighTurns = 1.5;
constexpr float kHalfCircleRadius = 1;
constexpr float kHalfTurn = 0.5f;
constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

engine::Vec2 CenterOf(const GameFieldObject& station) {
    const engine::Vec3 center = IsoMath::ObjectCenterIso(station);
    return {center.x, center.y};
}

engine::Vec2 PositionOf(const GameFieldObject& station) {
    return {static_cast<float>(station.isoX()), static_cast<float>(station.isoY())};
}

/// The sweep of the heading, which eases in and out from 0 to WAGGLE_ANGLE as `share` runs from 0 to 1.
float Sweep(float share) {
    const float half = ActionOnDutyAerostatAnimation::WAGGLE_ANGLE / 2;
    // Two parabolas that meet at v = 1: shares of 0, 0.25, 0.5, 0.75 and 1 give 0, 5, 20, 35 and
    // 40.
    const float v = 2 * share;
    return v < 1 ? half * v * v : -half * ((v - 1) * (v - 3) - 1);
}

} // namespace

ActionOnDutyAerostatAnimation::FlightPoints ActionOnDutyAerostatAnimation::PointsOver(engine::Vec2 center) {
    const engine::Vec3 ground = IsoMath::ToWorldInverted(engine::Vec3(center, 0));
    // The centre is raised in world space and turned back into the iso point that is drawn there,
    // so circles laid round flightIso appear round the high point.
    const engine::Vec3 up = IsoMath::ToWorld(engine::Vec3(center, 0)) + engine::Vec3(0, OFFSET_WORLD_Y, 0);
    const engine::Vec3 flight = IsoMath::ToIso(up);
    const engine::Vec3 high = IsoMath::ToWorldInverted(engine::Vec3(flight.x, flight.y, 0));
    return {{flight.x, flight.y}, {ground.x, ground.y}, {high.x, high.y}};
}

// Whole turns are fitted in first, then the length of a turn is stretched to use up the time
// exactly. With 300 seconds left and a take-off, (300 - 80) / 40 = 5.5 rounds to 6, so a turn
// lasts 300 / 8 = 37.5 seconds and the main circle makes 6.5 turns.
ActionOnDutyAerostatAnimation::Plan ActionOnDutyAerostatAnimation::PlanFor(double timeLeft,
                                                                           bool skipDeparture) {
    const double fixedTurns = skipDeparture ? kStartingHighTurns : kClimbingTurns;
    // Rounded to the nearest, halves to the even.
    const double extraTurns =
        std::nearbyint(std::max(timeLeft - kTurnSeconds * fixedTurns, 0.0) / kTurnSeconds);
    return {static_cast<float>(timeLeft / (fixedTurns + extraTurns)),
            static_cast<float>(extraTurns + kHalfTurn)};
}

ActionOnDutyAerostatAnimation::ActionOnDutyAerostatAnimation(VehicleVOPtr vehicle, GameFieldObjectPtr garage,
                                                             bool skipDeparture)
    : _vehicle(std::move(vehicle)), _garage(std::move(garage)), _skipDeparture(skipDeparture) {}

void ActionOnDutyAerostatAnimation::onActionStart() {
    _vehicle->activeAction = shared_from_this();
    // Its flight needs no path: nothing is to start it again when the roads change.
    _vehicle->isWaitingForPath = false;
    _vehicle->setState(VehicleVO::STATE_ON_DUTY);
    // A trip already under way keeps its sendTime and is not announced as sent again.
    if (!_skipDeparture) {
        _vehicle->sendTime = Game::Facade::GetTimeManager()->UnixTime();
        if (GameController* game = GameController::instance()) {
            game->onVehicleSend(_vehicle);
        }
    }
    _sprite = dynamic_cast<AerostatSprite*>(_vehicle->vehicleSprite().get());
    if (!_sprite || !_garage) {
        finishAction();
        return;
    }
    _sprite->SetInFlight(true);
    _sprite->MoveToAir();

    _isoGaragePoint = PositionOf(*_garage);
    const FlightPoints points = PointsOver(CenterOf(*_garage));
    const engine::Vec2 flight = points.flightIso;
    const Plan plan = PlanFor(_vehicle->timeLeft(), _skipDeparture);
    const float turn = plan.turnSeconds;
    if (!_skipDeparture) {
        _actionTakeOff = std::make_shared<ActionLinearMoveAerostatAnimation>(_vehicle, points.ground,
                                                                             points.high, turn / 2);
        addAction(_actionTakeOff);
    }
    // The circles join without a jump. The first leads from the flight point to 2 below it in iso
    // y, where the main circle of radius 2 begins; its whole turns plus a half end 2 above, and
    // the last circle leads back to the flight point. Changing a radius, centre or start angle
    // breaks the joins.
    _actionCircleStart = std::make_shared<ActionCircularMoveAerostatAnimation>(
        _vehicle, flight - engine::Vec2(0, 1), kHalfCircleRadius, kQuarterTurn, kHalfTurn, turn / 4);
    _actionCircleMain = std::make_shared<ActionCircularMoveAerostatAnimation>(
        _vehicle, flight, RADIUS_MAIN, -kQuarterTurn, plan.mainTurns, turn * plan.mainTurns);
    _actionCircleFinish = std::make_shared<ActionCircularMoveAerostatAnimation>(
        _vehicle, flight + engine::Vec2(0, 1), kHalfCircleRadius, kQuarterTurn, kHalfTurn, turn / 4);
    _actionLanding =
        std::make_shared<ActionLinearMoveAerostatAnimation>(_vehicle, points.high, points.ground, turn / 2);
    addAction(_actionCircleStart);
    addAction(_actionCircleMain);
    addAction(_actionCircleFinish);
    addAction(_actionLanding);

    const engine::Vec2 start = _skipDeparture ? points.high : points.ground;
    _sprite->setX(start.x);
    _sprite->setY(start.y);
    // Starting halfway, where Sweep gives half of WAGGLE_ANGLE, cancels the half taken off the
    // start angle below, so the heading does not jump.
    _waggleTime = WAGGLE_DURATION / 2;
    _waggleDir = 1;
    _waggleStartAngle = _sprite->angle() - WAGGLE_ANGLE / 2;
    ComplexAction::onActionStart();
}

void ActionOnDutyAerostatAnimation::onActionUpdate() {
    ComplexAction::onActionUpdate();
    // The base update may have ended the flight, after which the steps and the sprite may be gone.
    if (!isStarted() || !_sprite || !_garage) {
        return;
    }
    FollowStation();
    Waggle();
}

void ActionOnDutyAerostatAnimation::FollowStation() {
    const engine::Vec2 now = PositionOf(*_garage);
    if (now == _isoGaragePoint) {
        return;
    }
    const FlightPoints points = PointsOver(CenterOf(*_garage));
    // Null when the flight began in the air.
    if (_actionTakeOff) {
        _actionTakeOff->worldA = points.ground;
        _actionTakeOff->worldB = points.high;
    }
    _actionLanding->worldA = points.high;
    _actionLanding->worldB = points.ground;
    const engine::Vec2 shift = now - _isoGaragePoint;
    for (const auto& circle : {_actionCircleStart, _actionCircleMain, _actionCircleFinish}) {
        circle->TranslateIso(shift.x, shift.y);
    }
    _isoGaragePoint = now;
}

void ActionOnDutyAerostatAnimation::Waggle() {
    _waggleTime += engine::Time().delta * _waggleDir;
    if (_waggleTime >= WAGGLE_DURATION || _waggleTime <= 0) {
        _waggleDir = -_waggleDir;
    }
    // The time can overstep either end within a frame, so the share is clamped to keep the heading
    // inside the sweep.
    _sprite->setAngle(_waggleStartAngle + Sweep(std::clamp(_waggleTime / WAGGLE_DURATION, 0.0f, 1.0f)));
}

void ActionOnDutyAerostatAnimation::onActionFinish() {
    const VehicleVOPtr vehicle = _vehicle;
    if (!vehicle) {
        return;
    }
    if (_sprite) {
        _sprite->SetInFlight(false);
    }
    // The vehicle is free and in its returning state before the manager hears of it.
    vehicle->activeAction = nullptr;
    vehicle->setState(VehicleVO::STATE_ANIMATING_RETURN);
    if (TransportManager* manager = TransportManager::instance()) {
        manager->onVehicleReturned(vehicle);
    }
}

void ActionOnDutyAerostatAnimation::onActionKilled() {
    ComplexAction::onActionKilled();
    _vehicle = nullptr;
    _garage = nullptr;
    _sprite = nullptr;
    _actionTakeOff = nullptr;
    _actionLanding = nullptr;
    _actionCircleStart = nullptr;
    _actionCircleMain = nullptr;
    _actionCircleFinish = nullptr;
}

} // namespace brumvale
