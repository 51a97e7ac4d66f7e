#pragma once

#include "field/fwd.h"
#include "transport/fwd.h"

namespace brumvale {

/// The arithmetic that every drive from road piece to road piece shares: where its picture hangs on a step
/// and which car ahead it follows.
namespace drive_geometry {

/// How far the display moves from one piece to the next.
struct StepDistance {
    double x = 0;
    double y = 0;
};

/// From a piece to its neighbour, the picture climbs twice the step of one piece in the display's y (up): a
/// drive moves it in a straight line from where the piece before lies to the origin of the next one. 0 for an
/// undefined heading.
double VerticalShift(int direction);

/// Turns the sprite from `current` towards `next` and stands it at the start of the step, as a child of
/// `next`; answers the distance that the step covers. The caller hangs the sprite under `next`.
StepDistance FaceStep(VehicleSprite& sprite, const GameFieldObject& current, const GameFieldObject& next);
/// Stands it on its piece, without a step to take.
void StandStill(VehicleSprite& sprite);
/// Places the sprite `progress` (0 to 1) along its step.
void PlaceOnStep(VehicleSprite& sprite, const StepDistance& step, double progress);

/// Whether `other` drives ahead of `self` in the same heading, fully shown, within `limit` world units.
bool IsAhead(const VehicleSprite& self, const VehicleSprite& other, double limit);
/// The target speed of the last of `others` that `self` follows within `limit`, or a negative number.
double LeaderSpeed(VehicleVO& self, const VehicleList& others, double limit);

} // namespace drive_geometry

} // namespace brumvale
