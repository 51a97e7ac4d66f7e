/*
 * Wraps one video of the ad service and turns its callbacks into this ad's signals. `Load` builds
 * a listener, creates a new video with it and starts loading; `Show` clears the last reward and
 * plays the video. Log lines are written directly in the callbacks, while the signals go through
 * the main thread's queue.
 */
#include "shop/ads/rewarded_service_ad.h"

#include "engine/core/log.h"
#include "foundation/core/main_thread_dispatcher.h"
#include "services/ads/ad_service.h"

namespace brumvale {

RewardedServiceAd::RewardedServiceAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}

RewardedServiceAd::~RewardedServiceAd() = default;

void RewardedServiceAd::Load() {
    Clean();
    services::RewardedVideoListener listener;
    listener.loaded = [this] {
        engine::LogInfo("Rewarded ad {} loaded", _adUnitId);
        Queue(Loaded);
    };
    listener.failedToLoad = [this](const std::string& message) {
        engine::LogError("Rewarded ad {} failed to load: {}", _adUnitId, message);
        Queue(LoadError);
    };
    listener.opening = [this] {
        engine::LogInfo("Rewarded ad {} opening", _adUnitId);
        Queue(Opening);
    };
    listener.failedToShow = [this](const std::string& message) {
        engine::LogError("Rewarded ad {} failed to show: {}", _adUnitId, message);
        Queue(ShowError);
    };
    // No signal is raised here: the reward is only noted, and `closed` decides the outcome. A
    // reward of 10 followed by a close gives Rewarded with 10, then Closed; a close without a
    // reward gives Canceled, then Closed.
    listener.earnedReward = [this](const std::string& type, double amount) {
        engine::LogInfo("Rewarded ad {} earned {} {}", _adUnitId, amount, type);
        _earned = true;
        _lastRewardType = type;
        _lastRewardAmount = amount;
    };
    listener.closed = [this] {
        engine::LogInfo("Rewarded ad {} closed", _adUnitId);
        if (!_earned) {
            Queue(Canceled);
        } else if (Rewarded.HasListeners()) {
            // The reward is read when the queued call runs.
            MainThreadDispatcher::Enqueue(
                engine::Callback{this, [this] { Rewarded.Emit(_lastRewardType, _lastRewardAmount); }});
        }
        Queue(Closed);
    };
    _video = services::AdService::Get().CreateRewardedVideo(_adUnitId, std::move(listener));
    _video->Load();
}

bool RewardedServiceAd::IsLoaded() const {
    return _video && _video->IsLoaded();
}

void RewardedServiceAd::Show() {
    // Cleared for each showing, or a video closed early would count as earned because of the one
    // before it.
    _earned = false;
    _lastRewardType.clear();
    _lastRewardAmount = 0;
    if (IsLoaded()) {
        _video->Show();
    } else {
        engine::LogError("Rewarded ad {} is missing or not loaded", _adUnitId);
        // Emitted directly, not queued, so listeners run before `Show` returns.
        ShowError.Emit();
    }
}

void RewardedServiceAd::Clean() {
    _video.reset();
}

// `event` must be a signal of this same object, since the queued call keeps a reference to it and
// is bound to `this`. Listeners are looked for now, so one added later does not cause the event to
// be queued.
void RewardedServiceAd::Queue(const engine::Signal<>& event) {
    if (event.HasListeners()) {
        MainThreadDispatcher::Enqueue(engine::Callback{this, [&event] { event.Emit(); }});
    }
}

} // namespace brumvale
