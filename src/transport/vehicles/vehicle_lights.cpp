#include "transport/vehicles/vehicle_lights.h"

#include "engine/scene/node.h"
#include "fieldview/daylight/materials_manager.h"
#include "foundation/core/game.h"

#include <array>

namespace brumvale {

namespace {

/// Beside the middle of the vehicle.
constexpr double kBeamSideways = 10;
/// The beams are drawn short, and stretched ahead.
constexpr double kBeamStretch = 2;

struct BeamPlace {
    double x;
    double y;
    float angle;
};

/// By Direction; y down.
constexpr std::array<BeamPlace, Direction::kCount> kBeamPlaces{{
    {-66, -44, -136},
    {93, 3, 104},
    {40, 96, 44},
    {-88, 38, -76},
}};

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
    const BeamPlace& place = kBeamPlaces[direction];
    setX(place.x);
    setY(place.y);
    node().SetLocalRotation(place.angle);
}

} // namespace brumvale
