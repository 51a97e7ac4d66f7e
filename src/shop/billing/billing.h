#pragma once

#include "engine/core/signal.h"
#include "shop/billing/billing_purchase.h"
#include "shop/fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// A purchasing back end: the store's products, and purchases that end in `Success` or `Fail`.
class IBilling {
public:
    virtual ~IBilling() = default;

    /// A purchase has been confirmed by the server and is to be credited.
    engine::Signal<const BillingPurchase&> Success;
    engine::Signal<const BillingPurchase&> Fail;
    /// The server had already credited the purchase: it is closed, and nothing more is credited.
    engine::Signal<const BillingPurchase&> Confirmed;

    virtual void Initialize() = 0;
    virtual bool Initialized() const = 0;
    virtual bool HasErrors() const = 0;
    /// Empty before the store is ready.
    virtual const std::vector<IBillingProductPtr>& Products() const = 0;
    /// None while the store is not ready or does not sell it.
    virtual IBillingProductPtr GetProduct(std::string_view productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId, int discount, int multiplier) = 0;
    /// The player's farm is loaded: purchases that the store delivered before may now go to the server.
    virtual void ReadyToProcessPayments() = 0;
};

} // namespace brumvale
