/*
 * Turns the settings and the profile into the balance and the player's counters. Small readers
 * wrap each access so that a failure names its key, and they differ in what they do with a missing
 * key or a value of another kind. ParseProfile picks the reader that suits each key and writes
 * straight into the player, so the values read before a failure stay changed.
 */
#include "server/launch/action_load_progress.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "content/rules/random_generator.h"
#include "engine/core/log.h"
#include "foundation/util/error.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

// The server writes the profile's numbers as texts; a value of any other kind does not count.

/// Runs `read` on the profile's value at `key`; what goes wrong, a missing key included, names the key.
template <class Read>
void ReadKey(const Json& profile, const char* key, Read&& read) {
    try {
        // A failure inside the reader is caught as well as a missing key, so a text that is no
        // number is also reported under its key.
        read(profile.at(key));
    } catch (const std::exception& cause) {
        throw Error(fmt::format("The profile's \"{}\": {}", key, cause.what()));
    }
}

/// The same for a key that may be left out.
template <class Read>
void ReadOptionalKey(const Json& profile, const char* key, Read&& read) {
    // A key that is present but unreadable still throws; only its absence is forgiven.
    if (profile.contains(key)) {
        ReadKey(profile, key, std::forward<Read>(read));
    }
}

void ReadCounter(const Json& profile, const char* key, int& counter) {
    ReadKey(profile, key, [&](const Json& value) {
        // A value that is no text leaves the counter as it was, while a missing key throws.
        if (value.is_string()) {
            counter = ParseInt(value.get<std::string>());
        }
    });
}

void ReadCounter(const Json& profile, const char* key, uint32_t& counter) {
    ReadKey(profile, key, [&](const Json& value) {
        if (value.is_string()) {
            counter = ParseUInt(value.get<std::string>());
        }
    });
}

template <class Number>
Number CounterOrZero(const Json& profile, const char* key) {
    // Starting from 0 makes a value that is no text read as 0, where a plain ReadCounter would
    // keep the player's earlier number.
    Number counter = 0;
    ReadCounter(profile, key, counter);
    return counter;
}

void ReadOptionalFlag(const Json& profile, const char* key, bool& flag) {
    ReadOptionalKey(profile, key, [&](const Json& value) {
        // Takes a boolean as it is and a text by its number: "1" sets the flag, "0" clears it. A
        // missing key leaves it unchanged.
        flag = value.is_boolean() ? value.get<bool>() : ParseInt(value.get<std::string>()) > 0;
    });
}

} // namespace

void ActionLoadProgress::ParseSettings(const Json& settings) {
    if (settings.is_object()) {
        engine::LogWarning("Parsing settings");
        VantrelGlobals::Balance.ApplySettings(settings);
    }
}

void ActionLoadProgress::ParseProfile(const Json& profile, PlayerSelf& playerSelf) {
    // A boolean stands for a count that was never stored.
    ReadKey(profile, "payments_cnt", [&](const Json& payments) {
        // Any boolean, even true, enables the bonus, as does "0"; "3" disables it. The boolean
        // test must come first, since reading a boolean as a text would throw.
        playerSelf.firstPaymentBonusEnabled =
            payments.is_boolean() || ParseUInt(payments.get<std::string>()) == 0;
    });
    ReadCounter(profile, "level", playerSelf.level);
    ReadKey(profile, "random_idx", [](const Json& index) {
        // Stricter than the counters: a value that is no text throws here instead of being
        // ignored.
        RandomGenerator::instance().setCurrentIndex(ParseInt(index.get<std::string>()));
    });
    ReadCounter(profile, "invited", playerSelf.invited);
    ReadOptionalFlag(profile, "status_is_set", playerSelf.statusIsSet);
    ReadOptionalFlag(profile, "bonus_taked", playerSelf.bonusTaked);
    ReadCounter(profile, "daysrunning", playerSelf.daysrunning);
    ReadCounter(profile, "bonus_taked_daily", playerSelf.bonusTakedDaily);
    ReadCounter(profile, "fortune_wheel_today", playerSelf.fortuneWheelToday);
    ReadCounter(profile, "friends_visited_today", playerSelf.numOfFriendsVisitedToday);
    ReadCounter(profile, "beauty_bonus_taked", playerSelf.beautyBonusTaked);
    ReadCounter(profile, "earnings_max", playerSelf.earningsMax);
    ReadCounter(profile, "earnings_prev", playerSelf.earningsPrev);
    ReadOptionalKey(profile, "visits_today", [&](const Json& visits) {
        playerSelf.visitsToday = ParseUInt(visits.get<std::string>());
    });
    const auto invitedSuccess = CounterOrZero<int>(profile, "invited_success");
    const auto invitedAtMissionStart = CounterOrZero<int>(profile, "invited_mission_start");
    // Subtracted in 64 bits, because the difference of two ints can overflow an int. With 7
    // invited in all and 4 at the mission's start the result is 3, and it is negative when the
    // second number is larger.
    playerSelf.invitedFromMissionStart = static_cast<int>(int64_t{invitedSuccess} - invitedAtMissionStart);
    playerSelf.inviteBonusTaked = CounterOrZero<int>(profile, "invited_bonus_taked");
    playerSelf.reputation = CounterOrZero<uint32_t>(profile, "reputation");
}

} // namespace brumvale
