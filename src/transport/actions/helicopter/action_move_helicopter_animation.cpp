/*
 * Flies a helicopter sprite along a Bezier curve in iso space, at hover height. The start builds
 * the curve from the sprite's heading; each update turns elapsed time into an eased share, finds
 * the point there and derives heading and bank from the movement since the last point.
 * `_pointCurr` carries that last point between updates. TranslateIso moves the whole leg along
 * without the shift being taken for flight.
 */
#include "transport/actions/helicopter/action_move_helicopter_animation.h"

#include "engine/scene/clock.h"
#include "transport/actions/helicopter/helicopter_flight.h"
#include "transport/vehicles/vehicle_3d_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cmath>
#include <numbers>

namespace brumvale {

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
/// The first control point lies this far ahead of the start, and a sharp turn swings out this far.
constexpr float kAheadReach = 20;
constexpr float kSwingReach = 32;
/// From this turn on, in degrees, a leg swings out to the side first.
constexpr float kSharpTurn = 100;
/// Steps shorter than this, in iso units, do not yet bank the helicopter.
constexpr float kStillStep = 0.025f;
constexpr float kMostRoll = 45;
/// Degrees a second that the nose drops as a departure sets off.
constexpr float kPitchRate = 20;
constexpr float kPitchingShare = 0.01f;

engine::Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

engine::Vec2 Mix(engine::Vec2 a, engine::Vec2 b, float t) {
    return a + (b - a) * t;
}

float Sign(float value) {
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

} // namespace

ActionMoveHelicopterAnimation::ActionMoveHelicopterAnimation(VehicleVOPtr vehicle, engine::Vec2 isoStart,
                                                             engine::Vec2 isoFinish, float startAngle,
                                                             Type type, int duration)
    : _vehicle(std::move(vehicle)), _isoStart(isoStart), _isoFinish(isoFinish), _startAngle(startAngle),
      _type(type), _duration(duration) {
    // The speed is set as soon as the leg is built, not when it starts.
    if (_vehicle) {
        _vehicle->speed = 1;
    }
}

std::vector<engine::Vec2> ActionMoveHelicopterAnimation::CurveFor(engine::Vec2 start, engine::Vec2 finish,
                                                                  float yaw) {
    std::vector<engine::Vec2> points{start};
    const float turn = HelicopterFlight::TurnBetween(yaw, HelicopterFlight::AngleBetween(start, finish));
    // No turn gives a straight line of two points, a gentle one three and a sharp one four. For
    // yaw 0 and a turn of 120 the extra point lies 32 units out at 30 degrees; for -120 it lies at
    // -30. A turn of 180 swings out at a right angle.
    if (turn != 0) {
        points.push_back(start + Heading(yaw) * kAheadReach);
        if (std::abs(turn) >= kSharpTurn) {
            points.push_back(start + Heading(yaw + (std::abs(turn) - 90) * Sign(turn)) * kSwingReach);
        }
    }
    points.push_back(finish);
    return points;
}

void ActionMoveHelicopterAnimation::onActionStart() {
    Vehicle3dSprite* sprite = _vehicle ? HelicopterFlight::PlaceInAir(_vehicle) : nullptr;
    if (!sprite) {
        finishAction();
        return;
    }
    _sprite = sprite;
    sprite->AnimationFlight();
    sprite->setAltitude(HelicopterFlight::kHoverHeight);
    _time = 0;
    _pointCurr = _isoStart;
    const engine::Vec2 place = HelicopterFlight::ToDisplay(_isoStart);
    sprite->setX(place.x);
    sprite->setY(place.y);
    // The angle has to be set before CurveFor, which reads it back from the sprite.
    sprite->setAngle(_startAngle);
    _targetAngle = HelicopterFlight::AngleBetween(_isoStart, _isoFinish);
    _curvePoints = CurveFor(_isoStart, _isoFinish, sprite->angle());
}

// Repeated mixing of neighbouring points gives a cubic, a quadratic or a straight line. The path
// touches only the first and last points: (0, 0), (20, 0), (40, 40) at 0.5 give (20, 10). The
// curve must not be empty; after a kill it is, but the null sprite ends the update before this is
// called.
engine::Vec2 ActionMoveHelicopterAnimation::PointAt(float u) const {
    const std::vector<engine::Vec2>& p = _curvePoints;
    if (p.size() >= 4) {
        return Mix(Mix(Mix(p[0], p[1], u), Mix(p[1], p[2], u), u),
                   Mix(Mix(p[1], p[2], u), Mix(p[2], p[3], u), u), u);
    }
    if (p.size() == 3) {
        return Mix(Mix(p[0], p[1], u), Mix(p[1], p[2], u), u);
    }
    return Mix(p.front(), p.back(), u);
}

void ActionMoveHelicopterAnimation::onActionUpdate() {
    if (!_sprite) {
        finishAction();
        return;
    }
    const float step = engine::Time().delta;
    // The elapsed time is scaled, not the duration, so a speed-up in mid-leg causes no jump. With
    // 4 of 8 seconds flown, the rest takes about 0.33.
    _time += _speedupUsed ? step * kSpeedUp : step;
    if (_time >= static_cast<float>(_duration)) {
        finishAction();
        return;
    }
    const float u = _time / static_cast<float>(_duration);
    float eased = u;
    // Both easings run from 0 to 1; halfway through the time, `dep` has covered about 0.29 of the
    // curve and `arr` about 0.71.
    if (_type == Type::dep) {
        eased = 1 - std::cos(u * std::numbers::pi_v<float> / 2);
    } else if (_type == Type::arr) {
        eased = std::sin(u * std::numbers::pi_v<float> / 2);
    }
    const engine::Vec2 point = PointAt(eased);
    const engine::Vec2 place = HelicopterFlight::ToDisplay(point);
    _sprite->setX(place.x);
    _sprite->setY(place.y);

    const float yaw = HelicopterFlight::AngleBetween(_pointCurr, point);
    const engine::Vec2 moved = point - _pointCurr;
    float roll = 0;
    // Once a step has been long enough, banking stays allowed for the rest of the leg.
    if (!_allowZRotate && std::hypot(moved.x, moved.y) > kStillStep) {
        _allowZRotate = true;
    }
    if (_allowZRotate) {
        // The sprite still has the heading of the last update, so this is the turn made in one
        // update and must be read before the rotation is set. Half a degree gives 22.5 degrees of
        // roll, and one degree or more the full 45.
        const float turn = HelicopterFlight::TurnBetween(_sprite->angle(), yaw);
        roll = -std::min(kMostRoll, std::abs(turn) * kMostRoll) * Sign(turn);
    }
    float pitch = _sprite->rotationEuler().x;
    // The pitch builds on the sprite's own and then holds. In a 10 second leg the share passes
    // 0.01 after about 0.9 seconds, so the nose changes by about 18 degrees. The step is unscaled
    // here, so a sped-up leg pitches less.
    if (eased <= kPitchingShare && _type == Type::dep) {
        pitch += kPitchRate * step;
    }
    _sprite->setRotationEuler({pitch, yaw, roll});
    _pointCurr = point;
}

void ActionMoveHelicopterAnimation::TranslateIso(float dx, float dy) {
    const engine::Vec2 shift{dx, dy};
    _isoStart += shift;
    _isoFinish += shift;
    // Before the start the end points are enough, as the curve is built from them later.
    // Afterwards the curve must move too, and `_pointCurr` with it, or the shift would show up as
    // a false heading and bank.
    if (isStarted() || isPaused()) {
        _pointCurr += shift;
        for (engine::Vec2& point : _curvePoints) {
            point += shift;
        }
    }
}

void ActionMoveHelicopterAnimation::onActionFinish() {
    if (_sprite) {
        // Levels the sprite but keeps its heading for the action that follows.
        _sprite->setRotationEuler({0, _sprite->angle(), 0});
    }
}

void ActionMoveHelicopterAnimation::onActionKilled() {
    _vehicle = nullptr;
    _sprite = nullptr;
    _curvePoints.clear();
}

} // namespace brumvale
