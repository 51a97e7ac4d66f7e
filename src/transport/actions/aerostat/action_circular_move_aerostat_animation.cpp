/*
 * Moves the vehicle's sprite round a circle laid out in iso coordinates, turning the share of time
 * passed into an angle and the angle into a display point on each update.
 */
#include "transport/actions/aerostat/action_circular_move_aerostat_animation.h"

#include "engine/scene/clock.h"
#include "field/geometry/iso_math.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cmath>
#include <numbers>

namespace brumvale {

// The end angle follows from the turns: half a turn from pi/2 runs to 3 * pi/2.
ActionCircularMoveAerostatAnimation::ActionCircularMoveAerostatAnimation(VehicleVOPtr vehicle,
                                                                         engine::Vec2 isoCenter, float radius,
                                                                         float startAngle, float turns,
                                                                         float duration)
    : _vehicle(std::move(vehicle)), _isoCenter(isoCenter), _radius(radius), _angle(startAngle), _turns(turns),
      _duration(duration), _angleA(startAngle), _angleB(startAngle + turns * 2 * std::numbers::pi_v<float>) {}

void ActionCircularMoveAerostatAnimation::onActionUpdate() {
    if (!_vehicle) {
        finishAction();
        return;
    }
    if (_vehicle->speedupUsed() || _vehicle->timeLeft() <= 0) {
        // A zero duration makes the check below finish in this same update, before the division by
        // _duration is reached.
        _duration = 0;
    }
    _time += engine::Time().delta;
    if (_time >= _duration) {
        finishAction();
        return;
    }
    _angle = _angleA + (_angleB - _angleA) * _time / _duration;
    // The centre is read afresh each time, so a TranslateIso in mid-flight moves the rest of the
    // circle.
    const engine::Vec2 point = _isoCenter + engine::Vec2(std::cos(_angle), std::sin(_angle)) * _radius;
    const engine::Vec3 display = IsoMath::ToWorldInverted(engine::Vec3(point, 0));
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    sprite->setX(display.x);
    sprite->setY(display.y);
}

} // namespace brumvale
