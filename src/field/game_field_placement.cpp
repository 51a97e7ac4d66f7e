/*
 * Decides whether an object may stand where it is and passes searches for a free place to the
 * place finder. TestPlace asks the tagged sectors first and then the mask, and the first rule that
 * fails gives the result code. canPlaceObject reduces that code to yes or no.
 */
#include "content/catalogue/library_item.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "field/placement/place_finder.h"
#include "field/tags/tag_checkers.h"

namespace brumvale {
namespace {

/// What lies on these layers may not go under anything.
bool NeedsOpenSky(GameFieldLayer layer) {
    return layer == GameFieldLayer::Surface || layer == GameFieldLayer::TaggedSurface ||
           layer == GameFieldLayer::Trail;
}

} // namespace

bool GameField::canPlaceObject(const GameFieldObjectPtr& obj, bool buyMode) {
    // The full code is kept, as the returned bool loses the reason for a refusal.
    _lastCanPlaceResult = TestPlace(*obj, buyMode);
    return _lastCanPlaceResult == CAN_PLACE_OK;
}

int GameField::TestPlace(const GameFieldObject& obj, bool buyMode) const {
    if (!_taggedSectors->canPlaceObject(obj)) {
        return CAN_PLACE_WRONG_TAG;
    }
    const LibraryItem& item = *obj.libraryItem();
    const GameFieldLayer layer = _mask.GetObjectLayer(obj);
    const auto [x, y] = obj.cell();
    const auto [w, h] = obj.footprint().size;

    // A bought item with a parent goes on top of that parent, so the tests for free ground below
    // do not apply. One object must cover the whole footprint: two parents side by side under it
    // give CAN_PLACE_UNDEFINED.
    if (buyMode && item.parent_id) {
        const GameFieldObjectPtr below = _mask.GetSingleObjectAt(x, y, w, h, layer);
        return below && below->libraryItem()->id == item.parent_id ? CAN_PLACE_OK : CAN_PLACE_UNDEFINED;
    }
    // Each cell must be covered on the Legal layer. Items of that layer are exempt, since they are
    // what covers it.
    if (item.fieldData->Layer != GameFieldLayer::Legal &&
        !_mask.IsNotEmpty(x, y, w, h, GameFieldLayer::Legal)) {
        return CAN_PLACE_NO_EXTENSION;
    }
    constexpr bool kIgnoreDirt = true;
    if (NeedsOpenSky(layer) && !_mask.IsEmptyAboveLayer(x, y, w, h, layer, kIgnoreDirt)) {
        return CAN_PLACE_FIELD_OCCUPIED;
    }
    // The mask does not know who is asking: an object whose own footprint is still in it finds its
    // place occupied.
    return _mask.IsEmpty(x, y, w, h, layer, kIgnoreDirt) ? CAN_PLACE_OK : CAN_PLACE_FIELD_OCCUPIED;
}

bool GameField::findEmptySpace(const GameFieldObjectPtr& obj) {
    return _placeFinder->FindEmptySpace(obj);
}

bool GameField::findSerialSpace(const GameFieldObjectPtr& obj) {
    return _placeFinder->FindSerialSpace(obj);
}

bool GameField::findEmptySpaceNearRoad(const GameFieldObjectPtr& obj) {
    // The object's own cells would otherwise count as taken during the search. A failed search
    // puts them back; on success this method itself writes nothing more to the mask.
    _mask.SetObject(obj, false);
    if (!_placeFinder->FindEmptySpaceNearRoad(obj)) {
        _mask.SetObject(obj, true);
        return false;
    }
    // Runs after the search because it looks for roads around the footprint the object has now.
    checkBuildingForRoads(obj);
    return true;
}

void GameField::AddLastSerialPoint(int x, int y) {
    _placeFinder->GetPlaceHelper().PartAddedAt(x, y);
}

void GameField::RefreshSerialPoints() {
    _placeFinder->GetPlaceHelper().Reset();
}

void GameField::SetLastHarvestPoint(int x, int y) {
    _placeFinder->GetPlaceHelper().SetLastHarvestPosition({x, y});
}

} // namespace brumvale
