/*
 * Moves a vehicle picture over one step between neighbouring field objects and finds the vehicle
 * it must follow. FaceStep fixes the heading and start offsets in the sprite, PlaceOnStep reads
 * both back as progress grows, so FaceStep has to run first. LeaderSpeed puts each other vehicle
 * through IsAhead.
 */
#include "transport/actions/drive_geometry.h"

#include "field/geometry/direction.h"
#include "field/object/game_field_object.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cmath>

namespace brumvale::drive_geometry {

double VerticalShift(int direction) {
    switch (direction) {
    case Direction::NW:
        return -64;
    case Direction::NE:
        return -32;
    case Direction::SE:
        return 64;
    case Direction::SW:
        return 32;
    default:
        return 0;
    }
}

StepDistance FaceStep(VehicleSprite& sprite, const GameFieldObject& current, const GameFieldObject& next) {
    sprite.setDirection(
        Direction::getDirectionByCoords(next.isoX() - current.isoX(), next.isoY() - current.isoY()));
    sprite.offsetX = current.x() - next.x();
    sprite.setX(sprite.offsetX);
    sprite.offsetY = next.y() - current.y();
    sprite.setY(-(current.y() - next.y()));
    return {next.x() - current.x(), next.y() - current.y()};
}

void StandStill(VehicleSprite& sprite) {
    sprite.offsetX = 0;
    sprite.offsetY = 0;
    sprite.setX(0);
    sprite.setY(0);
}

// Going NW with step.y 32, offsetY is 32 too, so y runs from -(32 + 0 - 64) = 32 at progress 0 to
// -(32 + 32 - 64) = 0 at progress 1, right on the next piece.
void PlaceOnStep(VehicleSprite& sprite, const StepDistance& step, double progress) {
    if (sprite.direction() == Direction::UNDEFINED) {
        return;
    }
    sprite.setX(sprite.offsetX + progress * step.x);
    // The display's y is kept negated.
    sprite.setY(-(sprite.offsetY + progress * step.y + VerticalShift(sprite.direction())));
}

bool IsAhead(const VehicleSprite& self, const VehicleSprite& other, double limit) {
    if (other.direction() != self.direction() || !self.target || !other.target || other.alpha() != 1) {
        return false;
    }
    const engine::Vec3 mine = self.target->worldPosition();
    const engine::Vec3 theirs = other.target->worldPosition();
    double ahead = 0;
    // Each heading follows one world axis, so the signed gap along it tells front from behind.
    // Sideways distance counts only towards the limit.
    switch (self.direction()) {
    case Direction::NW:
        ahead = theirs.y - mine.y;
        break;
    case Direction::NE:
        ahead = theirs.x - mine.x;
        break;
    case Direction::SE:
        ahead = mine.y - theirs.y;
        break;
    case Direction::SW:
        ahead = mine.x - theirs.x;
        break;
    default:
        return false;
    }
    const double distance = std::hypot(theirs.x - mine.x, theirs.y - mine.y);
    return ahead > 0 && distance > 0 && distance <= limit;
}

double LeaderSpeed(VehicleVO& self, const VehicleList& others, double limit) {
    double leaderSpeed = -1;
    // The loop runs on after a match, so list order decides and not nearness: leaders with speeds
    // 2 and then 3 give 3. With no leader the answer stays -1.
    for (const VehicleVOPtr& other : others) {
        if (other.get() != &self && IsAhead(*self.vehicleSprite(), *other->vehicleSprite(), limit)) {
            leaderSpeed = other->speed;
        }
    }
    return leaderSpeed;
}

} // namespace brumvale::drive_geometry
