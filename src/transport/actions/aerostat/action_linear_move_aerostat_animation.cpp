/*
 * Slides the vehicle's sprite from worldA to worldB in proportion to the time passed; both ends
 * are read on each update, so they may be changed during the move.
 */
#include "transport/actions/aerostat/action_linear_move_aerostat_animation.h"

#include "engine/scene/clock.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

ActionLinearMoveAerostatAnimation::ActionLinearMoveAerostatAnimation(VehicleVOPtr vehicle,
                                                                     engine::Vec2 worldA, engine::Vec2 worldB,
                                                                     float duration)
    : worldA(worldA), worldB(worldB), _vehicle(std::move(vehicle)), _duration(duration) {}

void ActionLinearMoveAerostatAnimation::onActionUpdate() {
    if (!_vehicle) {
        finishAction();
        return;
    }
    const float step = engine::Time().delta;
    // Hurrying speeds up the clock, not the path: with 6 of 10 seconds left, the rest of the line
    // is covered in 0.3 seconds.
    _time += _vehicle->speedupUsed() || _vehicle->timeLeft() <= 0 ? step * kHurry : step;
    if (_time >= _duration) {
        finishAction();
        return;
    }
    const engine::Vec2 point = worldA + (worldB - worldA) * (_time / _duration);
    const VehicleSpritePtr& sprite = _vehicle->vehicleSprite();
    sprite->setX(point.x);
    sprite->setY(point.y);
}

} // namespace brumvale
