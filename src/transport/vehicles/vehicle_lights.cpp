#include "transport/vehicles/vehicle_lights.h"

#include "engine/scene/node.h"
#include "fieldview/daylight/materials_manager.h"
#include "foundation/core/game.h"

#include <array>
#include <cmath>
#include <numbers>

namespace brumvale {

namespace {

/// Beside the middle of the vehicle.
constexpr float kBeamSideways = 10;
/// The beams are drawn short, and stretched ahead.
constexpr double kBeamStretch = 2;
/// Half the beam's picture, before it is stretched.
constexpr double kBeamHalfLength = 33;
/// Where the vehicle's pictures put the middle of the vehicle on the ground, from the sprite's origin (y
/// down).
constexpr engine::Vec2 kGroundMiddle{-16, 24};
/// How far to the side of a piece's middle a vehicle keeps, and how far ahead of its middle its lamps are, in
/// steps of one cell.
constexpr double kLane = 0.38;
constexpr double kFront = 0.65;

/// One cell's step on the screen (y down), by Direction.
constexpr engine::Vec2 kSteps[Direction::kCount] = {{-16, -16}, {32, -8}, {16, 16}, {-32, 8}};

/// A vehicle keeps to the right of its way: its lane lies a quarter turn clockwise on the ground.
int LaneSide(int direction) {
    constexpr int kLaneSide[Direction::kCount] = {Direction::NE, Direction::SE, Direction::SW, Direction::NW};
    return kLaneSide[direction];
}

} // namespace

void VehicleLights::InitializeSprites() {
    const auto materials = Game::Facade::GetMaterialsManager();
    for (auto [beam, side] :
         {std::pair{&_leftLight, kBeamSideways}, std::pair{&_rightLight, -kBeamSideways}}) {
        *beam = std::make_shared<DisplayObject>();
        if (materials) {
            (*beam)->setSprite(materials->VehicleLightsSprite());
        }
        (*beam)->setX(side);
        (*beam)->setScaleY(kBeamStretch);
        addChild(*beam);
    }
    if (materials) {
        SetMaterial(materials->NightLightsMaterial());
    }
    _materialInitialized = true;
}

void VehicleLights::SetMaterial(const engine::MaterialPtr& material) {
    if (!_materialInitialized) {
        FSprite::SetMaterial(material);
    }
}

void VehicleLights::setDirection(int direction) {
    if (direction == _direction) {
        return;
    }
    _direction = direction;
    if (direction < 0 || direction >= Direction::kCount) {
        return;
    }
    // The beams start at the lamps and shine ahead; the picture shines downward, so it is turned by the angle
    // from straight down to the heading. Display objects stand upright, so each beam is turned by itself.
    const engine::Vec2 step = kSteps[direction];
    const engine::Vec2 ahead = step / std::hypot(step.x, step.y);
    const engine::Vec2 side{-ahead.y, ahead.x};
    const engine::Vec2 middle = kGroundMiddle + kSteps[LaneSide(direction)] * float{kLane} +
                                step * float{kFront} + ahead * float{kBeamHalfLength * kBeamStretch};
    const float angle = std::atan2(ahead.x, ahead.y) * 180 / std::numbers::pi_v<float>;
    setX(middle.x);
    setY(middle.y);
    for (auto [beam, sideways] :
         {std::pair{&_leftLight, kBeamSideways}, std::pair{&_rightLight, -kBeamSideways}}) {
        if (*beam) {
            const engine::Vec2 place = side * static_cast<float>(sideways);
            (*beam)->setX(place.x);
            (*beam)->setY(place.y);
            (*beam)->node().SetLocalRotation(angle);
        }
    }
}

} // namespace brumvale
