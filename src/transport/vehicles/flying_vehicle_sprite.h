#pragma once

#include "engine/core/math.h"
#include "transport/vehicles/vehicle_sprite.h"

#include <string>

namespace brumvale {

/// The picture of a vehicle that flies: drawn in one of eight headings by its yaw, tilted a little as it
/// banks, with its shadow on the ground below it. Its height is shown by moving the picture up from the point
/// at which it stands, which its flights set.
class FlyingVehicleSprite : public VehicleSprite {
public:
    static constexpr int kHeadings = 8;

    /// `pictures` names the headings' pictures, with {} for the heading's number.
    FlyingVehicleSprite(const VehicleVOPtr& vehicle, std::string pictures, std::string shadow);

    /// Pitch, yaw and roll, in degrees; the yaw is the heading on the ground (0 along iso x, 90 along iso y).
    const engine::Vec3& rotationEuler() const { return _rotationEuler; }
    void setRotationEuler(engine::Vec3 angles);
    float angle() const { return _rotationEuler.y; }
    void setAngle(float yaw);
    /// Display units above the ground; the shadow stays below.
    double altitude() const { return _altitude; }
    void setAltitude(double altitude);
    /// Makes it a child of the field's air layer, if it is not one yet.
    void MoveToAir();
    /// The heading's picture for a yaw.
    static int HeadingOf(float yaw);

    void SetMaterial(const engine::MaterialPtr& material) override;

protected:
    std::optional<std::string> PictureUrl(int /*direction*/) const override { return std::nullopt; }
    void setShadowVisible(bool visible);
    bool shadowVisible() const;

private:
    void ShowHeading(int heading);

    std::string _pictures;
    engine::Vec3 _rotationEuler{0, 0, 0};
    double _altitude = 0;
    int _heading = -1;
    DisplayObjectPtr _body;
    DisplayObjectPtr _shadow;
};

} // namespace brumvale
