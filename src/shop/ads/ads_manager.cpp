/*
 * Runs the two rewarded placements and passes their outcomes to whoever started the watch.
 * `Initialize` creates the ads, attaches the handlers and starts loading; a watch stores its
 * callbacks and shows the video, and the ad's events then call them. The sound is muted when a
 * video opens and comes back when it closes or fails to show. With ads disabled no ad object is
 * made by `Initialize`, which is why the `CanWatch` checks also test the pointers.
 */
#include "shop/ads/ads_manager.h"

#include "foundation/sound/audio_manager.h"
#include "services/ads/ad_service.h"
#include "services/settings.h"
#include "shop/ads/rewarded_service_ad.h"

namespace brumvale {

AdsManager::AdsManager() = default;

AdsManager::~AdsManager() = default;

void AdsManager::Initialize(bool enabled) {
    _enabled = enabled;
    InitializeAdService();
}

bool AdsManager::IsEnabled() const {
    return _enabled;
}

void AdsManager::InitializeAdService() {
    if (!_enabled) {
        return;
    }
    const services::Settings& settings = services::CurrentSettings();
    services::AdService::Get().Initialize(settings.adsAppId);
    _oilRefillAd = std::make_unique<RewardedServiceAd>(settings.adsOilRefillUnitId);
    _getBoosterAd = std::make_unique<RewardedServiceAd>(settings.adsGetBoosterUnitId);
    // The handlers go on before `Load`, because a service ad does not queue an event that has no
    // listener at that moment.
    RegisterRewardedAd(*_oilRefillAd);
    _oilRefillAd->Rewarded.Add({this, &AdsManager::OilRefillAdOnRewarded});
    _oilRefillAd->Canceled.Add({this, &AdsManager::DefaultOnCanceled});
    _oilRefillAd->Load();
    RegisterRewardedAd(*_getBoosterAd);
    _getBoosterAd->Rewarded.Add({this, &AdsManager::GetBoosterAdOnRewarded});
    _getBoosterAd->Canceled.Add({this, &AdsManager::DefaultOnCanceled});
    _getBoosterAd->Load();
}

void AdsManager::RegisterRewardedAd(IRewardedAd& ad) {
    ad.Opening.Add({this, &AdsManager::AdServiceOnAdOpening});
    ad.Closed.Add({this, &AdsManager::AdServiceOnAdClosed});
    // Closing a video starts loading the next one for the same placement, so a later watch has
    // something to show.
    ad.Closed.Add({this, [&ad] { ad.Load(); }});
    // A video that could not be shown ends as one that was closed early: otherwise the caller, which has
    // put its buttons away while it waits, would never hear of it again, and the sound could stay off.
    ad.ShowError.Add({this, &AdsManager::AdServiceOnAdShowError});
}

bool AdsManager::CanWatchAdForOilRefill() const {
    return _enabled && _oilRefillAd && _oilRefillAd->IsLoaded();
}

bool AdsManager::CanWatchAdForGetBooster() const {
    return _enabled && _getBoosterAd && _getBoosterAd->IsLoaded();
}

void AdsManager::WatchAdForOilRefill(int oilMax, OilRefillCallback oilRefillCallback,
                                     CancelCallback cancelCallback) {
    if (!CanWatchAdForOilRefill()) {
        return;
    }
    // Everything is stored before `Show`, which can raise ShowError at once and so run the cancel
    // callback inside this call. `_cancelCallback` is shared by both placements: the latest watch
    // of either one replaces it.
    _oilMax = oilMax;
    _oilRefillCallback = std::move(oilRefillCallback);
    _cancelCallback = std::move(cancelCallback);
    _oilRefillAd->Show();
}

void AdsManager::WatchAdForGetBooster(std::string_view libraryItemId, GetBoosterCallback getBoosterCallback,
                                      CancelCallback cancelCallback) {
    if (!CanWatchAdForGetBooster()) {
        return;
    }
    _libraryItemId = libraryItemId;
    _getBoosterCallback = std::move(getBoosterCallback);
    _cancelCallback = std::move(cancelCallback);
    _getBoosterAd->Show();
}

// `_oilMax` is the value from the start of the watch, not part of the service's reward: a watch
// started with 50 hands back 50 as the third argument, whatever `amount` is.
void AdsManager::OilRefillAdOnRewarded(const std::string& type, double amount) {
    if (_oilRefillCallback) {
        _oilRefillCallback(type, amount, _oilMax);
    }
}

void AdsManager::GetBoosterAdOnRewarded(const std::string& type, double amount) {
    if (_getBoosterCallback) {
        _getBoosterCallback(type, amount, _libraryItemId);
    }
}

void AdsManager::DefaultOnCanceled() {
    if (_cancelCallback) {
        _cancelCallback();
    }
}

void AdsManager::AdServiceOnAdOpening() {
    AudioManager::Instance().SetTemporaryMuteAll(true);
}

void AdsManager::AdServiceOnAdClosed() {
    AudioManager::Instance().SetTemporaryMuteAll(false);
}

void AdsManager::AdServiceOnAdShowError() {
    DefaultOnCanceled();
    AdServiceOnAdClosed();
}

} // namespace brumvale
