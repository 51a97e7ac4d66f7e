#pragma once

#include "engine/core/math.h"
#include "field/geometry/direction.h"
#include "field/roads/field_vehicle.h"
#include "foundation/geometry/point.h"
#include "transport/fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

class StatePopUp;
class VehicleLights;
class VehicleSpriteDirection;

/// The picture of a vehicle on the field: the picture of its heading, its bubble and, at night, its
/// headlights. It hangs under the road piece that it drives on or waits on, or under its pad. A new heading
/// loads a new picture; until that has come, the vehicle shows nothing.
class VehicleSprite : public FieldVehicleSprite {
public:
    /// Where the middle of the vehicle lies from its origin, by heading, y down.
    static constexpr Point OFFSET_DIR_NW{0, 18};
    static constexpr Point OFFSET_DIR_NE{-8, 25};
    static constexpr Point OFFSET_DIR_SE{-16, 20};
    static constexpr Point OFFSET_DIR_SW{-18, 8};

    /// Makes the kind of sprite that the vehicle's garage type needs, facing SW, in the material of the
    /// field's objects.
    static VehicleSpritePtr Create(const VehicleVOPtr& vehicle);

    explicit VehicleSprite(const VehicleVOPtr& vehicle);
    ~VehicleSprite() override;

    /// Null once the vehicle is gone.
    VehicleVOPtr vehicle() const { return _vehicle.lock(); }

    int direction() const override { return _direction; }
    /// Another heading takes another picture; the same one changes nothing.
    void setDirection(int direction);
    void killOldSprite();
    /// The picture of the heading, or null.
    const std::shared_ptr<VehicleSpriteDirection>& assetSprite() const { return _assetSprite; }

    bool highlighted() const { return _highlighted; }
    void setHighlighted(bool value) override { _highlighted = value; }
    void OnAddedToRoad() override;
    /// Switches the headlights for the time of day; ships and flying vehicles have none.
    void UpdateLights();
    /// Null by day.
    const std::shared_ptr<VehicleLights>& lights() const { return _lights; }
    /// Takes it off the field for good.
    virtual void kill();

    /// Whether a tap on it means anything now.
    bool canClick() const;
    /// Its middle in the parent's parent, as the display tree reports positions (y up); 0 without a parent.
    double vehicleX() const;
    double vehicleY() const;
    /// Shown only where it is not hidden with the object that it stands on.
    void RefreshVisible();

    // ---- bubble

    /// Replaces the bubble unless it shows the same icon, background, product and friend; ICON_NONE removes
    /// it.
    void setStatePopUp(int icon, int bg, bool filler = false, std::string_view product = {},
                       std::string_view playerUid = {});
    void removeStatePopUp();
    /// Null when there is none.
    const std::shared_ptr<StatePopUp>& statePopUp() const { return _statePopUp; }
    void SetStatePopupVisible(bool visible);
    void setStatePopUpProgress(double progress);
    double getStatePopUpProgress() const;
    void flipStatePopUp();
    void statePopUpRestore();

    /// Where the bubble hangs.
    virtual float PopupOffsetX() const;
    virtual float PopupOffsetY() const;
    /// Where a help arrow stands relative to it, and the point in the world at which it aims.
    virtual float ArrowOffsetX() const { return PopupOffsetX(); }
    virtual float ArrowOffsetY() const { return PopupOffsetY(); }
    virtual engine::Vec3 HelpArrowPosition() const;

    /// The start of the road segment that it is crossing, written by the drive: x right, y up.
    double offsetX = 0;
    double offsetY = 0;
    /// The heading changed since it was last stood on a road.
    bool directionChanged = false;

protected:
    /// The picture of a heading, from the vehicle's catalogue item; one drawn otherwise gives none.
    virtual std::optional<std::string> PictureUrl(int direction) const;

private:
    void CheckNightLightDirection();
    void AddFloatingOnWaterAnimation(int objectSize);

    std::weak_ptr<VehicleVO> _vehicle;
    std::shared_ptr<VehicleSpriteDirection> _assetSprite;
    int _direction = Direction::UNDEFINED;
    std::shared_ptr<StatePopUp> _statePopUp;
    bool _highlighted = false;
    std::shared_ptr<VehicleLights> _lights;
};

} // namespace brumvale
