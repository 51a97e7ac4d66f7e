#pragma once

#include "engine/core/math.h"
#include "field/geometry/direction.h"
#include "field/roads/field_vehicle.h"
#include "transport/fwd.h"

#include <string_view>

namespace brumvale {

/// The picture of a vehicle on the field, with its lights and its bubble.
class VehicleSprite : public FieldVehicleSprite {
public:
    /// Makes the kind of sprite that the vehicle's garage type needs, in the material of the field's objects.
    static VehicleSpritePtr Create(const VehicleVOPtr& vehicle);

    VehicleSprite(const VehicleVOPtr& vehicle, int direction) : _vehicle(vehicle), _direction(direction) {}

    /// Null once the vehicle is gone.
    VehicleVOPtr vehicle() const { return _vehicle.lock(); }
    int direction() const override { return _direction; }
    void setHighlighted(bool value) override;
    void OnAddedToRoad() override;
    void UpdateLights();
    /// Takes it off the field for good.
    virtual void kill();

    /// Where a help arrow stands relative to it, and the point in the world at which it aims.
    virtual float ArrowOffsetX() const;
    virtual float ArrowOffsetY() const;
    virtual engine::Vec3 HelpArrowPosition() const;

    void removeStatePopUp();
    void SetStatePopupVisible(bool visible);
    void setStatePopUpProgress(double progress);
    double getStatePopUpProgress() const;
    /// Icon StatePopUp::ICON_NONE removes the bubble; the same bubble again changes nothing.
    void setStatePopUp(int icon, int bg, bool filler = false, std::string_view product = {},
                       std::string_view playerUid = {});
    void flipStatePopUp();
    void statePopUpRestore();
    void setDirection(int direction);

private:
    std::weak_ptr<VehicleVO> _vehicle;
    int _direction;
};

} // namespace brumvale
