/*
 * Computes discounts, prices and yields without keeping any state: the clock, the catalogue and
 * the amounts held are all passed in. ParseDiscountOffers turns the server's text into offers, and
 * DiscountsOf checks an offer's period and turns it into percentages; DiscountedCount and
 * DiscountedExtensionPrice apply a percentage to an amount. Most amounts pass through float on the
 * way, so the direction of each rounding is part of the rule. MergeOilContainers moves nothing
 * itself but reports each exchange through a callback.
 */
#include "content/rules/economy.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace brumvale::rules {
namespace {

constexpr float kHundredPercent = 100.0f;

// The last value is the time left at `now`, so the result is a snapshot and has to be built with
// the same `now` that the period was checked against.
DiscountVO MakeDiscount(const DiscountOffer& offer, std::string_view item, int percent, int now) {
    return {offer.id,     std::string(item),      percent,           offer.start,
            offer.finish, offer.personalDuration, offer.finish - now};
}

std::vector<DiscountVO> ItemDiscounts(const DiscountOffer& offer, const Library& library, int now) {
    const std::vector<std::string> parts = StringUtils::Split(offer.data, ',');
    std::vector<DiscountVO> discounts;
    // The list alternates item id and discounted price, hence the step of two.
    for (size_t i = 0; i < parts.size(); i += 2) {
        const LibraryItemPtr item = library.getItemById(parts[i]);
        // The test for a missing price partner must come before parts[i + 1] is read below. One
        // bad pair throws, and the discounts already gathered from the offer are lost with it.
        if (!item || !item->shopData || item->shopData->price.empty() || i + 1 == parts.size()) {
            throw std::invalid_argument("No price to discount for \"" + parts[i] + '"');
        }
        const auto base = static_cast<float>(item->shopData->price.front().cnt);
        // A free item would make the divisor below zero. Only this item is skipped; the rest of
        // the offer still counts.
        if (base == 0.0f) {
            engine::LogInfo("Divide discount by zero");
            continue;
        }
        // The server sends a price, but a discount is kept as a percentage of the first listed
        // price. For a base of 200 and a price of 133 this is 67 / 2 = 33.5, floored to 33, so the
        // player is never promised more than the offer gives.
        const int percent =
            TruncateToInt(std::floor((base - ParseFloat(parts[i + 1])) / (base / kHundredPercent)));
        engine::LogInfo("{}", percent);
        discounts.push_back(MakeDiscount(offer, item->id, percent, now));
    }
    return discounts;
}

// A container without an oil slot counts as 0, which MergeOilContainers takes as a reason not to
// convert into or out of it.
uint32_t OilIn(const LibraryItemUseData& container) {
    const auto slot = std::ranges::find(container.slots, GameConstants::RESOURCE_OIL, &PriceVO::item);
    return slot != container.slots.end() ? slot->cnt : 0;
}

} // namespace

std::vector<DiscountOffer> ParseDiscountOffers(std::string_view text) {
    std::vector<DiscountOffer> offers;
    if (text.empty()) {
        return offers;
    }
    for (const std::string& entry : StringUtils::Split(text, ';')) {
        const std::vector<std::string> fields = StringUtils::Split(entry, '|');
        // The text's order differs from the struct's: the three times come before target and data.
        // at() throws std::out_of_range when an entry has fewer than six fields.
        offers.push_back({.id = fields.at(0),
                          .target = fields.at(4),
                          .data = fields.at(5),
                          .start = ParseInt(fields.at(1)),
                          .finish = ParseInt(fields.at(2)),
                          .personalDuration = ParseInt(fields.at(3))});
    }
    return offers;
}

std::vector<DiscountVO> DiscountsOf(const DiscountOffer& offer, const Library& library, int now) {
    // Both ends belong to the period, so an offer still counts at the very second of `finish`.
    if (now < offer.start || offer.finish < now) {
        return {};
    }
    if (offer.target == "items") {
        return ItemDiscounts(offer, library, now);
    }
    constexpr std::pair<std::string_view, StaticId> kTargets[] = {
        {"money", GameConstants::RESOURCE_MONEY},
        {"coins", GameConstants::RESOURCE_COINS},
        {"extensions", GameConstants::RESOURCE_EXTENSION}};
    for (const auto& [target, item] : kTargets) {
        if (offer.target == target) {
            return {MakeDiscount(offer, item, ParseInt(offer.data), now)};
        }
    }
    // A target outside the table grants nothing and is not an error.
    return {};
}

bool IsDiscountOver(const DiscountVO& discount, int now) {
    return discount.personalDuration > 0 && discount.finish <= now;
}

uint32_t DiscountedCount(uint32_t count, int percent) {
    const auto full = static_cast<float>(count);
    // The negative divisor turns the addition into a subtraction: 200 at 25 percent is 200 + (-2 *
    // 25) = 150. A fraction left over is cut off.
    return TruncateToUInt(full + full / -kHundredPercent * static_cast<float>(percent));
}

