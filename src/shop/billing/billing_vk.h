#pragma once

#include "shop/billing/billing.h"
#include "shop/billing/billing_product.h"

#include <array>

namespace brumvale {

/// A product priced in the votes of the social network.
class BillingVKProduct : public BillingProduct {
public:
    /// The price, a blank and the word for that many votes.
    std::string UserFriendlyText() const override;

    std::string CurrencyText;
};

/// The purchasing back end of the social network, which prices every product of the table in its votes. The
/// game creates none: it has no payment dialog, and a purchase started here goes no further.
class BillingVK : public IBilling {
public:
    static constexpr int MONEY_COST = 5;
    /// Read by nothing: coins are priced like money, by MONEY_COST.
    static constexpr int COINS_COST = 250;

    void Initialize() override;
    bool Initialized() const override { return _inited; }
    bool HasErrors() const override { return !_errorMsg.empty(); }
    const std::vector<IBillingProductPtr>& Products() const override { return _products; }
    IBillingProductPtr GetProduct(std::string_view productId) const override;
    void InitiatePurchase(const std::string& productId, int discount, int multiplier) override;
    void ReadyToProcessPayments() override {}

    /// Raises `Success` and credits the purchase's own product as the store back end does.
    void PurchaseSuccess(const BillingPurchase& purchase);
    void PurchaseFail(const BillingPurchase& purchase);

private:
    const std::array<std::string, 3> _currencyTexts{"голос", "голоса", "голосов"};
    std::vector<IBillingProductPtr> _products;
    bool _inited = false;
    std::string _errorMsg;
};

} // namespace brumvale
