/*
 * Finds the warehouse on the field through its catalogue item, and tells whether it can be
 * upgraded. A missing catalogue item is logged, while one that is not on the field just gives
 * null.
 */
#include "field/object/warehouse.h"

#include "content/catalogue/library.h"
#include "content/rules/collections_utils.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"

namespace brumvale {

GameFieldObjectPtr FindWarehouse() {
    const LibraryItemPtr item = Library::instance().Warehouse();
    if (!item) {
        engine::LogError("Warehouse not found");
        return nullptr;
    }
    GameFieldObject* warehouse = CollectionsUtils::GetFirstGameFieldObject(item);
    return warehouse ? warehouse->Shared() : nullptr;
}

bool CanUpgradeWarehouse(const GameFieldObjectPtr& warehouse) {
    // An absent child_id and an empty one both mean the last level.
    return warehouse && !warehouse->libraryItem()->child_id.value_or("").empty() &&
           warehouse->buildingData() && warehouse->buildingData()->state() == BuildingState::OPENED;
}

} // namespace brumvale
