/*
 * Decides which catalogue items a shop tab lists, in what order they stand, and what the info
 * panel says of each. IsListed filters the catalogue by tab, limit and parent or child, and the
 * list functions build on it. LibraryItemsComparer turns an item into a tuple whose fields are
 * compared from left to right. ShopItemFacts collects its lines once, in its constructor, from
 * whichever data blocks the item has.
 */
#include "shop/window/shop_listing.h"

#include "content/catalogue/building_data.h"
#include "content/catalogue/car_data.h"
#include "content/catalogue/grow_data.h"
#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/catalogue/recipes.h"
#include "content/catalogue/shop_data.h"
#include "content/catalogue/use_data.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"

#include <algorithm>
#include <tuple>

namespace brumvale {
namespace {

// A limit of 0 or less means that there is no limit.
bool IsAtLimit(const LibraryItem& item, const GameController& game) {
    return item.limit() > 0 && game.getResourceValueTotalWithChilds(item.id, false) >= item.limit();
}

// A position of 0 means that the item is not in this tab. Items linked as parent and child take
// turns: one with a child drops out when it reaches its limit, and a child appears once at least
// one of its parent stands on the field. The last of such a chain stays listed at its limit, even
// with no parent on the field, but its parent must still be in the library.
bool IsListed(const LibraryItem& item, std::string_view tabName, const GameController& game) {
    if (!item.shopData || item.shopData->hidden() || item.shopData->positionInsideTab(tabName) == 0) {
        return false;
    }
    const bool atLimit = IsAtLimit(item, game);
    if (atLimit && !item.child_id.value_or("").empty()) {
        return false;
    }
    if (item.parent_id.value_or("").empty()) {
        return true;
    }
    const LibraryItemPtr parent = Library::instance().getItemById(item.parent_id);
    return parent && (atLimit || game.getResourceValueOnField(parent->id) >= 1);
}

/// As in a dictionary: without regard to case, and with the underscore before digits and letters.
std::string AlphabeticalKey(std::string_view id) {
    // The underscore has a higher character code than the digits and the space a lower one. So
    // "house_b" comes before "house2", which plain comparison would put first.
    return StringUtils::Replace(StringUtils::ToLower(id), "_", " ");
}

} // namespace

LibraryItemsComparer::Rank LibraryItemsComparer::RankOf(const LibraryItem& item) const {
    const LibraryItemShopData& shop = *item.shopData;
    // False sorts before true, so each flag names what goes to the back: at the limit, then locked
    // by level, then no longer new. At time 1000 an item with newTill 1500 yields false and
    // precedes one with 900. The position in the tab and the name settle the rest. The item must
    // have shop data.
    return {IsAtLimit(item, _game), shop.minLevel > _game.playerSelf().level, shop.newTill <= _time,
            shop.positionInsideTab(_tabName), AlphabeticalKey(item.id)};
}

int LibraryItemsComparer::Compare(const LibraryItemPtr& a, const LibraryItemPtr& b) const {
    if (!a || !b) {
        return 0;
    }
    const auto order = RankOf(*a) <=> RankOf(*b);
    // The analyser reads the literal 0 that an ordering is compared with as a null pointer.
    return (order > 0) - (order < 0); // NOLINT(modernize-use-nullptr)
}

void LibraryItemsComparer::Sort(LibraryItemList& items) const {
    // A null item is equal to every other, which no ranking can say.
    if (std::ranges::find(items, nullptr) != items.end()) {
        std::ranges::stable_sort(items, *this);
        return;
    }
    // RankOf asks the game for holdings and builds a string, so each rank is computed once and
    // kept beside its item while sorting.
    std::vector<std::pair<Rank, LibraryItemPtr>> ranked;
    ranked.reserve(items.size());
    for (LibraryItemPtr& item : items) {
        // std::move is a mere cast here; the pointer is taken when the pair is constructed, after
        // RankOf has read the item, whichever argument is evaluated first.
        ranked.emplace_back(RankOf(*item), std::move(item));
    }
    // Sorting by the rank alone keeps the pointers out of the comparison, so items of equal rank
    // stay in the order they came in.
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, LibraryItemPtr>::first);
    std::ranges::transform(ranked, items.begin(), [](auto& entry) { return std::move(entry.second); });
}

LibraryItemList GetItemsFromLibrary(std::string_view tabName, const GameController& game) {
    LibraryItemList items;
    std::ranges::copy_if(Library::instance().items(), std::back_inserter(items),
                         [&](const LibraryItemPtr& item) { return IsListed(*item, tabName, game); });
    return items;
}

std::vector<InventoryItem*> GetWarehouseItems(const GameController& game) {
    // The erasing below shortens this local list; the player's inventory keeps its entries.
    std::vector<InventoryItem*> entries = game.playerSelf().inventory.Items();
    std::erase_if(entries, [](const InventoryItem* entry) {
        const LibraryItemPtr item = Library::instance().getItemById(entry->libraryItemId);
        // A negative capacity is space that the item takes up; one that adds space or has no
        // effect on it is left out.
        const bool stored = item && item->modifierData && item->modifierData->warehouse2Capacity < 0;
        return !stored || entry->hidden || entry->qty() == 0;
    });
    return entries;
}

