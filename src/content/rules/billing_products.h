#pragma once

// What each product of the store gives. The game and its server both read this table and these rules, so
// that a purchase is shown, confirmed and credited alike on both sides.

#include "content/records/price_vo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// The game's table of store products: 32 rows, in a fixed order.
struct BillingConfig {
    struct Entry {
        /// The product's id in the store.
        std::string BundleId;
        /// "item_money", "item_coin", or "{safe}" for whatever the safe holds, paid out as money.
        std::string ResourceId;
        int BaseValue = 0;
        /// The percentage of `BaseValue` that is always added.
        int ConstantDiscount = 0;
        int Coupons = 0;
        /// Catalogue items given on top, in the order they are shown; none for most rows.
        std::optional<PriceList> AdditionalItems;
        /// Set on the two largest bundles; nothing reads it, since the store alone decides what it sells.
        bool AppStoreDisabled = false;
    };

    /// Fills `Products` with the table's rows.
    BillingConfig();

    /// The first row with this store id (exact comparison), or none.
    const Entry* Find(std::string_view bundleId) const;

    std::vector<Entry> Products;
};

namespace rules {

/// The amount of the row's resource that one purchase credits: `BaseValue` with `ConstantDiscount` percent
/// added, then `discount` percent of that, times `multiplier`. The row's extra items and coupons come on top.
/// For "{safe}" the caller passes the safe's content as the row's `BaseValue`.
int PurchaseCredit(const BillingConfig::Entry& entry, int discount, int multiplier);

/// The amount that the bank shows on the row's card. Reckoned in float, each percentage truncated, apart from
/// the crediting: `BaseValue` with `ConstantDiscount` percent, then `discount` percent of that, doubled on
/// the first payment.
int ShownPurchaseAmount(const BillingConfig::Entry& entry, int discount, bool firstPayment);

} // namespace rules
} // namespace brumvale
