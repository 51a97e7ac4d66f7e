#pragma once

#include "field/fwd.h"
#include "foundation/display/display_object_container.h"

namespace brumvale {

/// What the field knows of a vehicle's picture; the base of the transport's VehicleSprite.
class FieldVehicleSprite : public FSprite {
public:
    /// The Direction in which it faces.
    virtual int direction() const = 0;
    virtual void setHighlighted(bool value) = 0;
    /// It has been stood on a road piece or at a garage.
    virtual void OnAddedToRoad() = 0;
};

/// What the field knows of a vehicle; the base of the transport's VehicleVO.
class FieldVehicle : public engine::Tracked {
public:
    /// The piece that it has booked, or null.
    const GameFieldObjectRoadDataPtr& road() const { return _road; }
    void setRoad(GameFieldObjectRoadDataPtr road) { _road = std::move(road); }

    /// The id of its catalogue item; empty once it has been killed.
    virtual std::string_view ModelId() const = 0;
    /// Its picture; may be null.
    virtual FieldVehicleSpritePtr FieldSprite() = 0;

private:
    GameFieldObjectRoadDataPtr _road;
};

} // namespace brumvale
