/*
 * Shows a flying vehicle as two children, a body and a shadow, instead of the single directional
 * picture of the base class. Yaw selects the body's picture, roll tilts it, and altitude moves and
 * shrinks the shadow only.
 */
#include "transport/vehicles/flying_vehicle_sprite.h"

#include "engine/render/sprite.h"
#include "field/game_field.h"
#include "transport/transport_manager.h"

#include <cmath>

namespace brumvale {

namespace {

/// A bank of 45 degrees tilts the picture by this share of it.
constexpr float kTiltPerRoll = 0.25f;
/// The shadow shrinks to this share of itself at a hundred units up.
constexpr double kShadowShrinkPerHundred = 0.2;

engine::SpritePtr Picture(const std::string& name) {
    return engine::Sprite::Find("content/" + name);
}

} // namespace

FlyingVehicleSprite::FlyingVehicleSprite(const VehicleVOPtr& vehicle, std::string pictures,
                                         std::string shadow)
    : VehicleSprite(vehicle), _pictures(std::move(pictures)), _body(std::make_shared<DisplayObject>()),
      _shadow(std::make_shared<DisplayObject>()) {
    _shadow->setSprite(Picture(shadow));
    // The shadow is added before the body, so that the body is drawn over it.
    addChild(_shadow);
    addChild(_body);
    ShowHeading(0);
}

void FlyingVehicleSprite::MoveToAir() {
    const TransportManager* manager = TransportManager::instance();
    const FSpritePtr air = manager && manager->gameField() ? manager->gameField()->containerAir() : nullptr;
    if (air && parent() != air.get()) {
        air->addChild(SharedAs<FlyingVehicleSprite>());
    }
}

// Each heading covers 45 degrees around its middle: yaw 100 gives 2, and 350 rounds to 8 and wraps
// to 0. The second step mends negative remainders, so -90 gives -2 and then 6.
int FlyingVehicleSprite::HeadingOf(float yaw) {
    const int heading = static_cast<int>(std::lround(yaw / (360.0f / kHeadings)));
    return ((heading % kHeadings) + kHeadings) % kHeadings;
}

void FlyingVehicleSprite::setRotationEuler(engine::Vec3 angles) {
    _rotationEuler = angles;
    ShowHeading(HeadingOf(angles.y));
    _body->node().SetLocalRotation(-angles.z * kTiltPerRoll);
}

void FlyingVehicleSprite::setAngle(float yaw) {
    setRotationEuler({_rotationEuler.x, yaw, _rotationEuler.z});
}

void FlyingVehicleSprite::ShowHeading(int heading) {
    // The heading starts at -1, so the constructor's ShowHeading(0) does load a picture;
    // afterwards one is looked up only on a change.
    if (heading != _heading) {
        _heading = heading;
        _body->setSprite(Picture(fmt::format(fmt::runtime(_pictures), heading)));
    }
}

void FlyingVehicleSprite::setAltitude(double altitude) {
    _altitude = altitude;
    // The whole sprite is raised by its flight, so the shadow goes down by the same amount to stay
    // on the ground.
    _shadow->setY(altitude);
    // Altitude 100 gives 0.8 and 200 gives 0.6; from 300 up it stays at 0.4.
    const double scale = std::max(0.4, 1 - kShadowShrinkPerHundred * altitude / 100);
    _shadow->setScaleX(scale);
    _shadow->setScaleY(scale);
}

void FlyingVehicleSprite::setShadowVisible(bool visible) {
    _shadow->setVisible(visible);
}

bool FlyingVehicleSprite::shadowVisible() const {
    return _shadow->visible();
}

void FlyingVehicleSprite::SetMaterial(const engine::MaterialPtr& material) {
    VehicleSprite::SetMaterial(material);
    // Visibility depends on whether the material is the concealer's hidden one, so it is worked
    // out anew after each change.
    RefreshVisible();
}

} // namespace brumvale