LibraryItemPtr FirstVehicleForGarage(int garageType, const GameController& game) {
    LibraryItemPtr first;
    for (const LibraryItemPtr& item : GetItemsFromLibrary("transport", game)) {
        const bool fits = item->carData && item->garageType() == garageType &&
                          game.getResourceValueTotal(item->id) < item->limit();
        // IsListed has already made sure of the shop data. The strict comparison keeps the first
        // in catalogue order when two vehicles need the same level.
        if (fits && (!first || item->shopData->minLevel < first->shopData->minLevel)) {
            first = item;
        }
    }
    return first;
}

ShopItemFacts::ShopItemFacts(const LibraryItem& item)
    : produceTitle(VantrelTexts::TXT_TOOLTIP_SHOP_PRODUCES) {
    // The order of the blocks matters for the title: ShowYield and the cargo block each overwrite
    // it, so the last one that applies wins. The lines themselves add up, so an item with several
    // blocks lists them all.
    const LibraryItemBuildingData* building = item.buildingData.get();
    if (item.useData) {
        for (const PriceVO& slot : item.useData->slots) {
            produced.push_back({slot.item, "x" + std::to_string(slot.cnt)});
        }
    }
    if (building) {
        for (const PriceVO& material : building->finishItems) {
            required.push_back({material.item, std::to_string(material.cnt)});
        }
    }
    if (item.modifierData) {
        ShowModifiers(item);
    }
    if (building && building->buildingType == BuildingType::GENERATOR) {
        ShowYield(building->bonus, building->generationTime);
    } else if (building && building->buildingType == BuildingType::PRODUCTION) {
        ShowProducts(*building);
    }
    if (item.growData && !item.growData->bonus.empty()) {
        ShowYield(item.growData->bonus, static_cast<int>(item.growData->growTime));
    }
    if (item.carData && !item.carData->availableCargo.empty()) {
        // The title changes as soon as the cargo list has entries, even if each of them is then
        // skipped as disabled or nameless.
        produceTitle = VantrelTexts::TXT_TOOLTIP_SHOP_CARGOS;
        for (const CargoVO& cargo : item.carData->availableCargo) {
            if (!cargo.disabled() && !cargo.id.empty()) {
                produced.push_back({cargo.id, {}});
            }
        }
    }
}

void ShopItemFacts::ShowModifiers(const LibraryItem& item) {
    struct Effect {
        const char* resourceId;
        int value;
        bool showsNeed;
    };
    const LibraryItemModifierData& modifiers = *item.modifierData;
    const bool isBuilding = item.buildingData != nullptr;
    // A positive value is listed as produced, a negative one as required with its sign dropped,
    // and 0 not at all. The flag hides needs by kind of item: electricity of -20 reads "20" under
    // the requirements of something that is no building, while a building shows no line for it.
    for (const Effect& effect : {Effect{"item_people", modifiers.population, !isBuilding && !item.growData},
                                 {"item_energy", modifiers.electricity, !isBuilding},
                                 {"virtual_item_capacity", modifiers.capacity, !item.carData},
                                 {"virtual_item_warehouse_space", modifiers.warehouseCapacity, true},
                                 {"virtual_item_government", modifiers.government, !isBuilding},
                                 {"virtual_item_commerce", modifiers.commerce, !isBuilding}}) {
        if (effect.value > 0) {
            produced.push_back({effect.resourceId, std::to_string(effect.value)});
        } else if (effect.value < 0 && effect.showsNeed) {
            required.push_back({effect.resourceId, std::to_string(-effect.value)});
        }
    }
}

void ShopItemFacts::ShowYield(const PriceList& bonus, int seconds) {
    produceTitle = VantrelTexts::TXT_TOOLTIP_SHOP_GIVES;
    for (const PriceVO& reward : bonus) {
        // The time is repeated above each reward's count, since they all arrive after the same
        // wait.
        produced.push_back(
            {reward.item, fmt::format("{}\n{}", Utils::secondsLeftToHuman2(seconds), reward.cnt)});
    }
}

void ShopItemFacts::ShowProducts(const LibraryItemBuildingData& building) {
    std::vector<std::string> seen;
    for (const RecipeVOPtr& recipe : building.recipes) {
        if (!recipe || recipe->disabled()) {
            continue;
        }
        for (const PriceVO& product : recipe->Products()) {
            // Several recipes may make the same product, which is listed once. The text stays
            // empty, because the amount can differ between recipes.
            if (std::ranges::find(seen, product.item) == seen.end()) {
                seen.push_back(product.item);
                produced.push_back({product.item, {}});
            }
        }
    }
}

} // namespace brumvale
