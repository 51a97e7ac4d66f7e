/*
 * Turns a road piece's four side links into its picture and keeps the booking between the piece
 * and a vehicle. The links and the segment are set from outside, so updateRoadsAround has to be
 * called after the links change. It picks plain pictures first and lays crosswalks last, since
 * each pick overwrites what a crosswalk had put there. The vehicle holds the piece strongly and
 * the piece holds the vehicle weakly, so a booking makes no ownership cycle and lapses when the
 * vehicle is gone.
 */
#include "field/roads/road_data.h"

#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "field/object/game_field_object.h"
#include "field/roads/field_vehicle.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {
namespace {

using Pictures = LibraryItemRoadData;

/// The picture for one set of neighbours, and the one that stands in where the item lacks it.
struct Tile {
    OptionalUrl Pictures::*picture;
    OptionalUrl Pictures::*fallback = nullptr;
};

// Rows: neither, ne, nw, both. Columns: neither, sw, se, both.
constexpr Tile kTiles[4][4] = {
    {{&Pictures::url3, &Pictures::url1},
     {&Pictures::urls3, &Pictures::url2},
     {&Pictures::urls2, &Pictures::url1},
     {&Pictures::urlc2}},
    {{&Pictures::urls1, &Pictures::url2}, {&Pictures::url2}, {&Pictures::urlc1}, {&Pictures::urlt1}},
    {{&Pictures::urls4, &Pictures::url1}, {&Pictures::urlc3}, {&Pictures::url1}, {&Pictures::urlt2}},
    {{&Pictures::urlc4}, {&Pictures::urlt3}, {&Pictures::urlt4}, {&Pictures::url3, &Pictures::url1}},
};

// Gives the index into the table: links nw and se make row 2 and column 2, which is url1.
int PairIndex(const GameFieldObjectRoadData::Link& high, const GameFieldObjectRoadData::Link& low) {
    return (high ? 2 : 0) + (low ? 1 : 0);
}

} // namespace

GameFieldObjectRoadData::GameFieldObjectRoadData(GameFieldObject& owner) : GameFieldObjectExtension(owner) {
    owner.setCustomAssetURL(_item->roadData->url1.value_or(""));
}

// Sides is indexed by Direction, so its order must match the Direction values; a value out of
// range gives null.
GameFieldObjectRoadDataPtr GameFieldObjectRoadData::Neighbour(int direction) const {
    if (direction < 0 || direction >= Direction::kCount) {
        return nullptr;
    }
    GameFieldObjectRoadData* neighbour = Sides()[direction];
    return neighbour ? neighbour->shared_from_this() : nullptr;
}

std::vector<RoadSegmentVO*> GameFieldObjectRoadData::getConnectedSegments() const {
    std::vector<RoadSegmentVO*> segments;
    for (const GameFieldObjectRoadData* neighbour : Sides()) {
        if (neighbour && neighbour->segment &&
            !CollectionsUtils::Contains(segments, neighbour->segment.get())) {
            segments.push_back(neighbour->segment.get());
        }
    }
    return segments;
}

int GameFieldObjectRoadData::CountNeighbours() const {
    return Direction::kCount - static_cast<int>(std::ranges::count(Sides(), nullptr));
}

// Takes the side opposite the first link: a piece linked only at nw goes on to SE, and one without
// links gives UNDEFINED. With several links the answer is not a dead end's, so check isDeadEnd
// first.
int GameFieldObjectRoadData::GetDeadEndDirection() const {
    for (int direction = 0; direction < Direction::kCount; ++direction) {
        if (Neighbour(direction)) {
            return Direction::getOppositeDirection(direction);
        }
    }
    return Direction::UNDEFINED;
}

bool GameFieldObjectRoadData::IsOnMainRoadLane() const {
    return _gameFieldObject && (_gameFieldObject->isoX() == GameConstants::MAIN_ROAD_1_CELL_X ||
                                _gameFieldObject->isoX() == GameConstants::MAIN_ROAD_2_CELL_X);
}

std::optional<std::string> GameFieldObjectRoadData::ChoosePicture() const {
    const Pictures& pictures = *_item->roadData;
    // The lanes run on beyond the map, so they show no dead end.
    if (IsOnMainRoadLane() && !nw && !se && (ne || sw)) {
        return pictures.url2;
    }
    const Tile& tile = kTiles[PairIndex(nw, ne)][PairIndex(se, sw)];
    // The fallback is used only if the item lacks the picture and the table names a second one.
    // Otherwise the result may be empty, and updateRoadsAround then sets an empty URL.
    return pictures.*tile.picture || !tile.fallback ? pictures.*tile.picture : pictures.*tile.fallback;
}

