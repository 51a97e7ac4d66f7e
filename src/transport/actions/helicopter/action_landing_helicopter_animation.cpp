/*
 * Moves a helicopter sprite straight between a pad and a point 80 display units above it, down or,
 * with `_reverse`, up. Half of the duration goes to the movement and the other half to the engine
 * on the ground. TranslateIso derives all the points from `_isoPoint`, so they can be read before
 * the action starts and moved while it runs.
 */
#include "transport/actions/helicopter/action_landing_helicopter_animation.h"

#include "engine/scene/clock.h"
#include "field/geometry/iso_math.h"
#include "transport/actions/helicopter/helicopter_flight.h"
#include "transport/vehicles/vehicle_3d_sprite.h"

namespace brumvale {

ActionLandingHelicopterAnimation::ActionLandingHelicopterAnimation(VehicleVOPtr vehicle,
                                                                   engine::Vec2 isoPoint, bool reverse,
                                                                   float duration)
    : _vehicle(std::move(vehicle)), _isoPoint(isoPoint), _reverse(reverse), _duration(duration) {
    TranslateIso(0, 0);
}

void ActionLandingHelicopterAnimation::TranslateIso(float dx, float dy) {
    _isoPoint += engine::Vec2(dx, dy);
    const engine::Vec2 ground = HelicopterFlight::ToDisplay(_isoPoint);
    const engine::Vec2 high{ground.x, static_cast<float>(ground.y - OFFSET_Y)};
    _wpStart = _reverse ? ground : high;
    _wpFinish = _reverse ? high : ground;
    // The hover point is turned back into iso coordinates in either direction, so for a descent
    // isoFinish is where the movement begins.
    const engine::Vec3 iso = IsoMath::ToIso(engine::Vec3(high.x, -high.y, 0));
    _isoFinish = {iso.x, iso.y};
}

void ActionLandingHelicopterAnimation::onActionStart() {
    _sprite = _vehicle ? HelicopterFlight::PlaceInAir(_vehicle) : nullptr;
    if (!_sprite) {
        finishAction();
        return;
    }
    PlaceAt(0);
    _animStarted = false;
    if (_reverse) {
        _sprite->AnimationEngineStart();
        _animStarted = true;
    } else {
        _sprite->AnimationFlight();
    }
}

void ActionLandingHelicopterAnimation::PlaceAt(float share) {
    const engine::Vec2 point = _wpStart + (_wpFinish - _wpStart) * share;
    _sprite->setX(point.x);
    _sprite->setY(point.y);
    // The altitude goes with the picture: at share 0.25 a descent is at 60 and a lift at 20.
    const double height = _reverse ? OFFSET_Y * share : OFFSET_Y * (1 - share);
    _sprite->setAltitude(height);
}

void ActionLandingHelicopterAnimation::onActionUpdate() {
    _time += engine::Time().delta;
    // Ending here also keeps a duration of 0 from reaching the division.
    if (_time >= _duration) {
        finishAction();
        return;
    }
    const float u = _time / _duration;
    float share = 0;
    // With 4 seconds, a lift waits for 2 and is at half height after 3; a descent is at half
    // height after 1 and down after 2.
    if (_reverse) {
        share = u < 0.5f ? 0 : 2 * (u - 0.5f);
    } else {
        share = u < 0.5f ? 2 * u : 1;
        // The share stays at 1 for the whole second half, so the flag lets the engine stop only
        // once.
        if (share >= 1 && !_animStarted) {
            _animStarted = true;
            _sprite->AnimationEngineStop();
        }
    }
    PlaceAt(share);
}

void ActionLandingHelicopterAnimation::onActionFinish() {
    if (!_sprite) {
        return;
    }
    // The last update falls short of the end, so the sprite is set on it exactly. Its heading is
    // kept while pitch and roll go to zero.
    PlaceAt(1);
    const engine::Vec3 angles = _sprite->rotationEuler();
    _sprite->setRotationEuler({0, angles.y, 0});
    if (!_reverse) {
        _sprite->AnimationIdle();
    }
}

void ActionLandingHelicopterAnimation::onActionKilled() {
    _vehicle = nullptr;
    _sprite = nullptr;
}

} // namespace brumvale
