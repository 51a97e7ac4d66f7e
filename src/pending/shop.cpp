// The store and the offers are not built yet: each behaves as if it were switched off.

#include "content/globals/game_constants.h"
#include "gameplay/common/npc_message.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "shop/marketing/marketing_manager.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

// Leaves no trace, so Initialized() is false before and after this call.
void BillingProxy::Initialize() {}
bool BillingProxy::Initialized() const {
    return false;
}
// True together with Initialized() being false, which reads as a store that failed rather than one
// that is still starting.
bool BillingProxy::HasErrors() const {
    return true;
}
void BillingProxy::ReadyToProcessPayments() {}
// Returned by reference, so the list is static and outlives the call. It is const, so callers that
// share it cannot fill it.
const std::vector<IBillingProductPtr>& BillingProxy::Products() const {
    static const std::vector<IBillingProductPtr> none;
    return none;
}
IBillingProductPtr BillingProxy::GetProduct(std::string_view) const {
    return nullptr;
}
// Neither OnSuccess nor OnFail is called from here, so a caller that waits for an outcome gets
// none.
void BillingProxy::InitiatePurchase(const std::string&, int, int) {}
void BillingProxy::OnSuccess(const BillingPurchase&) {}
void BillingProxy::OnFail(const BillingPurchase&) {}

// As if the country lookup had answered without a country, which counts as the third tier.
void MarketingManager::OnGameStarted() {
    // Both fields are set in the same call, and the category comes first, so code that finds the
    // flag raised reads a settled category.
    PlayerCountryCategory = CustomerCountryCategory::Tier3;
    PlayerCountryCategoryDetected = true;
}
void MarketingManager::TrackPlayerAction() {}
void MarketingManager::OnResourceChanged(std::string_view, std::uint32_t, int) {}
void MarketingManager::OnLevelUp() {}
void MarketingManager::OnMissionsUpdated() {}
void MarketingManager::OnRaceFinished() {}
void MarketingManager::OnScreenTap() {}
bool MarketingManager::IsAdMessageAllowed() {
    return false;
}
// Ends in the mayor's line about coins. The amount is ignored, and so is the final true, since
// ShowBankWindow does not name that parameter.
void MarketingManager::OnCoinsLow(int) {
    UserInterface::Instance().ShowBankWindow(GameConstants::RESOURCE_COINS, {}, true);
}

// Any id other than the coins id gets the cash text, an empty or unknown one included. The
// callback goes to NpcSays along with the text.
void UserInterface::ShowBankWindow(const std::string& resourceId, engine::Callback callback, bool) {
    const bool coins = resourceId == GameConstants::RESOURCE_COINS;
    NpcSays(NPC::MAYOR, VantrelTexts::Get(coins ? "TXT_NO_BANK_COINS" : "TXT_NO_BANK_CASH"), callback);
}

void UserInterface::ShowMoneyOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowCoinsOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowPromoPackOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowBoosterOfferWindow(const LibraryItemPtr&) {}
void UserInterface::OpenPurchaseCompleteWindow(const std::string&, std::uint32_t, std::uint32_t,
                                               std::uint32_t, const std::optional<PriceVO>&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const IBillingProduct&, const PaymentVO&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const PriceVO&, const PriceList&, bool) {}

} // namespace brumvale
