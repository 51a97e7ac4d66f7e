/*
 * Stateless helpers for helicopter flights: one lifts a vehicle's sprite into the air layer, the
 * others turn pads and ground points into coordinates, headings and turns.
 */
#include "transport/actions/helicopter/helicopter_flight.h"

#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "transport/vehicles/vehicle_3d_sprite.h"
#include "transport/vehicles/vehicle_vo.h"

#include <cmath>
#include <numbers>

namespace brumvale::HelicopterFlight {

namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

} // namespace

Vehicle3dSprite* PlaceInAir(const VehicleVOPtr& vehicle) {
    auto* sprite = dynamic_cast<Vehicle3dSprite*>(vehicle->vehicleSprite().get());
    if (sprite) {
        sprite->MoveToAir();
    }
    return sprite;
}

engine::Vec2 ToDisplay(engine::Vec2 iso) {
    const engine::Vec3 display = IsoMath::ToWorldInverted(engine::Vec3(iso, 0));
    return {display.x, display.y};
}

float AngleBetween(engine::Vec2 from, engine::Vec2 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * kDegreesPerRadian;
}

float TurnBetween(float from, float to) {
    // std::remainder rounds the quotient to the nearest whole number, so the result stays within
    // -180 to 180. From 350 to 10 the difference of -340 becomes 20, a short turn across zero.
    return std::remainder(to - from, 360.0f);
}

engine::Vec2 PadPosition(const GameFieldObject& pad) {
    return {static_cast<float>(pad.isoX()), static_cast<float>(pad.isoY())};
}

engine::Vec2 PadCenter(const GameFieldObject& pad) {
    const engine::Vec3 center = IsoMath::ObjectCenterIso(pad);
    return {center.x, center.y};
}

} // namespace brumvale::HelicopterFlight
