/*
 * Turns grid positions into drawing positions and back by linear formulas, with no state of its
 * own. Overloads hand over to one Vec3 version, and the display, object and floor helpers build on
 * ToWorld. A change to its factors therefore shifts their results too and must be matched in
 * ToIso. Only the screen conversions need a running scene, since they go through its camera.
 */
#include "field/geometry/iso_math.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "field/object/game_field_object.h"
#include "foundation/util/numbers.h"

#include <cmath>

namespace brumvale::IsoMath {
namespace {

using engine::Vec2;
using engine::Vec3;

// Flooring comes before the cut to int: -0.5 gives -1, where a bare cut would give 0 and merge the
// cells on both sides of zero.
int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

} // namespace

// Height raises y and is also passed on in z. Iso (3, 2, 0) gives x = 48 - 64 = -16 and y = -48 -
// 16 = -64.
Vec3 ToWorld(Vec3 iso) {
    return {16 * iso.x - 32 * iso.y, kLevelHeight * iso.z - 16 * iso.x - 8 * iso.y, iso.z};
}

Vec3 ToWorld(Cell cell) {
    return ToWorld(ToVector3(cell));
}

Vec3 ToWorld(float x, float y, float z) {
    return ToWorld(Vec3(x, y, z));
}

Vec3 ToWorldInverted(Vec3 iso) {
    const Vec3 world = ToWorld(iso);
    return {world.x, -world.y, world.z};
}

Vec3 ToWorldInverted(Cell cell) {
    return ToWorldInverted(ToVector3(cell));
}

// Solves the equations of ToWorld for height 0: (-16, -64) gives x = (-16 + 256) / 80 = 3 and y =
// 80 / 40 = 2. The same cell one level up has y = -48 and comes out as (2.2, 1.6).
Vec3 ToIso(Vec3 world) {
    return {(world.x - 4 * world.y) / 80, -(world.x + world.y) / 40, world.z};
}

engine::Camera* GetCamera() {
    return engine::Scene::Exists() ? &engine::Camera::Main() : nullptr;
}

Vec3 WorldToScreen(Vec3 world) {
    const engine::Camera* camera = GetCamera();
    if (!camera) {
        engine::LogError("Trying to convert world to screen without camera");
        return Vec3(0.0f);
    }
    return ToVector3(camera->WorldToScreen(ToVector2(world)));
}

Vec3 ToScreen(Vec3 world) {
    return WorldToScreen(world);
}

Vec3 ScreenToWorld(Vec2 screen) {
    return ScreenToWorld(ToVector3(screen));
}

Vec3 ScreenToWorld(Vec3 screen) {
    const engine::Camera* camera = GetCamera();
    if (!camera) {
        engine::LogError("Trying to convert screen to world without camera");
        return Vec3(0.0f);
    }
    return {camera->ScreenToWorld(ToVector2(screen)), screen.z};
}

Cell3 Floor(Vec3 v) {
    return {FloorToInt(v.x), FloorToInt(v.y), FloorToInt(v.z)};
}

Cell Floor(Vec2 v) {
    return {FloorToInt(v.x), FloorToInt(v.y)};
}

Cell Sector(Cell cell) {
    return SnapTo(ToVector3(cell), SectorSize, SectorSize);
}

// The division is done in floats, so negative cells round down as well: with a step of 8, x = -3
// gives -1 and then -8, while 10 gives 8. A step must not be zero.
Cell SnapTo(Vec3 v, int snapX, int snapY) {
    return {snapX * FloorToInt(v.x / snapX), snapY * FloorToInt(v.y / snapY)};
}

Cell SnapTo(Vec3 v, Cell snap) {
    return SnapTo(v, snap.x, snap.y);
}

Vec3 ObjectCenterIso(const GameFieldObject& obj) {
    return ToVector3(obj.cell()) + ObjectCenterLocalIso(obj);
}

Vec3 ObjectCenterLocalIso(const GameFieldObject& obj) {
    return ToVector3(obj.footprint().size) * 0.5f;
}

Vec3 ObjectTopCenterIso(const GameFieldObject& obj) {
    return ObjectCenterIso(obj) + Vec3(0, 0, obj.isoSizeZ());
}

Vec3 ObjectCenterWorld(const GameFieldObject& obj) {
    return ToWorld(ObjectCenterIso(obj));
}

Vec3 ObjectTopCenterWorld(const GameFieldObject& obj) {
    return ToWorld(ObjectTopCenterIso(obj));
}

// Not an ordering: of two overlapping objects, each is closer than the other. The bounds are
// strict, so if A starts at x = 0 and is 2 wide, B at x = 2 fails.
bool IsCloserThan(const GameFieldObject& objA, const GameFieldObject& objB) {
    return &objA != &objB && objB.isoX() < objA.isoX() + objA.isoSizeX() &&
           objB.isoY() < objA.isoY() + objA.isoSizeY() && objB.isoZ() < objA.isoZ() + objA.isoSizeZ();
}

// The back corner is the origin, hence the top of 0. A floor of 2 by 3 runs from x = -96 to 32 and
// down to y = 32 + 24 = 56.
engine::Rect GetFloorBounds(Vec2 size) {
    const Vec3 left = ToWorldInverted(Vec3(0, size.y, 0));
    const Vec3 right = ToWorldInverted(Vec3(size.x, 0, 0));
    const Vec3 front = ToWorldInverted(ToVector3(size));
    return {{left.x, 0.0f}, {right.x, front.y}};
}

Vec3 ToVector3(Vec2 v) {
    return {v, 0.0f};
}

Vec3 ToVector3(Cell cell) {
    return {cell.x, cell.y, 0};
}

Vec2 ToVector2(Vec3 v) {
    return {v.x, v.y};
}

Vec2 ToVector2(const Point& point) {
    return {point.x, point.y};
}

Vec2 ToVector2(Cell cell) {
    return {cell.x, cell.y};
}

Point3D ToPoint3D(Vec3 v) {
    return {v.x, v.y, v.z};
}

Point ToPoint(Vec2 v) {
    return {v.x, v.y};
}

Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * engine::kRadiansPerDegree);
    const float cosine = std::cos(degrees * engine::kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

} // namespace brumvale::IsoMath
