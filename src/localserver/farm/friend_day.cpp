/*
 * Counts a player's dealings with friends per day without a reset: each count is stored beside the
 * end of its day, and one whose day end differs from today's reads as 0 until Add overwrites it.
 */
#include "localserver/farm/friend_day.h"

#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "localserver/farm/farm.h"

#include <fmt/format.h>

#include <algorithm>

namespace brumvale::localserver {
namespace {

std::string Key(std::string_view kind, std::string_view friendUid) {
    return fmt::format("{}:{}", kind, friendUid);
}

} // namespace

FriendDay::FriendDay(Database& database, AccountId account, std::int64_t now)
    : _records(database, account, "friends_today"), _dayEnd(Farm::DayEnd(now)) {}

int FriendDay::CountToday(std::string_view entry) const {
    // Each entry is "the day's end:count".
    const std::vector<std::string> fields = StringUtils::Split(entry, ':');
    if (fields.size() != 2 || fields[0] != std::to_string(_dayEnd)) {
        return 0;
    }
    return TryParseInt(fields[1]).value_or(0);
}

int FriendDay::Count(std::string_view kind, std::string_view friendUid) const {
    return CountToday(_records.Find(Key(kind, friendUid)).value_or(""));
}

int FriendDay::Friends(std::string_view kind) const {
    // With an empty uid the key ends in ':', so a kind does not match a longer one that begins
    // alike.
    const std::string prefix = Key(kind, "");
    return static_cast<int>(std::ranges::count_if(_records.All(), [&](const Database::Row& row) {
        return row[0].starts_with(prefix) && CountToday(row[1]) > 0;
    }));
}

void FriendDay::Add(std::string_view kind, std::string_view friendUid) {
    // Count gives 0 for an entry of an earlier day, so the first Add of today writes 1.
    _records.Set(Key(kind, friendUid), fmt::format("{}:{}", _dayEnd, Count(kind, friendUid) + 1));
}

} // namespace brumvale::localserver
