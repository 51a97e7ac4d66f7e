/*
 * Keeps road segments, buildings and stranded vehicles in step when a piece of road is added or
 * removed, and finds the roads on which drives start and end. A change goes first to _roads, which
 * may refuse it, then to the segments, the paths pool and the vehicles, and last to the traffic
 * targets. Buildings are checked again once the segments have changed, because their link to the
 * main road rests on those. Path searches between two pieces are handed to _pathsPool and answered
 * through a callback.
 */
#include "content/catalogue/library_item.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/roads/road_data.h"
#include "field/roads/road_segment_vo.h"
#include "transport/roads/paths_pool.h"
#include "transport/roads/road_graph.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"

namespace brumvale {

namespace {

bool IsRoadPiece(const GameFieldObjectPtr& object) {
    return object && object->libraryItem()->id == FieldItems::kRoad;
}

/// The pieces beside one side of the object, which is looked along in steps of a whole piece.
GameFieldObjects RoadsAlong(const GameFieldMask& mask, const GameFieldObject& object, int side) {
    const CellRect place = object.footprint();
    const Cell out = Direction::getCoordsByDirection(side);
    // The cell just outside the side, level with the corner. For a corner at (10, 20) and a size
    // of 4 by 6, looking along (1, 0) gives (14, 20) and looking along (-1, 0) gives (9, 20); both
    // then walk along y for a length of 6.
    const Cell first =
        place.corner + Cell{out.x > 0 ? place.size.x : out.x, out.y > 0 ? place.size.y : out.y};
    const Cell along = out.x != 0 ? Cell{0, 1} : Cell{1, 0};
    const int length = out.x != 0 ? place.size.y : place.size.x;
    GameFieldObjects roads;
    // A rest shorter than a piece is passed over. Were the piece size 2, a length of 5 would give
    // i the values 0 and 2.
    for (int i = 0; i + FieldItems::kPieceSize <= length; i += FieldItems::kPieceSize) {
        if (GameFieldObjectPtr found = mask.GetObjectAt(first + along * i); IsRoadPiece(found)) {
            roads.push_back(std::move(found));
        }
    }
    return roads;
}

// An index of 0 is drawn anew on each call, so two calls with 0 may pick different ends. Callers
// that need matching ends must pass the index themselves.
bool IsFirstEnd(int dirIdx) {
    return (dirIdx != 0 ? dirIdx : VehicleVO::DrawRoadDirectionIdx()) == 1;
}

/// Those that still need a path and have nobody looking for one, last first. A drive asked for in this very
/// frame, by an earlier piece of the same change, is looking for one already.
VehicleList Stranded(const VehicleList& vehicles) {
    VehicleList stranded;
    std::copy_if(vehicles.rbegin(), vehicles.rend(), std::back_inserter(stranded),
                 [](const VehicleVOPtr& vehicle) {
                     return vehicle->isWaitingForPath && !vehicle->activeAction && !vehicle->HasDrive();
                 });
    return stranded;
}

} // namespace

void TransportManager::addRoad(const GameFieldObjectPtr& road, bool refreshSegment) {
    if (!_roads->Add(road, Field().Mask())) {
        return;
    }
    if (refreshSegment) {
        // The piece joins its segment before onAddRoad starts drives, so that their searches meet
        // the new network.
        addRoadToSegment(road);
        onAddRoad();
    }
    OnTrafficRoadAdded(road->isoX(), road->isoY());
}

// Taken by value so that the piece outlives its removal: its data and position are still read
// after _roads has let go of it.
void TransportManager::removeRoad(GameFieldObjectPtr road) {
    if (!_roads->Remove(road, Field().Mask())) {
        return;
    }
    if (road->roadData()->segment) {
        removeRoadFromSegment(road);
        _pathsPool->reset();
    }
    OnTrafficRoadRemoved(road->isoX(), road->isoY());
}

bool TransportManager::roadAtPositionExists(int isoX, int isoY) const {
    return _roads->HasRoadAt({isoX, isoY});
}

void TransportManager::onAddRoad() {
    if (!_initialized) {
        return;
    }
    _pathsPool->reset();
    for (const VehicleVOPtr& vehicle : Stranded(_vehiclesOnDuty)) {
        startArrivingActionForVehicle(vehicle);
    }
    for (const VehicleVOPtr& vehicle : Stranded(_vehiclesWaitingForAction)) {
        startDepartureActionForVehicle(vehicle);
    }
    for (const VehicleVOPtr& vehicle : Stranded(_buyingVehicles)) {
        startBuyingAnimationActionForVehicle(vehicle);
    }
}

void TransportManager::addRoadToSegment(const GameFieldObjectPtr& road) {
    const GameFieldObjectPtr mainRoad = Field().MainRoad();
    // A new piece can only change the buildings beside those that it joins to the main road. Looking at no
    // others keeps the loading of a field linear.
    const GameFieldObjects joined =
        RoadGraph::PiecesJoinedBy(road, mainRoad ? mainRoad->roadData()->segment.get() : nullptr);
    addRoadToSegmentWithoutBuildingsCheck(road);
    if (road == mainRoad) {
        checkBuildingsForConnectToMainRoad();
    }
    for (const GameFieldObjectPtr& piece : joined) {
        CheckBuildingsBeside(*piece);
    }
}

void TransportManager::addRoadToSegmentWithoutBuildingsCheck(const GameFieldObjectPtr& road) {
    _roads->AddToSegment(road);
}

void TransportManager::removeRoadFromSegment(GameFieldObjectPtr road) {
    _roads->RemoveFromSegment(road);
    // A cut can part buildings far from this piece from the main road, so a check of its
    // neighbours would not be enough.
    checkBuildingsForConnectToMainRoad();
}

void TransportManager::checkBuildingsForConnectToMainRoad() {
    for (const GameFieldObjectPtr& object : Field().children()) {
        if (object->buildingData()) {
            Field().checkBuildingForRoads(object);
        }
    }
}

void TransportManager::CheckBuildingsBeside(const GameFieldObject& road) {
    const CellRect place = road.footprint();
    const Cell first = place.corner;
    const Cell last = place.last();
    // A building reaches a road only across a side, so only the cells along the sides can hold one.
    const auto check = [&](Cell cell) {
        // A building may lie on any layer; one that takes up no room is on Field.
        for (const GameFieldLayer layer :
             {GameFieldLayer::Default, GameFieldLayer::Surface, GameFieldLayer::TaggedSurface,
              GameFieldLayer::Trail, GameFieldLayer::Field}) {
            if (const GameFieldObjectPtr object = Field().Mask().GetObjectAt(cell, layer);
                object && object->buildingData()) {
                Field().checkBuildingForRoads(object);
            }
        }
    };
    // For a piece over (4, 4) to (5, 5) this visits (4, 3), (4, 6), (5, 3) and (5, 6), and the
    // next loop (3, 4), (6, 4), (3, 5) and (6, 5). Corner cells such as (3, 3) are left out, and a
    // building that touches two of the cells is checked twice.
    for (int x = first.x; x <= last.x; ++x) {
        check({x, first.y - 1});
        check({x, last.y + 1});
    }
    for (int y = first.y; y <= last.y; ++y) {
        check({first.x - 1, y});
        check({last.x + 1, y});
    }
}

std::vector<RoadSegmentVOPtr> TransportManager::roadSegments() const {
    return _roads->Segments();
}

// For one index, arrival and departure share a Y and lie at different X ends. The result is not
// tested for being a road here, so callers do that.
GameFieldObjectPtr TransportManager::getRoadOfArrival(int dirIdx) const {
    return Field().Mask().GetObjectAt(IsFirstEnd(dirIdx) ? Cell{MAIN_ROAD_2_X, MAIN_ROAD_DIR_1_Y}
                                                         : Cell{MAIN_ROAD_1_X, MAIN_ROAD_DIR_2_Y});
}

GameFieldObjectPtr TransportManager::getRoadOfDeparture(int dirIdx) const {
    return Field().Mask().GetObjectAt(IsFirstEnd(dirIdx) ? Cell{MAIN_ROAD_1_X, MAIN_ROAD_DIR_1_Y}
                                                         : Cell{MAIN_ROAD_2_X, MAIN_ROAD_DIR_2_Y});
}

GameFieldObjectPtr TransportManager::getNearestRoad(const GameFieldObjectPtr& object) const {
    if (!object || IsRoadPiece(object)) {
        return object;
    }
    // The order of the sides is a ranking: the first that has a road ends the search, and within
    // it the piece met first on the walk wins.
    for (const int side : {Direction::SE, Direction::SW, Direction::NE, Direction::NW}) {
        if (const GameFieldObjects roads = RoadsAlong(Field().Mask(), *object, side); !roads.empty()) {
            return roads.front();
        }
    }
    return nullptr;
}

GameFieldObjects TransportManager::getNearestSeaRoads(const GameFieldObjectPtr& object) const {
    if (!object) {
        return {};
    }
    // The SE side alone is searched, and its pieces come back together so that the caller can
    // choose among them.
    return IsRoadPiece(object) ? GameFieldObjects{object}
                               : RoadsAlong(Field().Mask(), *object, Direction::SE);
}

void TransportManager::findPathByTwoRoads(const GameFieldObjectPtr& startRoad,
                                          const GameFieldObjectPtr& finishRoad,
                                          engine::Delegate<const PathPtr&> callback, int maxPathLength,
                                          bool fromFinish) {
    // On bad ends the callback runs inside this call, with null, so a caller must be ready for the
    // answer before the call returns.
    if (!startRoad || !finishRoad || !startRoad->isRoad() || !finishRoad->isRoad()) {
        callback(nullptr);
        return;
    }
    _pathsPool->findPath(&Field(), *startRoad, *finishRoad, std::move(callback), maxPathLength, fromFinish);
}

} // namespace brumvale
