#pragma once

#include "content/records/price_vo.h"

#include <string>

namespace brumvale {

/// What the game gives for each product of the store.
struct BillingConfig {
    struct Entry {
        /// The product's id in the store.
        std::string BundleId;
        /// "item_money", "item_coin", or "{safe}" for whatever the safe holds.
        std::string ResourceId;
        int BaseValue = 0;
        /// The percentage that is always added.
        int ConstantDiscount = 0;
        int Coupons = 0;
        PriceList AdditionalItems;
        bool AppStoreDisabled = false;
    };
};

/// A product of the store, joined with what the game gives for it.
class IBillingProduct {
public:
    virtual ~IBillingProduct() = default;

    virtual std::string Id() const = 0;
    /// In the player's currency.
    virtual float LocalizedPrice() const = 0;
    virtual std::string IsoCurrencyCode() const = 0;
    virtual BillingConfig::Entry ProductConfig() const = 0;
    /// The price as buttons show it.
    virtual std::string UserFriendlyText() const = 0;
};

} // namespace brumvale
