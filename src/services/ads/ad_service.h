#pragma once

#include "engine/scene/scene.h"

#include <functional>
#include <memory>
#include <string>

namespace brumvale::services {

/// What one rewarded video tells its owner. A real service may call these on a thread of its own.
struct RewardedVideoListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    /// The video was watched to its end: its reward's type and amount.
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> closed;
};

/// One video of an ad unit, loaded and then shown once.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The rewarded-video ad service.
class AdService : public engine::System {
public:
    static AdService& Get();

    virtual void Initialize(const std::string& appId) = 0;
    /// A video of the unit, which reports to `listener` from then on.
    virtual std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId,
                                                               RewardedVideoListener listener) = 0;
};

} // namespace brumvale::services
