#pragma once

#include "content/rules/billing_products.h"

#include <string>

namespace brumvale {

/// A product of the store, joined with its row of the game's product table.
class IBillingProduct {
public:
    virtual ~IBillingProduct() = default;

    /// The product's id in the store, which is the row's `BundleId`.
    virtual std::string Id() const = 0;
    /// Its id inside the concrete store.
    virtual std::string StoreSpecificId() const = 0;
    /// In the player's currency.
    virtual float LocalizedPrice() const = 0;
    /// The store's own formatted price; no window shows it.
    virtual std::string LocalizedPriceString() const = 0;
    virtual std::string IsoCurrencyCode() const = 0;
    /// A copy of the joined row.
    virtual BillingConfig::Entry ProductConfig() const = 0;
    /// The price as buy buttons show it.
    virtual std::string UserFriendlyText() const = 0;
};

/// The product as a back end builds it.
class BillingProduct : public IBillingProduct {
public:
    std::string Id() const override { return _id; }
    std::string StoreSpecificId() const override { return _storeSpecificId; }
    float LocalizedPrice() const override { return _localizedPrice; }
    std::string LocalizedPriceString() const override { return _localizedPriceString; }
    std::string IsoCurrencyCode() const override { return _isoCurrencyCode; }
    BillingConfig::Entry ProductConfig() const override { return _productConfig; }
    /// The price as a number, after the currency code and a blank when there is a code.
    std::string UserFriendlyText() const override;

    void SetId(std::string id) { _id = std::move(id); }
    void SetStoreSpecificId(std::string id) { _storeSpecificId = std::move(id); }
    void SetLocalizedPrice(float price) { _localizedPrice = price; }
    void SetLocalizedPriceString(std::string text) { _localizedPriceString = std::move(text); }
    void SetIsoCurrencyCode(std::string code) { _isoCurrencyCode = std::move(code); }
    void SetProductConfig(BillingConfig::Entry entry) { _productConfig = std::move(entry); }

private:
    std::string _id;
    std::string _storeSpecificId;
    float _localizedPrice = 0;
    std::string _localizedPriceString;
    std::string _isoCurrencyCode;
    BillingConfig::Entry _productConfig;
};

} // namespace brumvale