void GameFieldObjectRoadData::updateRoadsAround(bool recursive) {
    if (!_gameFieldObject) {
        return;
    }
    _gameFieldObject->setCustomAssetURL(ChoosePicture().value_or(""));
    for (GameFieldObjectRoadData* neighbour : Sides()) {
        // Neighbours get false, so the update ends one step away; passing true on would have two
        // linked pieces call each other without end.
        if (recursive && neighbour) {
            neighbour->updateRoadsAround(false);
        }
    }
    updateCrosswalks();
}

// Each test finds a junction by three of its arms and marks the middle one. With nw, se and sw the
// road runs straight from nw to se, so only sw gets a crosswalk; with all four links each arm is
// asked.
void GameFieldObjectRoadData::updateCrosswalks() {
    if (nw && se && sw) {
        sw->setCrosswalk(Direction::NE);
    }
    if (nw && ne && sw) {
        nw->setCrosswalk(Direction::SE);
    }
    if (ne && se && nw) {
        ne->setCrosswalk(Direction::SW);
    }
    if (se && sw && ne) {
        se->setCrosswalk(Direction::NW);
    }
}

void GameFieldObjectRoadData::setCrosswalk(int direction) {
    // The direction points at the junction; the road must go on the other way, and nowhere else.
    if (!_gameFieldObject || !Neighbour(Direction::getOppositeDirection(direction))) {
        return;
    }
    const bool alongX = direction == Direction::NW || direction == Direction::SE;
    // A call with NE has the junction at ne, so the piece needs a link at sw and none at nw or se.
    const bool branches = alongX ? ne || sw : nw || se;
    const OptionalUrl& picture = alongX ? _item->roadData->urlz1 : _item->roadData->urlz2;
    if (picture && !branches) {
        _crossWalkDirection = direction;
        _gameFieldObject->setCustomAssetURL(*picture);
    }
}

void GameFieldObjectRoadData::addVehicleOnRoad(const FieldVehiclePtr& vehicle) {
    if (vehicle->road().get() == this) {
        engine::LogError("Vehicle already on that road");
    } else {
        if (isContainVehicle()) {
            engine::LogError("Road occupied by another vehicle");
        }
        if (vehicle->road()) {
            engine::LogError("Vehicle already on another road");
        }
    }
    _vehicle = vehicle;
    vehicle->setRoad(shared_from_this());
}

void GameFieldObjectRoadData::removeVehicleFromRoad(const FieldVehiclePtr& vehicle) {
    if (vehicle->road().get() != this) {
        engine::LogError("Vehicle is on other road");
    }
    const FieldVehiclePtr booked = _vehicle.lock();
    // The vehicle that holds the booking is the one released, even if another was passed.
    if (booked != vehicle) {
        engine::LogError("Incorrect vehicle on road");
    }
    _vehicle.reset();
    if (booked) {
        // Last, as it may drop this piece's only owner.
        booked->setRoad(nullptr);
    }
}

void GameFieldObjectRoadData::RemoveDriver() {
    // The count must not fall below 0: from -1 the next AddDriver would bring it to 0, and
    // canNotDelete would miss that drive.
    if (_drivers == 0) {
        engine::LogError("A drive left a road piece that it had not come onto");
        return;
    }
    --_drivers;
}

// The sprite goes in before the first vehicle that CompareDepth ranks after it, so behind its
// equals, or at the end if there is none. Children that are not vehicles are passed over. A sprite
// already on this piece keeps its index.
void GameFieldObjectRoadData::addVehicleSpriteToFieldObject(const FieldVehicleSpritePtr& sprite) {
    GameFieldObject* piece = _gameFieldObject.get();
    if (!piece || sprite->parent() == piece) {
        return;
    }
    int index = 0;
    for (; index < piece->numChildren(); ++index) {
        const auto other = std::dynamic_pointer_cast<FieldVehicleSprite>(piece->getChildAt(index));
        if (other && Direction::CompareDepth(sprite->direction(), other->direction()) < 0) {
            break;
        }
    }
    piece->addChildAt(sprite, index);
}

} // namespace brumvale
