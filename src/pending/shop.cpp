// The store, the offers, the safe and the ads are not built yet: each behaves as if it were switched off.

#include "content/globals/game_constants.h"
#include "gameplay/common/npc_message.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/rewarded_ad.h"
#include "shop/billing/billing_product.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/safe/safe_hud_element.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

void MarketingManager::OnGameStarted() {}
void MarketingManager::TrackPlayerAction() {}
void MarketingManager::OnResourceChanged(std::string_view, std::uint32_t, int) {}
void MarketingManager::OnLevelUp() {}
void MarketingManager::OnMissionsUpdated() {}
void MarketingManager::OnRaceFinished() {}
void MarketingManager::OnScreenTap() {}
bool MarketingManager::IsAdMessageAllowed() {
    return false;
}
void MarketingManager::OnCoinsLow(int) {
    UserInterface::Instance().ShowBankWindow(GameConstants::RESOURCE_COINS, {}, true);
}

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

void UserInterface::ShowMoneyOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowCoinsOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowPromoPackOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowBoosterOfferWindow(const LibraryItemPtr&) {}
void UserInterface::ShowSafeWindow() {}
void UserInterface::OpenFortuneWheelWindow() {}
void UserInterface::OpenPurchaseCompleteWindow(const std::string&, std::uint32_t, std::uint32_t,
                                               std::uint32_t, const std::optional<PriceVO>&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const IBillingProduct&, const PaymentVO&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const PriceVO&, const PriceList&, bool) {}

} // namespace brumvale
