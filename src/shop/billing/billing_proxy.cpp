/*
 * Forwards purchasing calls to a store back end that it owns and raises the back end's signals
 * again as its own. Until Initialize has run there is no back end: lookups give an empty list or
 * null, HasErrors is true and a purchase request is dropped. InitiatePurchase opens the wait
 * indicator, and a Fail or Confirmed coming back closes it.
 */
#include "shop/billing/billing_proxy.h"

#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/store_billing.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"
#include "windows/wait/wait_timer.h"

namespace brumvale {

void BillingProxy::Initialize() {
    _billing = std::make_unique<StoreBilling>();
    // The handlers are attached before the back end starts, so that a signal raised during its
    // start is not lost.
    _billing->Success.Add({this, &BillingProxy::OnSuccess});
    _billing->Fail.Add({this, &BillingProxy::OnFail});
    _billing->Confirmed.Add({this, &BillingProxy::OnConfirmed});
    _billing->Initialize();
}

bool BillingProxy::Initialized() const {
    return _billing && _billing->Initialized();
}

bool BillingProxy::HasErrors() const {
    return !_billing || _billing->HasErrors();
}

const std::vector<IBillingProductPtr>& BillingProxy::Products() const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<IBillingProductPtr> none;
    return _billing ? _billing->Products() : none;
}

IBillingProductPtr BillingProxy::GetProduct(std::string_view productId) const {
    return _billing ? _billing->GetProduct(productId) : nullptr;
}

void BillingProxy::InitiatePurchase(const std::string& productId, int discount, int multiplier) {
    if (!_billing) {
        return;
    }
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnInitiatePurchase(productId, discount, multiplier);
    }
    // Opened before the purchase starts: a back end that fails at once raises Fail inside the next
    // call, and CloseWaitTimer must run after the opening.
    UserInterface::Instance().ShowWaitTimer();
    _billing->InitiatePurchase(productId, discount, multiplier);
}

void BillingProxy::ReadyToProcessPayments() {
    if (_billing) {
        _billing->ReadyToProcessPayments();
    }
}

void BillingProxy::OnSuccess(const BillingPurchase& purchase) {
    Success.Emit(purchase);
}

void BillingProxy::OnFail(const BillingPurchase& purchase) {
    Fail.Emit(purchase);
    CloseWaitTimer();
}

void BillingProxy::OnConfirmed(const BillingPurchase& purchase) {
    Confirmed.Emit(purchase);
    CloseWaitTimer();
}

void BillingProxy::CloseWaitTimer() {
    UserInterface& ui = UserInterface::Instance();
    ui.Windows().CloseWindow(ui.SingleWindow<WaitTimer>());
}

} // namespace brumvale
