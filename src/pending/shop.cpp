// The safe, the fortune wheel and the ads are not built yet: each behaves as if it were switched off.

#include "shop/ads/ads_manager.h"
#include "shop/ads/rewarded_ad.h"
#include "shop/safe/safe_hud_element.h"
#include "shop/safe/safe_manager.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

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

void UserInterface::ShowSafeWindow() {}
void UserInterface::OpenFortuneWheelWindow() {}

} // namespace brumvale
