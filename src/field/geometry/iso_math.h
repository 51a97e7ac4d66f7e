#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "foundation/geometry/point.h"

namespace brumvale::engine {
class Camera;
}

/// Conversions between the field's spaces. Iso: grid columns, rows and height levels. World: y up; a step
/// along x is (16, -16), along y (-32, -8), a level (0, 16). Display: the world with y negated. Screen:
/// pixels.
namespace brumvale::IsoMath {

/// Land is bought in squares of this many cells a side.
inline constexpr int SectorSize = 8;
/// World units of one height level.
inline constexpr int kLevelHeight = 16;

engine::Vec3 ToWorld(engine::Vec3 iso);
engine::Vec3 ToWorld(Cell cell);
engine::Vec3 ToWorld(float x, float y, float z = 0.0f);
/// Iso to display coordinates.
engine::Vec3 ToWorldInverted(engine::Vec3 iso);
engine::Vec3 ToWorldInverted(Cell cell);
/// The ground point drawn at this world position: a raised point does not come back to its cell.
engine::Vec3 ToIso(engine::Vec3 world);

/// The field's camera, or null. Without one the screen conversions log an error and give zero.
engine::Camera* GetCamera();
engine::Vec3 WorldToScreen(engine::Vec3 world);
engine::Vec3 ToScreen(engine::Vec3 world);
engine::Vec3 ScreenToWorld(engine::Vec2 screen);
engine::Vec3 ScreenToWorld(engine::Vec3 screen);

/// Rounds toward minus infinity.
Cell3 Floor(engine::Vec3 v);
Cell Floor(engine::Vec2 v);
/// The corner cell of the sector that holds the cell.
Cell Sector(Cell cell);
/// Rounds down to multiples of the steps.
Cell SnapTo(engine::Vec3 v, int snapX, int snapY);
Cell SnapTo(engine::Vec3 v, Cell snap);

/// The middle of the footprint, on the ground.
engine::Vec3 ObjectCenterIso(const GameFieldObject& obj);
/// The same, counted from the object's corner.
engine::Vec3 ObjectCenterLocalIso(const GameFieldObject& obj);
engine::Vec3 ObjectTopCenterIso(const GameFieldObject& obj);
engine::Vec3 ObjectCenterWorld(const GameFieldObject& obj);
engine::Vec3 ObjectTopCenterWorld(const GameFieldObject& obj);
/// Whether B's corner lies before A's far corner on all three axes.
bool IsCloserThan(const GameFieldObject& objA, const GameFieldObject& objB);
/// The box, in display coordinates, around a floor of that many cells at the origin.
engine::Rect GetFloorBounds(engine::Vec2 size);

engine::Vec3 ToVector3(engine::Vec2 v);
engine::Vec3 ToVector3(Cell cell);
engine::Vec2 ToVector2(engine::Vec3 v);
engine::Vec2 ToVector2(const Point& point);
engine::Vec2 ToVector2(Cell cell);
Point3D ToPoint3D(engine::Vec3 v);
Point ToPoint(engine::Vec2 v);
/// Counter-clockwise.
engine::Vec2 Rotate(engine::Vec2 v, float degrees);

} // namespace brumvale::IsoMath
