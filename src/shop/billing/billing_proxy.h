#pragma once

#include "foundation/core/singleton.h"
#include "shop/billing/billing.h"

#include <memory>

namespace brumvale {

/// The game's way to the store. It outlives sessions, and so do the purchases in flight.
class BillingProxy : public Singleton<BillingProxy>, public IBilling {
public:
    /// Creates the store back end and starts it; the start-up waits for `Initialized` or `HasErrors`.
    void Initialize() override;
    bool Initialized() const override;
    /// The store has failed to start, or there is none.
    bool HasErrors() const override;
    const std::vector<IBillingProductPtr>& Products() const override;
    IBillingProductPtr GetProduct(std::string_view productId) const override;
    /// Reports the purchase, opens the wait indicator and starts it; `Success` or `Fail` follows.
    void InitiatePurchase(const std::string& productId, int discount, int multiplier) override;
    void ReadyToProcessPayments() override;

protected:
    virtual void OnSuccess(const BillingPurchase& purchase);
    virtual void OnFail(const BillingPurchase& purchase);
    virtual void OnConfirmed(const BillingPurchase& purchase);

private:
    /// Only the wait indicator, which may not be on top or open at all.
    static void CloseWaitTimer();

    std::unique_ptr<IBilling> _billing;
};

} // namespace brumvale
