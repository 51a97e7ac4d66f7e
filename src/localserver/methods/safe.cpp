// The safe: cash that the player finds on buildings collects in it, up to a limit that grows with its level,
// and is paid out when the player buys it or opens it with keys from watching ads.

#include "localserver/methods/safe.h"

#include "content/globals/game_constants.h"
#include "localserver/methods/ads.h"

#include <algorithm>
#include <array>

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

/// After a bonus is found, the next one may turn up this much later.
constexpr int kPeriodSeconds = 600;
/// What the safe must hold before it can be opened.
constexpr int kLowerLimit = 50;
/// What it holds at most, by level; the last for every higher one.
constexpr std::array kUpperLimits{100, 200, 350, 500};
/// Opened with keys, the client takes this share of every limit.
constexpr int kKeysModeDivisor = 5;

/// The safe's saved state, in its own section of the farm.
class Safe {
public:
    explicit Safe(const Call& call) : _records(call.database, call.account.value().id, "safe") {}

    /// Counted from 1.
    int Level() const { return std::max<int>(1, static_cast<int>(_records.Number("level"))); }
    int Value() const { return static_cast<int>(_records.Number("value")); }
    std::int64_t Time() const { return _records.Number("time"); }
    int UpperLimit() const {
        const auto index = std::min<std::size_t>(Level() - 1, kUpperLimits.size() - 1);
        return kUpperLimits.at(index);
    }

    void Fill(std::int64_t time) {
        _records.Set("value", Value() + 1);
        _records.Set("time", time);
    }

    /// Empties it and takes it a level up, up to the last level. Returns what it held.
    int Empty() {
        const int value = Value();
        _records.Set("value", 0);
        _records.Set("level", std::min<int>(Level() + 1, kUpperLimits.size()));
        return value;
    }

private:
    Records _records;
};

void Load(Call& call) {
    const Safe safe(call);
    call.answer["data"] = {{"level", safe.Level()},      {"value", safe.Value()},
                           {"time", safe.Time()},        {"period", kPeriodSeconds},
                           {"lower_limit", kLowerLimit}, {"upper_limits", kUpperLimits}};
}

/// One unit found on a building. The client finds the next only a period after the last.
void Add(Call& call) {
    Safe safe(call);
    const int time = call.optime();
    if (time < safe.Time() + kPeriodSeconds) {
        throw Refusal("safe_bonus_too_soon");
    }
    if (safe.Value() >= safe.UpperLimit()) {
        throw Refusal("safe_full");
    }
    safe.Fill(time);
}

/// The reward of one ad that the player watched for the safe.
void TakeKey(Call& call) {
    RequireAdWatched(call);
    call.farm().Give(Ids::RESOURCE_SAFE_KEY, 1);
}

void OpenForAds(Call& call) {
    const int keys = call.content.settings.value("safe_open_for_ads_cost", 0);
    if (keys <= 0) {
        throw Refusal("safe_keys_not_used");
    }
    if (Safe(call).Value() < kLowerLimit / kKeysModeDivisor) {
        throw Refusal("safe_below_lower_limit");
    }
    call.farm().Take(Ids::RESOURCE_SAFE_KEY, keys);
    PayOutSafe(call);
}

} // namespace

int PayOutSafe(Call& call) {
    const int value = Safe(call).Empty();
    call.farm().Give(Ids::RESOURCE_MONEY, value);
    return value;
}

MethodTable SafeMethods() {
    return {
        {ServerVocabulary::MethodSafeLoad, {Load, Method::Kind::Query}},
        {ServerVocabulary::MethodSafeAdd, {Add}},
        {ServerVocabulary::MethodSafeTakeKey, {TakeKey}},
        {ServerVocabulary::MethodSafeOpenForAds, {OpenForAds}},
    };
}

} // namespace brumvale::localserver
