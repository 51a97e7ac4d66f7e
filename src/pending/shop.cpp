// The store, the offers, the safe and the ads are not built yet: each behaves as if it were switched off.

#include "content/globals/game_constants.h"
#include "gameplay/common/npc_message.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/rewarded_ad.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/billing_proxy.h"
#include "shop/safe/safe_hud_element.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

void BillingProxy::Initialize() {}
bool BillingProxy::Initialized() const {
    return false;
}
bool BillingProxy::HasErrors() const {
    return true;
}
void BillingProxy::ReadyToProcessPayments() {}
const std::vector<IBillingProductPtr>& BillingProxy::Products() const {
    static const std::vector<IBillingProductPtr> none;
    return none;
}
IBillingProductPtr BillingProxy::GetProduct(std::string_view) const {
    return nullptr;
}
void BillingProxy::InitiatePurchase(const std::string&, int, int) {}
void BillingProxy::OnSuccess(const BillingPurchase&) {}
void BillingProxy::OnFail(const BillingPurchase&) {}

void SafeManager::Initialize(bool, std::weak_ptr<ISafeTargetProvider>, GenerationModeEnum, bool) {}
void SafeManager::Load() {}
void SafeManager::UpdateTime(std::uint32_t) {}
void SafeManager::OnObjectActionPerformed(const std::shared_ptr<ISafeTarget>&, std::uint32_t) {}
void SafeManager::Add(std::uint32_t) {}
void SafeManager::Buyout() {}
void SafeHudElement::SetSafeValue(int) {}
engine::Node& SafeHudElement::GetBonusTarget() {
    return node();
}

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;
void AdsManager::Initialize(bool) {}
bool AdsManager::IsEnabled() const {
    return false;
}
bool AdsManager::CanWatchAdForOilRefill() const {
    return false;
}
void AdsManager::WatchAdForOilRefill(int, OilRefillCallback, CancelCallback) {}
bool AdsManager::CanWatchAdForGetBooster() const {
    return false;
}
void AdsManager::WatchAdForGetBooster(std::string_view, GetBoosterCallback, CancelCallback) {}

void UserInterface::ShowBankWindow(const std::string& resourceId, engine::Callback callback, bool) {
    const bool coins = resourceId == GameConstants::RESOURCE_COINS;
    NpcSays(NPC::MAYOR, VantrelTexts::Get(coins ? "TXT_NO_BANK_COINS" : "TXT_NO_BANK_CASH"), callback);
}

void UserInterface::ShowSafeWindow() {}
void UserInterface::OpenFortuneWheelWindow() {}

} // namespace brumvale
