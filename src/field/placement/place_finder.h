#pragma once

#include "engine/core/math.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "field/placement/place_helper.h"

#include <functional>
#include <vector>

namespace brumvale {

/// Finds a free place on bought land for an object that is off the mask. A search that succeeds leaves the
/// object there, without adding it to the field, and scrolls the view to the object in hand. Points are iso.
class PlaceFinder {
public:
    explicit PlaceFinder(GameField& field) : _field(field) {}

    PlaceHelper& GetPlaceHelper() { return _placeHelper; }

    /// Around GetNearestPoint, or around the given point. A building that needs a road is tried beside the
    /// connected roads first. On failure the object is left at the last cell tried.
    bool FindEmptySpace(const GameFieldObjectPtr& object);
    bool FindEmptySpace(const GameFieldObjectPtr& object, engine::Vec2 searchCenterPoint);
    /// Beside a connected road, near where it stands. On failure it stays there.
    bool FindEmptySpaceNearRoad(const GameFieldObjectPtr& object);
    /// Next to the last part of a row; failing that, anywhere.
    bool FindSerialSpace(const GameFieldObjectPtr& object);

    /// The corner of the nearest sector for sale other than the point's own; the point when there is none.
    engine::Vec2 GetClosestAvailableForBuyingSector(engine::Vec2 objectCenter) const;
    /// Where the player would expect the object: the middle of the screen or, for a plant, the nearest dirt,
    /// the last harvest or the far edge of the farm.
    engine::Vec2 GetNearestPoint(const GameFieldObject& object) const;
    engine::Vec2 GetMostFarExtensionEdgeFrom(engine::Vec2 position) const;

private:
    /// One call of the position search.
    struct Search {
        engine::Vec2 center;
        std::vector<Cell> sectors;
        /// Whether the object may stand at its present cell.
        std::function<bool()> test;
        /// Tries first the cells from which a road on the even grid could reach it.
        bool roadSupportNeeded = false;
        /// How many sectors to look at; 0 means all.
        int searchTerritoriesLimit = 0;
    };

    /// The field's placement test; and, for all but crops, which are sown onto them, no crop bed is covered.
    /// The player may still put the object onto beds, but a place that is picked for them never takes those.
    bool MayChoose(const GameFieldObjectPtr& object, bool buyMode) const;
    std::vector<Cell> getTerritoriesSortedByDist(engine::Vec2 fromPoint) const;
    bool findEmptySpaceNearRoad(const GameFieldObjectPtr& object, engine::Vec2 center,
                                const std::vector<Cell>& sectors);
    bool LeavesRoomToGoOn(const GameFieldObject& road, const GameFieldObject& object) const;
    static bool findGoodPosition(GameFieldObject& object, const Search& search);

    GameField& _field;
    PlaceHelper _placeHelper;
};

} // namespace brumvale
