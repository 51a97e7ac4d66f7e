#pragma once

#include "content/rules/billing_products.h"
#include "engine/core/handle.h"
#include "foundation/util/json_fwd.h"
#include "services/store/store_service.h"
#include "shop/billing/billing.h"

#include <deque>
#include <optional>

namespace brumvale {
class VantrelNetworkPacket;

/// The purchasing back end over the store. Every purchase is confirmed by the game server before it is
/// credited, and its store transaction is closed only once the server has taken it, so that one the game
/// never heard back about is delivered and sent again at a later start. One purchase runs at a time: what
/// the store delivers before the farm has loaded, or while another purchase runs, waits its turn, and a
/// purchase that the player starts meanwhile is not made.
class StoreBilling : public IBilling, public services::StoreListener, public engine::Tracked {
public:
    static constexpr const char* KeyProductId = "aProductId";
    static constexpr const char* KeyDiscount = "aDiscount";
    static constexpr const char* KeyMultiplier = "aMultiplier";

    void Initialize() override;
    bool Initialized() const override { return _initialized; }
    bool HasErrors() const override { return _errorMessage.has_value(); }
    const std::vector<IBillingProductPtr>& Products() const override { return _products; }
    IBillingProductPtr GetProduct(std::string_view productId) const override;
    void InitiatePurchase(const std::string& productId, int discount, int multiplier) override;
    void ReadyToProcessPayments() override;

    void OnInitializeFailed(const std::string& reason) override;
    services::ProcessingResult ProcessPurchase(const services::StorePurchaseRecordPtr& purchase) override;
    void OnPurchaseFailed(const services::StorePurchaseRecordPtr& product,
                          services::StoreFailure reason) override;
    void OnInitialized() override;

    /// The server's answer to "mobile_payment_new".
    void OnResponseShopPacket(const VantrelNetworkPacket& packet, const Json& reply);

private:
    void SendPacket();
    void PurchaseSuccess(const BillingPurchase& purchase);
    void PurchaseFail(const BillingPurchase& purchase);
    void FinishPurchasing();
    void ProcessPendingProducts();
    BillingPurchase CreateOrRestorePurchaseFromProduct(const services::StorePurchaseRecordPtr& product) const;
    void ClearPurchaseFromPreferences(const std::string& productId) const;
    const IBillingProduct& GetBillingProduct(const std::string& productId) const;

    bool _initialized = false;
    std::vector<IBillingProductPtr> _products;
    std::deque<services::StorePurchaseRecordPtr> _pendingPurchases;
    std::optional<std::string> _errorMessage;
    std::optional<BillingPurchase> _currentPurchase;
    /// The current purchase has gone to the server, and no answer has come yet.
    bool _awaitingAnswer = false;
    bool _readyToProcessPayments = false;
};

} // namespace brumvale
