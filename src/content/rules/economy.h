#pragma once

// What operations cost and yield. Packets carry intent rather than amounts, so client and server both call
// these.

#include "content/records/value_records.h"

#include <functional>
#include <string_view>
#include <vector>

namespace brumvale::rules {

/// Discount periods of the server group "fb" are given on a clock that runs this far behind the game's.
inline constexpr int kFbClockLagSeconds = 39600;

/// One entry of the profile's "discounts" list, as the server words it.
struct DiscountOffer {
    std::string id;
    /// "money", "coins", "extensions" or "items".
    std::string target;
    /// A percentage or, for "items", pairs of item id and discounted price joined by ",".
    std::string data;
    int start = 0;
    int finish = 0;
    int personalDuration = 0;
};

/// Reads "id|start|finish|personal duration|target|data;...". Throws on a malformed entry.
std::vector<DiscountOffer> ParseDiscountOffers(std::string_view text);
/// The discounts that an offer grants; none outside its period. Throws on malformed data.
std::vector<DiscountVO> DiscountsOf(const DiscountOffer& offer, const Library& library, int now);
/// Only a personal discount ends with its period; any other lasts for the game session.
bool IsDiscountOver(const DiscountVO& discount, int now);

uint32_t DiscountedCount(uint32_t count, int percent);
int DiscountedExtensionPrice(int price, int percent);

/// The premium currency it takes to fill the tank by `missing` units; 0 when nothing is missing.
int OilRefillPrice(int missing);

/// What regenerates of the oil that is `missing` from the maximum, `elapsed` seconds after the interval
/// began, at `count` units an interval.
struct OilRegeneration {
    int units = 0;
    /// Those used up: the time beyond them counts towards the next unit, unless the tank is full.
    std::int64_t intervals = 0;
};
OilRegeneration RegeneratedOil(std::int64_t elapsed, int interval, int count, int missing);

PriceList WithCoinsMultiplied(PriceList reward, uint32_t multiplier);
/// What one collection yields. `recipe` is the one that a production building or packaging plant has run.
PriceList BuildingReward(const LibraryItemBuildingData& building, const RecipeVO* recipe,
                         uint32_t coinMultiplier);
/// The share of the last day's earnings that the town's beauty pays, as a ratio, when it is not 0.
inline constexpr double kLeastBeautyRatio = 0.01;
inline constexpr double kGreatestBeautyRatio = 0.3;
inline constexpr int kGreatestBeautyPercent = 30;
uint32_t BeautyBonus(int percent, uint32_t previousEarnings);

/// Turns canisters into barrels and barrels into stacks, as far as they go evenly.
void MergeOilContainers(const Library& library, const std::function<int(std::string_view itemId)>& held,
                        const std::function<void(std::string_view itemId, int delta)>& change);

} // namespace brumvale::rules
