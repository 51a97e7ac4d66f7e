/*
 * Collects unfinished buildings as weak references and adds up their finish items against the
 * inventory. Adding one restarts a countdown that the caller runs down through IsUpdateRequired(),
 * so several additions in a row lead to one refresh. GetRequiredItems() builds on
 * GetTotalRequiredItems(), and both work afresh from the list at each call.
 */
#include "missions/manager/finish_building_helper.h"

#include "content/player/inventory.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"

#include <algorithm>

namespace brumvale {

namespace {

constexpr int kTicksBeforeRefresh = 240;

} // namespace

bool FinishBuildingHelper::IsBuildingFinishRequired(const GameFieldObject& fieldObject) {
    return fieldObject.buildingData() && fieldObject.buildingData()->isFinishRequired();
}

void FinishBuildingHelper::AddBuildig(const GameFieldObjectPtr& fieldObject) {
    if (fieldObject && IsBuildingFinishRequired(*fieldObject)) {
        _buildings.push_back(fieldObject);
        _countDown = kTicksBeforeRefresh;
    }
}

void FinishBuildingHelper::RemoveBuilding(const GameFieldObjectPtr& fieldObject) {
    const auto found =
        std::ranges::find(_buildings, fieldObject, [](const auto& building) { return building.lock(); });
    if (found != _buildings.end()) {
        _buildings.erase(found);
    }
}

// With the count at 240, the 240th call returns true. The test for a positive count comes first,
// so later calls stay false and the count never drops below 0.
bool FinishBuildingHelper::IsUpdateRequired() {
    return _countDown > 0 && --_countDown == 0;
}

FinishBuildingHelper::ItemCounts FinishBuildingHelper::GetTotalRequiredItems() const {
    ItemCounts total;
    for (const auto& listed : _buildings) {
        const GameFieldObjectPtr building = listed.lock();
        // The list does not own its buildings, so one that is gone is passed over.
        if (!building || !building->buildingData()) {
            continue;
        }
        for (const PriceVO& price : building->buildingData()->GetItemsForFinishBuilding()) {
            total[price.item] += price.cnt;
        }
    }
    return total;
}

FinishBuildingHelper::ItemCounts FinishBuildingHelper::GetRequiredItems() const {
    ItemCounts missing;
    for (const auto& [itemId, needed] : GetTotalRequiredItems()) {
        const std::int64_t held = _inventory.getItemQty(itemId);
        // Needing 5 and holding 3 leaves 2; an item held in full gets no entry.
        if (held < needed) {
            missing[itemId] = needed - held;
        }
    }
    return missing;
}

} // namespace brumvale
