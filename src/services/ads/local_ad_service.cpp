/*
 * Plays the part of an ad service with a card that the application draws. A video has to be loaded
 * after the service is initialized, then shown; Show hands the card a countdown and a way to
 * report back, and the card's events are translated into calls on the listener. The service object
 * holds just the initialized flag, while each video keeps its own loaded state.
 */
#include "services/ads/local_ad_service.h"

#include "engine/core/log.h"

namespace brumvale::services {
namespace {

class LocalRewardedVideo final : public RewardedVideo, public engine::Tracked {
public:
    LocalRewardedVideo(std::string unitId, RewardedVideoListener listener)
        : _unitId(std::move(unitId)), _listener(std::move(listener)) {}

    void Load() override {
        // Loading finishes within this call, so the listener hears the result before Load returns.
        if (!engine::Scene::Get<LocalAdService>().initialized()) {
            Tell(_listener.failedToLoad, LocalAdService::kNotStarted);
            return;
        }
        _loaded = true;
        Tell(_listener.loaded);
    }

    bool IsLoaded() const override { return _loaded; }

    void Show() override {
        const auto& presenter = engine::Scene::Get<AdCard>().presenter;
        if (!_loaded || !presenter) {
            // The missing load is named first: if there is neither a video nor a presenter, the
            // message is kNotLoaded. A video that is loaded but has no presenter stays loaded, so
            // Show can be tried again.
            Tell(_listener.failedToShow, _loaded ? LocalAdService::kNoScreen : LocalAdService::kNotLoaded);
            return;
        }
        // A video is shown once; the next one is loaded after it has closed.
        _loaded = false;
        engine::LogInfo("The demonstration video of {} is shown", _unitId);
        presenter(LocalAdService::kCountdownSeconds, {this, &LocalRewardedVideo::OnCardEvent});
    }

private:
    void OnCardEvent(AdCardEvent event) {
        switch (event) {
        case AdCardEvent::Opened:
            Tell(_listener.opening);
            break;
        // The reward does not depend on closing. A card closed after two of its five seconds
        // reports Closed without Earned, so the listener gets no reward.
        case AdCardEvent::Earned:
            Tell(_listener.earnedReward, LocalAdService::kRewardType, LocalAdService::kRewardAmount);
            break;
        case AdCardEvent::Closed:
            Tell(_listener.closed);
            break;
        case AdCardEvent::Failed:
            Tell(_listener.failedToShow, LocalAdService::kStopped);
            break;
        }
    }

    template <class Callback, class... Args>
    static void Tell(const Callback& callback, const Args&... args) {
        // A listener may leave callbacks unset, and calling an empty std::function would throw.
        if (callback) {
            callback(args...);
        }
    }

    std::string _unitId;
    RewardedVideoListener _listener;
    bool _loaded = false;
};

} // namespace

AdService& AdService::Get() {
    return engine::Scene::Get<LocalAdService>();
}

void LocalAdService::Initialize(const std::string& /*appId*/) {
    _initialized = true;
}

std::unique_ptr<RewardedVideo> LocalAdService::CreateRewardedVideo(const std::string& unitId,
                                                                   RewardedVideoListener listener) {
    return std::make_unique<LocalRewardedVideo>(unitId, std::move(listener));
}

} // namespace brumvale::services