int DiscountedExtensionPrice(int price, int percent) {
    // Zero and negative percentages leave the price alone, so it can never be raised here.
    if (percent < 1) {
        return price;
    }
    return TruncateToInt(static_cast<float>(price) * (1.0f - static_cast<float>(percent) / kHundredPercent));
}

int OilRefillPrice(int missing) {
    constexpr std::array PriceArray{1, 1, 2, 2, 3, 3, 3, 4, 4, 4,  4,  4,  5,  6,  6,
                                    6, 7, 7, 7, 8, 8, 8, 9, 9, 10, 10, 10, 10, 10, 10};
    constexpr int kListedUnits = PriceArray.size();
    constexpr float kFurtherUnitsPerMoney = 3.0f;
    if (missing <= kListedUnits) {
        // The table is indexed by units missing less one: 5 units cost PriceArray[4], which is 3.
        return missing > 0 ? PriceArray[missing - 1] : 0;
    }
    // Beyond the table, each started group of three units adds one: 31 to 33 units cost 11, and 34
    // cost 12.
    return PriceArray.back() +
           TruncateToInt(std::ceil(static_cast<float>(missing - kListedUnits) / kFurtherUnitsPerMoney));
}

OilRegeneration RegeneratedOil(std::int64_t elapsed, int interval, int count, int missing) {
    // Guards both divisions below against a zero interval or count.
    if (interval <= 0 || count <= 0 || elapsed < interval || missing < 1) {
        return {};
    }
    const auto intervalsToFill =
        TruncateToLong(std::ceil(static_cast<float>(missing) / static_cast<float>(count)));
    // Intervals are capped at what filling the tank takes. With 1000 seconds, an interval of 300,
    // 2 units each and 5 missing, both limits are 3; the 6 units are then cut to 5.
    const std::int64_t intervals = std::min(elapsed / interval, intervalsToFill);
    return {static_cast<int>(std::min<std::int64_t>(intervals * count, missing)), intervals};
}

// Takes the list by value, so the caller's own reward or recipe stays unmultiplied.
PriceList WithCoinsMultiplied(PriceList reward, uint32_t multiplier) {
    for (PriceVO& entry : reward) {
        if (entry.item == GameConstants::RESOURCE_COINS) {
            entry.cnt *= multiplier;
        }
    }
    return reward;
}

PriceList BuildingReward(const LibraryItemBuildingData& building, const RecipeVO* recipe,
                         uint32_t coinMultiplier) {
    if (building.buildingType == BuildingType::GENERATOR) {
        return WithCoinsMultiplied(building.bonus, coinMultiplier);
    }
    const bool produces = building.buildingType == BuildingType::PRODUCTION ||
                          building.buildingType == BuildingType::PACKAGING_PLANT;
    if (!produces || !recipe) {
        return {};
    }
    PriceList reward = WithCoinsMultiplied(recipe->Products(), coinMultiplier);
    // Appended after the multiplication, so the coin multiplier cannot touch it.
    if (recipe->experience) {
        reward.push_back(*recipe->experience);
    }
    return reward;
}

uint32_t BeautyBonus(int percent, uint32_t previousEarnings) {
    // The product is taken in 64 bits because a percentage of large earnings can exceed 32.
    const auto product = static_cast<float>(int64_t{percent} * previousEarnings);
    // At least 1 is paid, even on earnings of 0; 7 percent of 250 is 17.5 and pays 17.
    return std::max(1u, TruncateToUInt(std::floor(product / kHundredPercent)));
}

void MergeOilContainers(const Library& library, const std::function<int(std::string_view itemId)>& held,
                        const std::function<void(std::string_view itemId, int delta)>& change) {
    std::string_view smaller;
    int64_t smallerOil = 0;
    for (const std::string_view id :
         {GameConstants::RESOURCE_OIL_CANISTER, GameConstants::RESOURCE_OIL_BARREL,
          GameConstants::RESOURCE_OIL_BARRELS}) {
        const LibraryItemPtr container = library.getItemById(id);
        if (!container || !container->useData) {
            engine::LogError("fuel_distribution item_{}_has_wrong_usedata", id);
            return;
        }
        const int64_t oil = OilIn(*container->useData);
        // The first container only sets the starting size, as smallerOil is still 0. If a canister
        // held 5 and a barrel 20, 11 canisters would make 55 / 20 = 2 barrels, take away 8
        // canisters and leave 3.
        const int64_t made = smallerOil > 0 && oil > 0 ? held(smaller) * smallerOil / oil : 0;
        if (made > 0) {
            // Reported before the next pass asks `held` again, so a callback that applies changes
            // at once lets new barrels count towards stacks.
            change(smaller, static_cast<int>(-(made * oil / smallerOil)));
            change(id, static_cast<int>(made));
        }
        smaller = id;
        smallerOil = oil;
    }
}

} // namespace brumvale::rules
