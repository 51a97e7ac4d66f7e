/*
 * Turns the fields of a saved line back into an object's cell, state and time, and writes such
 * fields out again. A building's line is first parsed into a SavedBuilding and only then applied,
 * so a line that fails to parse throws before the cell or the building data is set. Plants take a
 * state and a time, and other objects just a cell. Which fields after the time are read depends on
 * the building's state.
 */
#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/extensions/grow_data.h"
#include "field/object/game_field_object.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <stdexcept>

namespace brumvale {
namespace {

using Line = std::vector<std::string>;

// Positions in a saved line, in order. The enum is unscoped so that its values index the line and
// compare with its size without a cast.
enum Field : std::size_t { kItem, kX, kY, kState, kTime, kExtra, kDelivered };

/// Well beyond any farm, and small enough for sums of cells not to overflow.
constexpr int kFarthestCell = 1'000'000;

int ReadInt(const Line& line, Field field) {
    if (field >= line.size()) {
        throw std::invalid_argument("The line is too short");
    }
    return ParseInt(line[field]);
}

int ReadCoordinate(const Line& line, Field field) {
    const int coordinate = ReadInt(line, field);
    if (coordinate < -kFarthestCell || coordinate > kFarthestCell) {
        throw std::out_of_range("The cell is far off the map");
    }
    return coordinate;
}

/// All that a saved line says about a building.
struct SavedBuilding {
    // ReadBuilding fills state and time by position, so these two must stay first and in this
    // order.
    int state = BuildingState::NOT_PLACED;
    int time = 0;
    std::vector<int> recipeIds;
    PriceList delivered;
    RecipeVOPtr recipe;
    int collectCount = 0;
};

std::vector<int> ReadInts(const std::string& text) {
    std::vector<int> numbers;
    // An empty field means no numbers and is never split or parsed: "4;7" gives 4 and 7, "" gives
    // an empty list.
    for (const std::string& number : text.empty() ? Line{} : StringUtils::Split(text, ';')) {
        numbers.push_back(ParseInt(number));
    }
    return numbers;
}

/// What the fields after the time mean depends on the state.
void ReadExtra(const Line& line, const LibraryItemBuildingData& definition, SavedBuilding& saved) {
    // The cases index kExtra directly, so the caller must have checked that the line reaches it.
    // The delivered items may be absent and are then an empty list.
    switch (saved.state) {
    case BuildingState::NEW:
    case BuildingState::SPEEDUP:
    case BuildingState::UPGRADING:
    case BuildingState::UPGRADING_SPEEDUP:
        saved.recipeIds = ReadInts(line[kExtra]);
        saved.delivered = line.size() > kDelivered ? PriceVO::Parse(line[kDelivered]) : PriceList{};
        break;
    case BuildingState::PRODUCTION:
    case BuildingState::PRODUCTION_SPEEDUP:
        saved.recipe = definition.RecipeAt(ReadInt(line, kExtra));
        break;
    case BuildingState::OPENED:
        saved.collectCount = definition.buildingType == BuildingType::GENERATOR ? ReadInt(line, kExtra) : 0;
        break;
    default:
        break;
    }
}

/// An upgrade that was saved before its next level left the catalogue could neither be shown nor finished.
bool IsUpgradeToNothing(int state, const LibraryItem& item) {
    const bool upgrading = state == BuildingState::UPGRADING || state == BuildingState::UPGRADING_SPEEDUP ||
                           state == BuildingState::READY_FOR_OPENING_AFTER_UPGRADE;
    const LibraryItemPtr next = item.Catalogue().getItemById(item.child_id);
    return upgrading && !(next && next->buildingData);
}

SavedBuilding ReadBuilding(const Line& line, const GameFieldObject& building) {
    // Five fields are needed, from the item to the time. A shorter line is logged and gives the
    // defaults, so the building comes back as NOT_PLACED with time 0.
    if (line.size() <= kTime) {
        engine::LogError("Incorrect parameters for object {}", building.objectId());
        return {};
    }
    SavedBuilding saved{building.buildingData()->checkState(ReadInt(line, kState)), ReadInt(line, kTime)};
    if (IsUpgradeToNothing(saved.state, *building.libraryItem())) {
        engine::LogWarning("Object {} has no level to be upgraded to, and is opened", building.objectId());
        // The extra field stays unread in this case: it belongs to the upgrade, and an opened
        // generator would take it for its collect count.
        saved.state = BuildingState::OPENED;
    } else if (line.size() > kExtra) {
        ReadExtra(line, *building.libraryItem()->buildingData, saved);
    }
    return saved;
}

void Restore(GameFieldObjectBuildingData& building, const SavedBuilding& saved) {
    building.buildingTime = saved.time;
    building.setState(saved.state);
    building.SetRecipeIds(saved.recipeIds);
    building.AddDeliveredItems(saved.delivered);
    building.setRecipe(saved.recipe);
    building.SetCollectCount(saved.collectCount);
    // Comes last, when the state, recipe and collect count are all in place.
    building.updateStateIcon();
}

} // namespace

void GameFieldObject::deserializeParams(const Line& parameters) {
    // Read before anything changes: a missing coordinate, or one such as 1,000,001, throws here.
    const Cell corner{ReadCoordinate(parameters, kX), ReadCoordinate(parameters, kY)};
    if (_buildingData) {
        const SavedBuilding saved = ReadBuilding(parameters, *this);
        setCell(corner);
        Restore(*_buildingData, saved);
        return;
    }
    if (_growData) {
        // Both numbers are read before the plant is touched, so a line without a time throws and
        // leaves it as it was.
        const int state = ReadInt(parameters, kState);
        _growData->seedTime = ReadInt(parameters, kTime);
        _growData->setState(state);
        _growData->ShowStage();
    }
    setCell(corner);
}

std::string GameFieldObject::serializeParams() const {
    // Cell 3, 5 in state 2 gives a text that begins 3|5|2. The item field that comes first in a
    // parsed line is not written here.
    const auto timed = [this](int state, double time) {
        return fmt::format("{}|{}|{}|{}", isoX(), isoY(), state, NumberToString(time));
    };
    if (_buildingData) {
        return timed(_buildingData->state(), _buildingData->buildingTime);
    }
    return _growData ? timed(_growData->state(), _growData->seedTime) : fmt::format("{}|{}", isoX(), isoY());
}

} // namespace brumvale
