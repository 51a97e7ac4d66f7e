#pragma once

#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"

#include <map>
#include <string>
#include <vector>

namespace brumvale {

/// A product of the store for a test, with the row it joins.
class TestBillingProduct : public IBillingProduct {
public:
    TestBillingProduct(BillingConfig::Entry entry, float price, std::string currency = "USD")
        : _entry(std::move(entry)), _price(price), _currency(std::move(currency)) {}

    std::string Id() const override { return _entry.BundleId; }
    std::string StoreSpecificId() const override { return _entry.BundleId; }
    float LocalizedPrice() const override { return _price; }
    std::string LocalizedPriceString() const override { return UserFriendlyText(); }
    std::string IsoCurrencyCode() const override { return _currency; }
    BillingConfig::Entry ProductConfig() const override { return _entry; }
    std::string UserFriendlyText() const override { return _currency + " " + fmt::format("{}", _price); }

private:
    BillingConfig::Entry _entry;
    float _price;
    std::string _currency;
};

/// Stands in the billing facade's place for a test: it sells what the test gives it and keeps the purchases
/// that are started. Make it before anything asks for the facade.
class TestStore : public BillingProxy {
public:
    bool Initialized() const override { return ready; }
    IBillingProductPtr GetProduct(std::string_view productId) const override {
        const auto found = products.find(std::string(productId));
        return ready && found != products.end() ? found->second : nullptr;
    }
    void InitiatePurchase(const std::string& productId, int discount, int multiplier) override {
        purchases.push_back(fmt::format("{} {} {}", productId, discount, multiplier));
    }

    /// Sells a product of the row.
    IBillingProductPtr Sell(BillingConfig::Entry entry, float price = 0.99f) {
        auto product = std::make_shared<TestBillingProduct>(entry, price);
        products[entry.BundleId] = product;
        return product;
    }

    bool ready = true;
    std::map<std::string, IBillingProductPtr> products;
    /// "id discount multiplier" of each purchase started.
    std::vector<std::string> purchases;
};

} // namespace brumvale
