#pragma once

#include "services/ads/ad_service.h"

namespace brumvale::services {

/// What the stand-in's card reports as the player watches it.
enum class AdCardEvent {
    /// It is on the screen.
    Opened,
    /// Its countdown has run out: the reward is earned.
    Earned,
    /// The player has closed it, before or after the countdown.
    Closed,
    /// It could not go on playing; only offered where the settings ask for failures.
    Failed,
};

/// How the stand-in's videos reach the player: a full-screen card with a countdown, which the application
/// connects to the interface.
struct AdCard : engine::System {
    using Report = engine::Delegate<AdCardEvent>;

    /// Shows a card that counts down that many seconds, and reports to `report` as it goes.
    engine::Delegate<int, Report> presenter;
};

/// Stands in for the ad service: its videos are a card of the game's own that advertises nothing. Each unit
/// has one video at a time, loaded at once, and every video pays the same reward.
class LocalAdService final : public AdService {
public:
    static constexpr const char* kRewardType = "reward";
    static constexpr double kRewardAmount = 1;
    static constexpr int kCountdownSeconds = 5;
    static constexpr const char* kNotStarted = "the ad service has not been started";
    static constexpr const char* kNotLoaded = "no video is loaded";
    static constexpr const char* kNoScreen = "nothing can show the video";
    static constexpr const char* kStopped = "the demonstration video stopped";

    void Initialize(const std::string& appId) override;
    std::unique_ptr<RewardedVideo> CreateRewardedVideo(const std::string& unitId,
                                                       RewardedVideoListener listener) override;

    bool initialized() const { return _initialized; }

private:
    bool _initialized = false;
};

} // namespace brumvale::services
