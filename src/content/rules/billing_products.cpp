/*
 * Builds the store table in code and works out what a purchase gives. A product is looked up by
 * its store id with Find, and its row is then passed to PurchaseCredit for the amount to credit or
 * to ShownPurchaseAmount for the amount on the card. The two reckon separately, one in whole
 * numbers and one in float, so a change to how percentages apply has to be made in both.
 */
#include "content/rules/billing_products.h"

#include <algorithm>

namespace brumvale {
namespace {

constexpr const char* kMoney = "item_money";
constexpr const char* kCoins = "item_coin";
constexpr const char* kSafe = "{safe}";

/// The extra items of the bundles, by rank; each row that uses one gets its own copy.
PriceList BundleItems(int list) {
    // Money and coin bundles of the same rank share a list, so an edit here changes both.
    switch (list) {
    case 1:
        return {{"item_bulb_fertilizer", 10}, {"item_boost_guests_x2", 1}, {"item_boost_reputation_x2", 1}};
    case 2:
        return {{"item_oil_barrels", 1}, {"item_boost_vehicles_x2", 1}, {"item_boost_reputation_x2", 2}};
    case 3:
        return {
            {"item_oil_barrels", 3}, {"item_boost_profit_x2_30min", 2}, {"item_boost_guests_automatic", 1}};
    case 4:
        return {{"item_oil_barrels", 6}, {"item_boost_production_x2", 3}, {"item_boost_profit_x2_30min", 3}};
    case 5:
        return {{"item_oil_barrels", 12}, {"item_boost_profit_x2", 4}, {"item_boost_vehicles_x2", 6}};
    case 6:
        return {{"item_oil_barrels", 25}, {"item_boost_profit_x2", 8}, {"item_boost_production_x2", 10}};
    // Reached by list 7, the first purchase bundle. List 0 does not get here, since Row takes it
    // to mean no extra items, but any other unlisted number would receive these.
    default:
        return {{"item_oil_barrels", 25}, {"item_bulb_fertilizer", 8}};
    }
}

// The amount, the percentage and the list number are all plain ints, so swapping two of them in a
// row still compiles.
BillingConfig::Entry Row(const char* bundleId, const char* resourceId, int baseValue, int constantDiscount,
                         int itemList = 0, bool appStoreDisabled = false) {
    return {.BundleId = bundleId,
            .ResourceId = resourceId,
            .BaseValue = baseValue,
            .ConstantDiscount = constantDiscount,
            .Coupons = 0,
            .AdditionalItems = itemList ? std::optional(BundleItems(itemList)) : std::nullopt,
            .AppStoreDisabled = appStoreDisabled};
}

} // namespace

BillingConfig::BillingConfig()
    : Products{
          Row("money_20", kMoney, 20, 0), Row("money_50", kMoney, 50, 0), Row("money_100", kMoney, 100, 10),
          Row("money_200", kMoney, 200, 20), Row("money_500", kMoney, 500, 30),
          Row("money_1000", kMoney, 1000, 30), Row("coins_1000", kCoins, 1000, 0),
          Row("coins_2500", kCoins, 2500, 0), Row("coins_5000", kCoins, 5000, 10),
          Row("coins_10000", kCoins, 10000, 20), Row("coins_25000", kCoins, 25000, 30),
          Row("coins_50000", kCoins, 50000, 30), Row("money_20_bundle", kMoney, 20, 0, 1),
          Row("money_50_bundle", kMoney, 50, 0, 2), Row("money_100_bundle", kMoney, 100, 10, 3),
          Row("money_200_bundle", kMoney, 200, 20, 4), Row("money_500_bundle", kMoney, 500, 30, 5),
          Row("money_1000_bundle", kMoney, 1000, 40, 6, true), Row("coins_1000_bundle", kCoins, 1000, 0, 1),
          Row("coins_2500_bundle", kCoins, 2500, 0, 2), Row("coins_5000_bundle", kCoins, 5000, 10, 3),
          Row("coins_10000_bundle", kCoins, 10000, 20, 4), Row("coins_25000_bundle", kCoins, 25000, 30, 5),
          // Not 40 like the money bundle of its rank.
          Row("coins_50000_bundle", kCoins, 50000, 80, 6, true), Row("offer_35", kMoney, 35, 0),
          Row("offer_80", kMoney, 80, 0), Row("offer_180", kMoney, 180, 0), Row("offer_400", kMoney, 400, 0),
          Row("offer_1100", kMoney, 1100, 0), Row("offer_2300", kMoney, 2300, 0), Row("safe_1", kSafe, 0, 0),
          Row("first_buy_bundle", kMoney, 100, 0, 7)} {}

const BillingConfig::Entry* BillingConfig::Find(std::string_view bundleId) const {
    // Each store id occurs once in the table; a second row with the same id would never be found.
    // The pointer leads into Products and is valid only while that vector is neither changed nor
    // destroyed.
    const auto row = std::ranges::find(Products, bundleId, &Entry::BundleId);
    return row == Products.end() ? nullptr : &*row;
}

namespace rules {

// With base 100, constant 10, discount 25 and multiplier 2: 100 + 10 = 110, then 110 * 25 / 100 =
// 27 after truncation, so 137, and 274 in all. The safe's row has a base of 0 and yields 0 until
// the caller puts in the content.
int PurchaseCredit(const BillingConfig::Entry& entry, int discount, int multiplier) {
    // In whole numbers, each percentage truncated, as the server has always credited.
    const int base = entry.BaseValue;
    // Multiplying before dividing keeps the fraction until the end. The largest row, 50000 at 80
    // percent, reaches 4,000,000 on the way, well within an int.
    const int withConstant = base + base * entry.ConstantDiscount / 100;
    return (withConstant + withConstant * discount / 100) * multiplier;
}

int ShownPurchaseAmount(const BillingConfig::Entry& entry, int discount, bool firstPayment) {
    const auto base = static_cast<float>(entry.BaseValue);
    // The order of the float operations settles how they round, so rearranging them could move the
    // shown amount by one.
    const auto withConstant =
        static_cast<int>(base / 100 * static_cast<float>(entry.ConstantDiscount) + base);
    const int total = withConstant +
                      static_cast<int>(static_cast<float>(withConstant) / 100 * static_cast<float>(discount));
    // Doubled after truncation, as the multiplier is in PurchaseCredit: 137 becomes 274, where
    // doubling 137.5 first would show 275.
    return firstPayment ? total * 2 : total;
}

} // namespace rules
} // namespace brumvale
