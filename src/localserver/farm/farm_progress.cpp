// The saved progress as a whole: where it starts from, how it is sent, and what a new day changes.

#include "localserver/farm/farm.h"

#include "foundation/util/numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <limits>

namespace brumvale::localserver {
namespace {

/// The sections that are maps of texts both in storage and in the reply.
constexpr const char* kMapSections[] = {"profile",        "inventory", "vehicles", "missions",
                                        "friendsactions", "objects",   "free_oil"};
/// Sections that a starting farm may fill but that have methods of their own to be read.
constexpr const char* kStoredSections[] = {"safe"};

/// The profile's counters, all of which the client requires.
constexpr const char* kCounters[] = {"payments_cnt",
                                     "level",
                                     "random_idx",
                                     "invited",
                                     "daysrunning",
                                     "bonus_taked_daily",
                                     "fortune_wheel_today",
                                     "friends_visited_today",
                                     "beauty_bonus_taked",
                                     "earnings_max",
                                     "earnings_prev",
                                     "invited_success",
                                     "invited_mission_start",
                                     "invited_bonus_taked",
                                     "reputation",
                                     "oil_max",
                                     "oil_time"};

// BeginDay sets these to 0 on each new day after the first. "visits_today" is not in kCounters, so
// Found does not zero it and CheckStartingFarm does not check it.
constexpr const char* kDailyCounters[] = {"fortune_wheel_today", "friends_visited_today", "visits_today",
                                          "beauty_bonus_taked"};

/// By the machine's own time zone, which is the player's.
std::int64_t MidnightAfter(std::time_t time) {
    std::tm date{};
    localtime_r(&time, &date);
    // mktime carries an overflowing day into the next month, so 32 January becomes 1 February. The
    // -1 lets it work out daylight saving for that midnight itself, which is why a day may last 23
    // or 25 hours. A time that is exactly midnight gives the following one.
    std::tm midnight{
        .tm_mday = date.tm_mday + 1, .tm_mon = date.tm_mon, .tm_year = date.tm_year, .tm_isdst = -1};
    return std::mktime(&midnight);
}

// The check and the founding share this list, so a section that is added to it is covered by both.
// "pendingbonuses" is a list and not a map, and is handled apart.
std::vector<std::string_view> JoinedSections() {
    std::vector<std::string_view> names(std::begin(kMapSections), std::end(kMapSections));
    names.insert(names.end(), std::begin(kStoredSections), std::end(kStoredSections));
    return names;
}

/// A count that the client reads as an unsigned number and the server as an int.
bool IsCount(const Json& value) {
    // A number is turned into its text first, so 12 and "12" pass through the same parser.
    const std::optional<int> count = TryParseInt(value.is_string() ? value.get<std::string>() : value.dump());
    return count && *count >= 0;
}

} // namespace

void Farm::CheckStartingFarm(const Json& farm) {
    for (const std::string_view view : JoinedSections()) {
        const std::string name(view);
        // A null section passes, since it reads as an empty one later on.
        if (farm.contains(name) && !farm[name].is_object() && !farm[name].is_null()) {
            throw std::runtime_error(fmt::format("\"{}\" is not an object", name));
        }
    }
    const auto requireCounts = [&farm](const char* section, const auto& keys) {
        const Json entries = farm.value(section, Json::object());
        for (const auto& key : keys) {
            // A missing key is accepted: Found has its own zeros for the profile's counters.
            if (entries.contains(key) && !IsCount(entries[key])) {
                throw std::runtime_error(fmt::format("\"{}\" of \"{}\" is not a count from 0 to {}: {}", key,
                                                     section, std::numeric_limits<int>::max(),
                                                     entries[key].dump()));
            }
        }
    };
    // items() only refers to the Json it is called on, so the copy needs a name to live through
    // the loop.
    const Json inventory = farm.value("inventory", Json::object());
    std::vector<std::string> items;
    for (const auto& [item, count] : inventory.items()) {
        items.push_back(item);
    }
    requireCounts("inventory", items);
    requireCounts("profile", kCounters);
    requireCounts("free_oil", std::array{"start_time", "duration"});
    requireCounts("safe", std::array{"level", "value", "time"});

    const Json bonuses = farm.value("pendingbonuses", Json::array());
    if (!bonuses.is_array() || !std::ranges::all_of(bonuses, &Json::is_string)) {
        throw std::runtime_error("\"pendingbonuses\" is not a list of texts");
    }
}

void Farm::Found() {
    // The zeros go in first, so that values of the starting farm overwrite them and counters it
    // leaves out still exist.
    for (const char* counter : kCounters) {
        profile.Set(counter, 0);
    }
    for (const std::string_view name : JoinedSections()) {
        const Json entries = _content.startingFarm.value(std::string(name), Json::object());
        for (const auto& [key, value] : entries.items()) {
            // Texts are stored as they are, because dump would wrap them in quotes; the number 5
            // is stored as "5".
            Section(name).Set(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
    for (const std::string bonus : _content.startingFarm.value("pendingbonuses", Json::array())) {
        // The key is the part before the first '|', or the whole text when there is none. Of two
        // bonuses with one key, the later stays.
        pendingBonuses.Set(bonus.substr(0, bonus.find('|')), bonus);
    }
}

std::int64_t Farm::DayEnd(std::int64_t now) {
    return MidnightAfter(now);
}

void Farm::BeginDay(std::int64_t now) {
    const std::int64_t lastDayEnd = _notes.Number("day_ends");
    // Further loads on the same day stop here, so the counters are reset once a day. A load
    // exactly at the stored midnight already belongs to the new day.
    if (now < lastDayEnd) {
        return;
    }
    _notes.Set("day_ends", MidnightAfter(now));
    // Zero means that no day has begun on this farm yet. There are no earnings to close, and a
    // higher count from the starting farm is kept.
    if (lastDayEnd == 0) {
        profile.Set("daysrunning", std::max<std::int64_t>(1, profile.Number("daysrunning")));
        return;
    }

    // The stored end is the midnight on which the next day starts. After a load on Monday it is
    // the start of Tuesday: a load on Tuesday continues the run, and one on Wednesday finds a day
    // missed and starts again at 1.
    if (now < MidnightAfter(lastDayEnd)) {
        profile.Add("daysrunning", 1);
    } else {
        profile.Set("daysrunning", 1);
        profile.Set("bonus_taked_daily", 0);
    }
    for (const char* counter : kDailyCounters) {
        profile.Set(counter, 0);
    }
    // The note adds up in 64 bits, but the profile's counters must fit an int. These are the
    // earnings of the last day played, however long ago that was.
    const auto earned =
        std::min<std::int64_t>(_notes.Number("earnings_today"), std::numeric_limits<int>::max());
    profile.Set("earnings_prev", earned);
    profile.Set("earnings_max", std::max(earned, profile.Number("earnings_max")));
    _notes.Set("earnings_today", 0);
}

Json Farm::Load(std::int64_t now) {
    // The day must turn before the sections are read below, or the reply would carry yesterday's
    // counters.
    BeginDay(now);
    _notes.Set("loaded_at", now);

    Json reply{{"settings", _content.settings},
               {"next_midnight", MidnightAfter(now)},
               {"pendingbonuses", Json::array()}};
    for (const char* name : kMapSections) {
        // Appended directly: the keys are unique, and inserting would search the whole section for each.
        Json::object_t section;
        for (const Database::Row& row : Section(name).All()) {
            section.emplace_back(row[0], row[1]);
        }
        // A section without rows is still sent, as an empty object.
        reply[name] = std::move(section);
    }
    for (const Database::Row& row : pendingBonuses.All()) {
        reply["pendingbonuses"].push_back(row[1]);
    }
    return reply;
}

// BeginDay is not called here, so a friend's visit neither turns the owner's day nor moves the
// load time by which discounts are judged.
Json Farm::ShownToFriend() const {
    Json shown{{"objects", Json::object()}, {"inventory", Json::object()}};
    for (const char* name : {"objects", "inventory"}) {
        Json::object_t section;
        for (const Database::Row& row : Section(name).All()) {
            section.emplace_back(row[0], row[1]);
        }
        shown[name] = std::move(section);
    }
    return shown;
}

} // namespace brumvale::localserver
