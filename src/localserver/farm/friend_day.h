#pragma once

#include "localserver/storage/records.h"

namespace brumvale::localserver {

/// What one player has done today to each friend: gifts, requests, answers, wake-ups and help on their
/// field, each counted by kind and friend. Counts of an earlier day read as 0.
class FriendDay {
public:
    /// The kind under which help on a friend's field is counted.
    static constexpr std::string_view kAction = "action";

    FriendDay(Database& database, AccountId account, std::int64_t now);

    int Count(std::string_view kind, std::string_view friendUid) const;
    /// The friends to whom the player did this at least once today.
    int Friends(std::string_view kind) const;
    void Add(std::string_view kind, std::string_view friendUid);

private:
    int CountToday(std::string_view entry) const;

    Records _records;
    std::int64_t _dayEnd;
};

} // namespace brumvale::localserver
