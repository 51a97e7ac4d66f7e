#pragma once

#include "shop/ads/rewarded_ad.h"

#include <memory>
#include <string>

namespace brumvale {
namespace services {
class RewardedVideo;
}

/// A rewarded ad of the ad service's unit. The service may call back on any thread, so its callbacks only
/// note the reward and queue the events for the main thread; an event that nobody hears is not queued.
class RewardedServiceAd final : public IRewardedAd, public engine::Tracked {
public:
    explicit RewardedServiceAd(std::string adUnitId);
    ~RewardedServiceAd() override;

    /// Drops the video that there may be and loads a new one.
    void Load() override;
    bool IsLoaded() const override;
    /// A video that is not loaded raises ShowError at once.
    void Show() override;

private:
    void Clean();
    void Queue(const engine::Signal<>& event);

    std::string _adUnitId;
    std::unique_ptr<services::RewardedVideo> _video;
    // Written by the service's callbacks.
    bool _earned = false;
    std::string _lastRewardType;
    double _lastRewardAmount = 0;
};

/// An ad that never has a video, for where there is no ad service.
class RewardedDummyAd final : public IRewardedAd {
public:
    void Load() override { LoadError.Emit(); }
    bool IsLoaded() const override { return false; }
    void Show() override { ShowError.Emit(); }
};

} // namespace brumvale
