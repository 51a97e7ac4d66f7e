/*
 * Runs one cycle over and over: wait out the period, put a bonus on a target, take it, count it.
 * Load asks for the state, and LoadHandler stores it and sets _loaded, without which no bonus is
 * made. Then UpdateTime or OnObjectActionPerformed, whichever the mode given to Initialize allows,
 * marks a target. Add takes the mark off, restarts the wait and raises the value, and listeners
 * hear of it through signals. Initialize has to come first, since Load does nothing while _enabled
 * is false.
 */
#include "shop/safe/safe_manager.h"

#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"
#include "foundation/core/main_thread_dispatcher.h"
#include "foundation/util/json.h"
#include "foundation/util/json_utils.h"
#include "gameplay/common/report.h"
#include "gameplay/controller/game_controller.h"
#include "server/protocol/vantrel_network.h"
#include "shop/ads/ads_manager.h"
#include "shop/marketing/marketing_manager.h"

namespace brumvale {
namespace {

/// Opened with keys, the safe takes this share of every limit that the server gives.
constexpr int kAdsModeDivisor = 5;

/// The session's safe may be gone by the time the country is known.
engine::Task LoadWhenCountryKnown(engine::Handle<SafeManager> safe, engine::Callback send) {
    engine::LogWarning("Waiting for Marketing manager");
    // The country goes into UseAds, and so into the divisor in LoadHandler: asked for earlier, the
    // limits could be worked out for the wrong mode. The handle is tested on each pass, since the
    // manager can go away between two frames, and again after the loop, which also ends for that
    // reason.
    while (safe && !MarketingManager::Instance().PlayerCountryCategoryDetected) {
        co_await engine::NextFrame();
    }
    if (safe) {
        engine::LogWarning("Safe load send packet");
        send();
    }
}

} // namespace

void SafeManager::Initialize(bool enabled, std::weak_ptr<ISafeTargetProvider> targetProvider,
                             GenerationModeEnum generationMode, bool levelUpOnBuyout) {
    _enabled = enabled;
    _targetProvider = std::move(targetProvider);
    _generationMode = generationMode;
    _levelUpOnBuyout = levelUpOnBuyout;
    // With _loaded off neither way of making a bonus does anything until LoadHandler succeeds
    // again. The old level, value and limits stay readable until then.
    _loaded = false;
    _loading = false;
    CancelGenerated();
}

void SafeManager::Load() {
    engine::LogWarning("Safe load called");
    if (!_enabled) {
        return;
    }
    _loading = true;
    const engine::Callback send{this, [this] {
                                    VantrelNetwork::instance().sendPacket(
                                        VantrelNetworkPacket(Packet::MethodSafeLoad),
                                        {this, &SafeManager::LoadHandler});
                                }};
    MainThreadDispatcher::Enqueue(LoadWhenCountryKnown(this, send));
}

void SafeManager::LoadHandler(const VantrelNetworkPacket& /*packet*/, const Json& response) {
    _loading = false;
    const auto data = response.find("data");
    if (data == response.end() || !data->is_object()) {
        return;
    }
    // Whole division drops the remainder: in ads mode limits of 50 and 12 become 10 and 2. The
    // value is kept as it comes.
    const int divisor = UseAds() ? kAdsModeDivisor : 1;
    // Read whole before anything is kept, so that a value of the wrong kind leaves the safe as it was. The
    // error stays here: thrown on, it would end the handling of the other answers that came with this one.
    int level = 0;
    int value = 0;
    std::uint32_t time = 0;
    int period = 0;
    int lowerLimit = 0;
    std::vector<int> upperLimits;
    try {
        level = JsonUtils::GetInt(*data, "level");
        value = JsonUtils::GetInt(*data, "value");
        time = JsonUtils::GetUInt(*data, "time");
        period = JsonUtils::GetInt(*data, "period");
        lowerLimit = JsonUtils::GetInt(*data, "lower_limit") / divisor;
        if (const auto limits = data->find("upper_limits"); limits != data->end() && limits->is_array()) {
            for (const Json& limit : *limits) {
                upperLimits.push_back(JsonUtils::ToInt(limit) / divisor);
            }
        }
    } catch (const std::exception& error) {
        engine::LogError("The safe's state cannot be read, and the safe stays closed: {}", error.what());
        return;
    }
    // Without limits nothing could be put in, and without a level of at least 1 there is no limit to read.
    if (upperLimits.empty()) {
        engine::LogWarning("The safe has no limits, and stays closed");
        return;
    }
    _level = std::max(1, level);
    _value = value;
    _time = time;
    _period = period;
    _lowerLimit = lowerLimit;
    _upperLimits = std::move(upperLimits);
    _loaded = true;
    // Emitted last, so that a listener already reads the complete new state.
    Loaded.Emit();
}

int SafeManager::LevelIndex() const {
    // Levels count from 1 and the limits from 0, and a level past the end keeps the last limit:
    // with 3 limits, level 2 gives index 1 and level 7 gives index 2. With no limits the result is
    // 0, which is not a valid index then, so UpperLimit tests for that first.
    return std::max(0, std::min(_level - 1, MaxLevel() - 1));
}

int SafeManager::UpperLimit() const {
    return _upperLimits.empty() ? 0 : _upperLimits[LevelIndex()];
}

bool SafeManager::IsReadyToGenerate(std::uint32_t time) const {
    // Added up in 64 bits, because a 32-bit sum could wrap to a small number and make the bonus
    // due at once. With a time of 1000 and a period of 60, 1059 is too early and 1060 is due.
    return std::int64_t{time} >= std::int64_t{_time} + _period;
}

bool SafeManager::UseAds() {
    const GameController* game = GameController::instance();
    return game && game->GetAdsManager().IsEnabled() && VantrelGlobals::SafeOpenForAdsCost > 0 &&
           MarketingManager::Instance().PlayerCountryCategory ==
               MarketingManager::CustomerCountryCategory::Tier3;
}

void SafeManager::UpdateTime(std::uint32_t now) {
    if (_generationMode != GenerationModeEnum::ByTime || !_loaded || _generated || !IsReadyToGenerate(now)) {
        return;
    }
    // If there is no provider or no target, _generated stays false and the next call tries again.
    if (const auto provider = _targetProvider.lock()) {
        if (const std::shared_ptr<ISafeTarget> target = provider->GetSafeTarget()) {
            MarkGenerated(target);
        }
    }
}

void SafeManager::OnObjectActionPerformed(const std::shared_ptr<ISafeTarget>& target, std::uint32_t time) {
    if (_generationMode != GenerationModeEnum::ByActions || !_loaded || _generated ||
        !IsReadyToGenerate(time)) {
        return;
    }
    _generatedTarget = target;
    if (target) {
        MarkGenerated(target);
    }
}

void SafeManager::MarkGenerated(const std::shared_ptr<ISafeTarget>& target) {
    _generatedTarget = target;
    target->SetSafeBonusGenerated(true);
    _generated = true;
}

void SafeManager::Add(std::uint32_t operationTime) {
    if (!_enabled || !_generated) {
        return;
    }
    // Clearing the mark first makes a second Add for the same bonus stop at the test above.
    CancelGenerated();
    // The wait restarts even when the safe is full and the unit is lost; with the old time the
    // next bonus would be due at once.
    _time = operationTime;
    if (_value >= UpperLimit()) {
        Disposed.Emit();
        return;
    }
    ++_value;
    Report(Packet::MethodSafeAdd, {Optime(operationTime)});
    ValueChanged.Emit(_value);
    // The value climbs by one, so equality catches each limit once per filling: with a lower limit
    // of 10 the signal comes on the step from 9 to 10 and not on the next.
    if (_value == _lowerLimit) {
        LowerLimitReached.Emit();
    }
    if (_value == UpperLimit()) {
        UpperLimitReached.Emit();
    }
}

void SafeManager::Buyout() {
    // Only the state changes here. OpenSafeHandler reads Value() and gives the money before it
    // calls this, since afterwards the value is 0.
    _value = 0;
    ValueChanged.Emit(0);
    if (_levelUpOnBuyout && _level < MaxLevel()) {
        LevelUp();
    }
}

void SafeManager::LevelUp() {
    ++_level;
    LevelChanged.Emit(_level);
}

void SafeManager::CancelGenerated() {
    if (const auto target = _generatedTarget.lock()) {
        target->SetSafeBonusGenerated(false);
    }
    _generated = false;
    _generatedTarget.reset();
}

} // namespace brumvale
