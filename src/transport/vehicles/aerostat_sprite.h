#pragma once

#include "transport/vehicles/flying_vehicle_sprite.h"

namespace brumvale {

/// The aerostat: its balloon in eight headings, high above the ground while it flies, and its shadow on the
/// station while it stands there.
class AerostatSprite : public FlyingVehicleSprite {
public:
    explicit AerostatSprite(const VehicleVOPtr& vehicle);

    /// Whether it is up; the shadow shows while it is not.
    bool InFlight() const { return !shadowVisible(); }
    void SetInFlight(bool flying);

    float PopupOffsetX() const override { return 20; }
    float PopupOffsetY() const override { return -190; }
    float ArrowOffsetY() const override { return 210; }
    engine::Vec3 HelpArrowPosition() const override;
};

} // namespace brumvale
