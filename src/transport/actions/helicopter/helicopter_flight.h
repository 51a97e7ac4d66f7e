#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "transport/fwd.h"

namespace brumvale {

class Vehicle3dSprite;

/// What the helicopter's flights share: where they happen and how its picture is put there.
namespace HelicopterFlight {

/// How far above the pad it hovers, in display units.
inline constexpr double kHoverHeight = 80;

/// The helicopter's picture, made a child of the field's air layer if it is not one yet; null for a vehicle
/// that is no helicopter.
Vehicle3dSprite* PlaceInAir(const VehicleVOPtr& vehicle);
/// Display coordinates (y down) of a point on the ground.
engine::Vec2 ToDisplay(engine::Vec2 iso);
/// Degrees from the first point to the second, on the ground.
float AngleBetween(engine::Vec2 from, engine::Vec2 to);
/// The signed smallest turn from one heading to another, in degrees.
float TurnBetween(float from, float to);
/// The integer iso position of the pad, and its middle.
engine::Vec2 PadPosition(const GameFieldObject& pad);
engine::Vec2 PadCenter(const GameFieldObject& pad);

} // namespace HelicopterFlight
} // namespace brumvale
