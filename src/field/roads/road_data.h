#pragma once

#include "field/extensions/game_field_object_extension.h"
#include "field/geometry/direction.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// One piece of road as a node of the network: its links and segment, which the transport keeps, and the
/// vehicle and pedestrians on it. It picks its picture from its links. A path may hold it after the piece has
/// been removed; `gameFieldObject` is null then.
class GameFieldObjectRoadData : public GameFieldObjectExtension,
                                public std::enable_shared_from_this<GameFieldObjectRoadData> {
public:
    using Link = engine::Handle<GameFieldObjectRoadData>;

    explicit GameFieldObjectRoadData(GameFieldObject& owner);

    /// Two pieces are connected exactly when they have the same segment.
    engine::Handle<RoadSegmentVO> segment;
    /// Across the sides: at x - 1, y - 1, past its far x and past its far y. Always set in pairs.
    Link nw, ne, se, sw;
    /// Across the corners: between nw and ne, ne and se, se and sw, sw and nw.
    Link nn, ee, ss, ww;
    /// The Direction in which no vehicle may leave it, on the one-way lanes of the main road.
    int forbiddenDirection = Direction::UNDEFINED;

    /// The side neighbour in that Direction, or null.
    GameFieldObjectRoadDataPtr Neighbour(int direction) const;
    /// The distinct segments of the side neighbours, in the order nw, ne, se, sw.
    std::vector<RoadSegmentVO*> getConnectedSegments() const;
    /// It has one side neighbour at most.
    bool isDeadEnd() const { return CountNeighbours() <= 1; }
    bool singleCell() const { return CountNeighbours() == 0; }
    /// The Direction in which a dead end would go on.
    int GetDeadEndDirection() const;
    bool IsOnMainRoadLane() const;

    /// Picks its picture, with `recursive` those of its side neighbours too, and then places crosswalks.
    void updateRoadsAround(bool recursive);
    /// Puts crosswalks on the arms of a junction.
    void updateCrosswalks();
    /// Becomes a crosswalk if it is a straight piece; it then counts as one for good, whatever it shows.
    void setCrosswalk(int direction);
    bool isCrosswalk() const { return _crossWalkDirection != Direction::UNDEFINED; }
    int crossWalkDirection() const { return _crossWalkDirection; }

    /// A vehicle has booked it, or drives on it or towards it, so that it may be neither removed nor moved.
    bool canNotDelete() const { return _drivers > 0 || isContainVehicle(); }
    /// Each drive that comes onto the piece adds itself once, and takes itself off as it leaves.
    void AddDriver() { ++_drivers; }
    void RemoveDriver();
    int Drivers() const { return _drivers; }

    /// The vehicle that has booked it, or null; the transport asks for its own class: `vehicle<VehicleVO>()`.
    template <class Vehicle = FieldVehicle>
    std::shared_ptr<Vehicle> vehicle() const {
        return std::static_pointer_cast<Vehicle>(_vehicle.lock());
    }
    bool isContainVehicle() const { return !_vehicle.expired(); }
    /// Book and release it, setting the vehicle's `road` as well. Misuse is logged, not refused.
    void addVehicleOnRoad(const FieldVehiclePtr& vehicle);
    void removeVehicleFromRoad(const FieldVehiclePtr& vehicle);
    /// Makes the sprite a child of the piece, in depth order with the other vehicles on it.
    void addVehicleSpriteToFieldObject(const FieldVehicleSpritePtr& sprite);

    /// Those on the crosswalk now.
    int Pedestrians() const { return _pedestrians; }
    void SetPedestrians(int count) { _pedestrians = count; }
    bool havePedestrian() const { return _pedestrians > 0; }
    /// Those that have set out from here.
    int StartedPedestrians() const { return _startedPedestrians; }
    void SetStartedPedestrians(int count) { _startedPedestrians = count; }
    bool haveStartedPedestrian() const { return _startedPedestrians > 0; }

private:
    /// By Direction; null where there is none.
    std::array<GameFieldObjectRoadData*, Direction::kCount> Sides() const {
        return {nw.get(), ne.get(), se.get(), sw.get()};
    }
    int CountNeighbours() const;
    std::optional<std::string> ChoosePicture() const;

    std::weak_ptr<FieldVehicle> _vehicle;
    int _drivers = 0;
    int _startedPedestrians = 0;
    int _pedestrians = 0;
    int _crossWalkDirection = Direction::UNDEFINED;
};

} // namespace brumvale
