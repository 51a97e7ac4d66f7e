#pragma once

#include "field/geometry/direction.h"
#include "foundation/display/display_object_container.h"

namespace brumvale {

/// The two headlight beams of a vehicle at night. They keep the lights' material whatever the vehicle's
/// material becomes, so that they shine through the night's tint.
class VehicleLights : public FSprite {
public:
    /// Makes the two beams, and takes the lights' material for good.
    void InitializeSprites();
    /// Turns the beams ahead of a vehicle with that heading.
    void setDirection(int direction);
    int direction() const { return _direction; }

    void SetMaterial(const engine::MaterialPtr& material) override;

private:
    bool _materialInitialized = false;
    DisplayObjectPtr _leftLight;
    DisplayObjectPtr _rightLight;
    int _direction = Direction::UNDEFINED;
};

} // namespace brumvale
