#include "transport/vehicles/aerostat_sprite.h"

#include "engine/scene/node.h"

namespace brumvale {

namespace {

/// How far above the aerostat's point a help arrow aims.
constexpr float kArrowLift = 100;

} // namespace

AerostatSprite::AerostatSprite(const VehicleVOPtr& vehicle)
    : FlyingVehicleSprite(vehicle, "vehicles/aerostat_h{}", "vehicles/aerostat_shadow") {}

void AerostatSprite::SetInFlight(bool flying) {
    setShadowVisible(!flying);
    RefreshVisible();
}

engine::Vec3 AerostatSprite::HelpArrowPosition() const {
    return VehicleSprite::HelpArrowPosition() + engine::Vec3(0, kArrowLift, 0);
}

} // namespace brumvale
