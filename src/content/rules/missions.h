#pragma once

// What a mission asks and pays, as the game and its server both read it from the missions file, and the
// entries of a mission's stored progress that both understand.

#include "content/records/price_vo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {
class Library;
}

namespace brumvale::rules {

/// One requirement of a mission.
struct MissionRequirementTerms {
    std::string id;
    std::string type;
    /// The catalogue id, SmartGroup or list that it counts.
    std::string value;
    std::int64_t cnt = 1;
    /// In cash; 0 when it cannot be bought off.
    std::uint32_t skipCost = 0;

    /// Its items leave the warehouse when the mission is completed.
    bool Withdraws() const { return type.find("Withdraw") != std::string::npos; }
    bool IsStart() const { return id.starts_with('s'); }
};

/// An item that a mission drops while it runs, on a draw below `chance` of the random table at each event of
/// the kind that `when` names.
struct MissionGeneratorTerms {
    std::string id;
    std::string item;
    int quantity = 1;
    std::string when;
    int chance = 0;
};

struct MissionTerms {
    std::string id;
    PriceList bonus;
    /// In cash; -1 for free, 0 when it cannot be skipped.
    int skipCost = 0;
    std::optional<std::string> eventId;
    /// A random mission may be started again once it has been completed; any other is completed once.
    bool random = false;
    std::vector<MissionRequirementTerms> requirements;
    std::vector<MissionGeneratorTerms> generators;

    /// Null for an unknown id.
    const MissionRequirementTerms* Requirement(std::string_view requirementId) const;
    const MissionGeneratorTerms* Generator(std::string_view generatorId) const;
};

/// Seconds since the latest finish of a random mission of a group before that group may start one again.
inline constexpr std::int64_t kRandomGroupCoolDown = 10'800;
/// Seconds since its own finish before a random mission may start again.
inline constexpr std::int64_t kRandomMissionCoolDown = 432'000;
/// Seconds since its own start before a daily random mission, of the "_b" ids, may start again.
inline constexpr std::int64_t kDailyRandomMissionCoolDown = 86'400;
/// The group of the daily random missions, which start each on its own; of any other group one runs at a
/// time.
inline constexpr std::string_view kDailyRandomMissions = "_b";
/// The suffix of a random mission's id that names its group: "_a" to "_d", or empty for the plain group.
std::string_view RandomMissionGroup(std::string_view missionId);

/// Whether the amount held meets a requirement that compares it with its count: "itemCountGeById" and the
/// others of that family, by the comparison that the type names.
bool HeldCountMeets(std::string_view requirementType, std::int64_t held, std::int64_t needed);

/// Every mission of the file, in its order; throws when the file cannot be read.
std::vector<MissionTerms> ReadMissionTerms(std::string_view xml);

/// Gives every mission of a game event dates around `now`, so that the event is running whenever it is
/// played: each chapter, in the order of the file, from a day before `now` to two weeks after it. The other
/// missions are left as they are written. Throws when the file cannot be read.
std::string ScheduleEventMissions(std::string_view xml, std::int64_t now);

/// The rewards that a mission's stored entries add to its own: "bonus=item_coin=5" entries whose item the
/// catalogue has; one without a count is one. Entries that cannot be read are left out.
PriceList PayloadBonus(std::string_view payload, const Library& library);
/// The stored entries that belong to the server rather than to a requirement: the bonus and the skips.
bool IsPayloadEntry(std::string_view entry);
/// Whether the game may name this item as a mission's extra reward: the one item that a building waiting to
/// be finished lacks, which the mission's "items that waiting buildings lack" requirements pick from their
/// list, or, where one lists none, from every item that finishes a building.
bool PayloadMayGive(const MissionTerms& terms, const Library& library, std::string_view itemId);

} // namespace brumvale::rules
