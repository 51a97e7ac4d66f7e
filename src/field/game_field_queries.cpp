/*
 * Answers questions about the objects on the field: by catalogue item, by building type or state,
 * by product and by neighbourhood. The list queries filter either the field's own building list or
 * the objects linked to catalogue items, while the neighbour queries probe the mask at four cells.
 * Some lists come back reversed, so the first entry is not the same end of the source everywhere.
 */
#include "content/catalogue/library.h"
#include "field/extensions/building_data.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/util/collections_utils.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

namespace brumvale {
namespace {

using ChainLink = std::optional<std::string> LibraryItem::*;

bool ChainReaches(const LibraryItem& item, ChainLink link, std::string_view id) {
    const Library& library = item.Catalogue();
    // Starts at the item's neighbour in the chain, so the item's own id is not compared;
    // GetObjectByLibraryItem does that separately. The walk ends when a lookup finds no item, so a
    // chain that loops without meeting the id would never end.
    for (auto level = library.getItemById(item.*link); level; level = library.getItemById((*level).*link)) {
        if (level->id == id) {
            return true;
        }
    }
    return false;
}

template <class Test>
GameFieldObjects Those(const GameFieldObjects& objects, Test test) {
    GameFieldObjects chosen;
    // Requiring building data before the test lets the tests dereference it, as
    // GetAllActiveBuildings does. The order of the source list is kept.
    std::ranges::copy_if(objects, std::back_inserter(chosen),
                         [&](const GameFieldObjectPtr& obj) { return obj->buildingData() && test(*obj); });
    return chosen;
}

/// The first object that passes at one step from the cell toward -x, +x, -y and +y.
template <class Test>
GameFieldObjectPtr FirstNeighbour(const GameFieldMask& mask, Cell cell, Cell step, Test test) {
    // The step is the full size, so an aligned neighbour of the same size is met at its corner
    // cell. A 3 by 2 building at (10, 4) probes (7, 4), (13, 4), (10, 2) and (10, 6), and no other
    // cell.
    for (const Cell offset : {Cell{-step.x, 0}, Cell{step.x, 0}, Cell{0, -step.y}, Cell{0, step.y}}) {
        if (GameFieldObjectPtr found = mask.GetObjectAt(cell + offset); found && test(*found)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameFieldObjectPtr GameField::GetObjectByLibraryItem(std::string_view libraryItemId, bool otherLvls) const {
    std::unordered_set<const LibraryItem*> examined;
    for (const GameFieldObjectPtr& obj : _objects) {
        const LibraryItem& item = *obj->libraryItem();
        // The outcome depends on the item alone, so further objects of an item that has already
        // failed can be skipped without walking its chains again.
        if (!examined.insert(&item).second) {
            continue;
        }
        // With otherLvls an exact match has no priority. If an object of a lower level comes first
        // in the list and its child chain reaches the id, that object is returned even when an
        // exact match follows.
        if (item.id == libraryItemId ||
            (otherLvls && (ChainReaches(item, &LibraryItem::parent_id, libraryItemId) ||
                           ChainReaches(item, &LibraryItem::child_id, libraryItemId)))) {
            return obj;
        }
    }
    return nullptr;
}

GameFieldObjects GameField::getBuildingObjectsByTypes(const std::vector<int>& buildingTypes) const {
    GameFieldObjects buildings;
    for (const LibraryItemPtr& item : Library::instance().buildings()) {
        if (CollectionsUtils::Contains(buildingTypes, item->buildingData->buildingType)) {
            for (GameFieldObject* building : item->linkedObjects<GameFieldObject>()) {
                // The links are raw pointers; Shared turns each into an owning one, so the result
                // keeps its buildings alive.
                buildings.push_back(building->Shared());
            }
        }
    }
    // The last linked object of the last matching catalogue item comes first.
    std::ranges::reverse(buildings);
    return buildings;
}

GameFieldObjects GameField::getBuildingObjectsByType(int buildingType) const {
    return getBuildingObjectsByTypes({buildingType});
}

GameFieldObjects GameField::getBuildingsProduced(std::string_view libraryItemId) const {
    GameFieldObjects producers;
    for (const GameFieldObjectPtr& building : _buildings) {
        // The data must be tested before IsFactory is called on it, since the building list may
        // hold objects without any.
        if (!building->buildingData() || !building->buildingData()->IsFactory()) {
            continue;
        }
        for (const RecipeVOPtr& recipe : building->libraryItem()->buildingData->recipes) {
            if (recipe && recipe->hasProduct(libraryItemId)) {
                producers.push_back(building);
            }
        }
    }
    return producers;
}

GameFieldObjects GameField::getAllGarageBuildings() const {
    return Those(_buildings, [](const GameFieldObject& obj) { return obj.libraryItem()->isGarage(); });
}

GameFieldObjects GameField::GetAllElectricityBuildings() const {
    GameFieldObjects producers = Those(_buildings, [](const GameFieldObject& obj) {
        const auto& modifier = obj.libraryItem()->modifierData;
        // Items without a modifier, or with zero or negative electricity, are left out.
        return modifier && modifier->electricity > 0;
    });
    std::ranges::reverse(producers);
    return producers;
}

GameFieldObjects GameField::GetAllActiveBuildings() const {
    return Those(_buildings, [](const GameFieldObject& obj) {
        return obj.buildingData()->state() == BuildingState::PRODUCTION;
    });
}

GameFieldObjectPtr GameField::FindNeighbourCellPlant(Cell3 pt) const {
    // The height level of the point is dropped, as the mask has only x and y. The step is one
    // piece, not the size of whatever stands there.
    return FirstNeighbour(_mask, {pt.x, pt.y}, {FieldItems::kPieceSize, FieldItems::kPieceSize},
                          [](const GameFieldObject& obj) { return obj.growData() != nullptr; });
}

GameFieldObjectPtr GameField::FindNeighbourBuilding(const GameFieldObjectPtr& building) const {
    return FirstNeighbour(_mask, building->cell(), building->footprint().size,
                          [](const GameFieldObject& obj) { return obj.buildingData() != nullptr; });
}

std::shared_ptr<ISafeTarget> GameField::GetSafeTarget() {
    // Tested before the draw, which needs at least one building to choose from.
    if (_buildings.empty()) {
        return nullptr;
    }
    GameFieldObjectPtr drawn = CollectionsUtils::Random(_buildings);
    // One draw, not a search: null can come back even though another building has finished its
    // production.
    const bool complete =
        drawn->buildingData() && drawn->buildingData()->state() == BuildingState::PRODUCTION_COMPLETE;
    return complete ? drawn : nullptr;
}

} // namespace brumvale
