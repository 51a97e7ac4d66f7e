/*
 * Keeps account of the goods that a building needs for its finish or refill, and opens it once
 * they are paid. The state decides the list of finish items; deliveries are subtracted from that
 * list, and the rest is checked against the player's stock or taken from it. Payment therefore has
 * to happen while the building is still in a state that asks for a finish.
 */
#include "content/catalogue/library.h"
#include "content/rules/collections_utils.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/field_links.h"
#include "field/grow_manager.h"
#include "fieldview/effects/effects_manager.h"
#include "foundation/core/game.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/string_utils.h"

#include <algorithm>
#include <utility>

namespace brumvale {
namespace {

// An empty list always passes, and without an economy the stock counts as 0. `cmp_greater_equal`
// compares by value, where a plain comparison could turn a negative stock into a huge unsigned
// one.
bool PlayerHolds(const PriceList& prices) {
    const auto economy = FieldLinks::Get().economy;
    return std::ranges::all_of(prices, [&](const PriceVO& price) {
        return std::cmp_greater_equal(economy ? economy->getResourceValue(price.item) : 0, price.cnt);
    });
}

} // namespace

PriceList GameFieldObjectBuildingData::GetItemsForFinishBuilding() const {
    if (_state == BuildingState::READY_FOR_OPENING) {
        return Definition().finishItems;
    }
    // An upgrade is paid by the list of the level it leads to, so a next level must exist in this
    // state.
    if (_state == BuildingState::READY_FOR_OPENING_AFTER_UPGRADE) {
        return NextLevel()->buildingData->finishItems;
    }
    return {};
}

void GameFieldObjectBuildingData::AddDeliveredItems(const PriceList& items) {
    _deliveredItems = CollectionsUtils::Combine(_deliveredItems, items);
}

void GameFieldObjectBuildingData::ClearDeliveredItems() {
    _deliveredItems.clear();
    _recipeIds.clear();
}

// Reads the first match only, so the count is complete just while `_deliveredItems` holds one
// entry per item.
std::uint32_t GameFieldObjectBuildingData::GetDeliveredItemCount(std::string_view itemId) const {
    const auto found = std::ranges::find(_deliveredItems, itemId, &PriceVO::item);
    return found == _deliveredItems.end() ? 0 : found->cnt;
}

PriceList GameFieldObjectBuildingData::GetFinishItemsWithoutDelivered(bool filterNulls) const {
    PriceList missing;
    for (PriceVO price : GetItemsForFinishBuilding()) {
        // The minimum keeps the unsigned count from wrapping: 5 needed and 2 delivered leave 3, 5
        // needed and 7 delivered leave 0.
        price.cnt -= std::min(price.cnt, GetDeliveredItemCount(price.item));
        if (price.cnt > 0 || !filterNulls) {
            missing.push_back(std::move(price));
        }
    }
    return missing;
}

// When deliveries cover everything the filtered list is empty, and PlayerHolds accepts that.
bool GameFieldObjectBuildingData::CanFinishNow() const {
    return isFinishRequired() && PlayerHolds(GetFinishItemsWithoutDelivered(true));
}

void GameFieldObjectBuildingData::withdrawItemsForFinishBuilding() {
    if (!isFinishRequired()) {
        engine::LogError("Finish not required");
    } else if (const auto economy = FieldLinks::Get().economy) {
        for (const PriceVO& price : GetFinishItemsWithoutDelivered(false)) {
            // The cast comes before the minus, as negating the unsigned count would wrap.
            economy->modifyResourceValue(price.item, -static_cast<int>(price.cnt));
        }
    }
}

void GameFieldObjectBuildingData::openBuilding() {
    // Keeps this extension alive to the end of the call, whatever the calls below let go of.
    const auto self = shared_from_this();
    const GameFieldObjectPtr building = gameFieldObject();
    if (!building || _state != BuildingState::READY_FOR_OPENING) {
        return;
    }
    // Must precede EnterAndShow: once the state is OPENED the list of finish items is empty and
    // nothing would be taken.
    if (isFinishRequired()) {
        withdrawItemsForFinishBuilding();
    }
    buildingTime = Game::Facade::GetTimeManager()->UnixTimeRound();
    EnterAndShow(BuildingState::OPENED);
    if (const auto gameplay = FieldLinks::Get().gameplay) {
        gameplay->onBuildingComplete(building);
    }
    EffectsManager::OnFinishBuilding(building);
    GrowManager::instance().registerBuilding(building);
}

bool GameFieldObjectBuildingData::CanRefillNow() const {
    return _state == BuildingState::REFILL_REQUIRED && Definition().Refillable() &&
           PlayerHolds(Definition().RefillPrice);
}

std::optional<std::string> GameFieldObjectBuildingData::recipeTooltipText() const {
    std::vector<std::string> lines;
    for (const PriceVO& product : _recipe ? _recipe->Products() : PriceList{}) {
        if (const LibraryItemPtr item = _item->Catalogue().getItemById(product.item)) {
            // Three of an item give its title and "x3", a single one just the title.
            lines.push_back(product.cnt > 1 ? fmt::format("{} x{}", item->title, product.cnt) : item->title);
        }
    }
    const std::string text = StringUtils::Join(lines, " , \n");
    return text.empty() ? std::nullopt : std::optional(text);
}

bool GameFieldObjectBuildingData::haveEnabledRecipes() const {
    return std::ranges::any_of(Definition().recipes,
                               [](const RecipeVOPtr& recipe) { return recipe && !recipe->disabled(); });
}

} // namespace brumvale
