#pragma once

#include "engine/core/delegate.h"

#include <memory>
#include <string>
#include <string_view>

namespace brumvale {

class IRewardedAd;

/// The videos that the player may watch for a reward: one placement for an oil refill, one for a booster or
/// a key of the safe. One a session, made with the game controller.
class AdsManager : public engine::Tracked {
public:
    /// Takes the service's reward type and amount, and the `oilMax` that the watch was started with.
    using OilRefillCallback = engine::Delegate<std::string_view, double, int>;
    /// Takes the service's reward type and amount, and the catalogue id that the watch was started with.
    using GetBoosterCallback = engine::Delegate<std::string_view, double, std::string_view>;
    using CancelCallback = engine::Callback;

    AdsManager();
    ~AdsManager() override;

    /// `enabled`: the server's modules list the ads.
    void Initialize(bool enabled);
    bool IsEnabled() const;
    bool CanWatchAdForOilRefill() const;
    bool CanWatchAdForGetBooster() const;
    /// Does nothing when there is no video to show.
    void WatchAdForOilRefill(int oilMax, OilRefillCallback oilRefillCallback, CancelCallback cancelCallback);
    void WatchAdForGetBooster(std::string_view libraryItemId, GetBoosterCallback getBoosterCallback,
                              CancelCallback cancelCallback);

private:
    void InitializeAdService();
    void RegisterRewardedAd(IRewardedAd& ad);
    void OilRefillAdOnRewarded(const std::string& type, double amount);
    void GetBoosterAdOnRewarded(const std::string& type, double amount);
    void DefaultOnCanceled();
    void AdServiceOnAdOpening();
    void AdServiceOnAdClosed();
    void AdServiceOnAdShowError();

    bool _enabled = false;
    std::unique_ptr<IRewardedAd> _oilRefillAd;
    int _oilMax = 0;
    OilRefillCallback _oilRefillCallback;
    std::unique_ptr<IRewardedAd> _getBoosterAd;
    std::string _libraryItemId;
    GetBoosterCallback _getBoosterCallback;
    CancelCallback _cancelCallback;
};

} // namespace brumvale
