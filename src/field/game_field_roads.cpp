/*
 * Links buildings to the road network and finds what lies around an object on the mask. Two roads
 * count as connected when their road data share a segment, and the main road, looked up at a fixed
 * cell, is the reference. checkBuildingForRoads refreshes one building's link, and
 * checkRoadForConnectedBuildings does so for whatever touches a road on the main segment. Without
 * a main road both leave the links as they were.
 */
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_build_helper.h"
#include "field/roads/road_data.h"

namespace brumvale {
namespace {

bool IsRoadPiece(const GameFieldObjectPtr& obj) {
    // Accepts null, so results of a mask lookup can be passed straight in.
    return obj && obj->isRoad() && obj->libraryItem()->id == FieldItems::kRoad;
}

/// The cells that touch the rectangle's sides, those that face the viewer first.
std::vector<Cell> CellsAround(const CellRect& rect) {
    const Cell first = rect.corner;
    const Cell last = rect.last();
    std::vector<Cell> cells;
    const auto addColumn = [&](int x) {
        for (int y = last.y; y >= first.y; --y) {
            cells.push_back({x, y});
        }
    };
    const auto addRow = [&](int y) {
        for (int x = last.x; x >= first.x; --x) {
            cells.push_back({x, y});
        }
    };
    // The order decides which road getConnectedRoad returns when several touch the object.
    // Diagonal cells are left out: a 2 by 1 rectangle at (4, 4) gives (6, 4), (5, 5), (4, 5), (5,
    // 3), (4, 3) and (3, 4).
    addColumn(last.x + 1);
    addRow(last.y + 1);
    addRow(first.y - 1);
    addColumn(first.x - 1);
    return cells;
}

/// Whether the kerb from which pedestrians would set out is free of road.
bool HasFreeKerb(const GameFieldObjectRoadData& crosswalk) {
    const int direction = crosswalk.crossWalkDirection();
    // Any direction other than NW and SE is judged by the nw side, an undefined one included.
    return direction == Direction::NW || direction == Direction::SE ? !crosswalk.ne : !crosswalk.nw;
}

} // namespace

GameFieldObjectPtr GameField::MainRoad() const {
    GameFieldObjectPtr found = _mask.GetObjectAt({GameConstants::MAIN_ROAD_1_CELL_X, 0});
    // Whatever else may stand on that cell does not count, so callers must expect null.
    return found && found->isRoad() ? found : nullptr;
}

GameFieldObjectPtr GameField::getConnectedRoad(const GameFieldObjectPtr& obj,
                                               const GameFieldObjectPtr& linkedWithRoad) const {
    if (linkedWithRoad && !IsRoadPiece(linkedWithRoad)) {
        engine::LogError("параметр linkedWithRoad должен быть дорогой");
        return nullptr;
    }
    const auto isLinked = [&](const GameFieldObject& road) {
        // Without linkedWithRoad any road piece will do; with it, only one of the same segment.
        return !linkedWithRoad || road.roadData()->segment == linkedWithRoad->roadData()->segment;
    };
    // A road piece stands for itself, and its neighbours are not searched. If it is on another
    // segment the answer is null, even when a fitting road lies beside it.
    if (IsRoadPiece(obj)) {
        return isLinked(*obj) ? obj : nullptr;
    }
    for (const Cell cell : CellsAround(obj->footprint())) {
        if (GameFieldObjectPtr found = _mask.GetObjectAt(cell); IsRoadPiece(found) && isLinked(*found)) {
            return found;
        }
    }
    return nullptr;
}

void GameField::checkBuildingForRoads(const GameFieldObjectPtr& obj) const {
    // Objects without building data are passed over, which lets callers hand in any neighbour
    // unfiltered.
    const GameFieldObjectPtr mainRoad = obj->buildingData() ? MainRoad() : nullptr;
    if (mainRoad) {
        const GameFieldObjectPtr road = getConnectedRoad(obj, mainRoad);
        // Null is written on purpose when no road fits, so that a building that has lost its
        // connection does not keep the old one.
        obj->buildingData()->setNearestRoadConnectedToMain(road ? road->roadData() : nullptr);
    }
}

void GameField::checkRoadForConnectedBuildings(const GameFieldObjectPtr& road) const {
    const GameFieldObjectPtr mainRoad = MainRoad();
    // A road outside the main segment gives its neighbours no link to the main road, so they need
    // no refresh.
    if (!mainRoad || !road->isRoad() || road->roadData()->segment != mainRoad->roadData()->segment) {
        return;
    }
    for (const GameFieldObjectPtr& neighbour : getConnectedObjects(road, 1)) {
        checkBuildingForRoads(neighbour);
    }
}

GameFieldObjects GameField::getConnectedObjects(const GameFieldObjectPtr& obj, int distance) const {
    GameFieldObjects objects;
    const auto look = [&](int x, int y) {
        if (GameFieldObjectPtr found = _mask.GetObjectAt({x, y})) {
            objects.push_back(std::move(found));
        }
    };
    const Cell first = obj->cell();
    const Cell last = obj->footprint().last();
    // The rings have no corners, so the searched area is a cross: for one cell at (4, 4) and
    // distance 2 it is two cells each way along x and y. A distance below 1 gives an empty list.
    // An object is listed once for each searched cell it covers, so a 2 by 2 neighbour flush with
    // a 2 by 2 object appears twice.
    for (int ring = 1; ring <= distance; ++ring) {
        for (int x = first.x; x <= last.x; ++x) {
            look(x, first.y - ring);
            look(x, last.y + ring);
        }
        for (int y = first.y; y <= last.y; ++y) {
            look(first.x - ring, y);
            look(last.x + ring, y);
        }
    }
    return objects;
}

GameFieldObjects GameField::Crosswalks() const {
    GameFieldObjects crosswalks;
    for (const GameFieldObjectPtr& obj : _objects) {
        GameFieldObjectRoadData* road = obj->roadData().get();
        if (!road || !road->isCrosswalk()) {
            continue;
        }
        // Also those that drop off the list: a count left on one would slow the cars there for good.
        road->SetPedestrians(0);
        road->SetStartedPedestrians(0);
        // The reset above comes before this filter, so it also reaches the crosswalks that are not
        // returned.
        if (!road->IsOnMainRoadLane() && HasFreeKerb(*road)) {
            crosswalks.push_back(obj);
        }
    }
    return crosswalks;
}

std::vector<Cell> GameField::constructRoadPathTo(const GameFieldObjectPtr& obj, int maxSteps) {
    return RoadBuildHelper(*this, obj, maxSteps).GetRoadPath();
}

} // namespace brumvale
