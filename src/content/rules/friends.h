#pragma once

// What helping on a friend's field allows and yields, and what gifts, wake-ups and invitations pay. The game
// and its server both call these, so that an action is offered, refused and paid alike on both sides.

#include "content/fwd.h"
#include "content/records/price_vo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::rules {

/// Actions that one player may make on one friend's field in a day.
inline constexpr std::uint32_t kFriendActionsPerField = 5;
/// The action of that number in a day earns reputation too.
inline constexpr std::uint32_t kReputationAction = kFriendActionsPerField;

/// What a visitor takes from a building on a friend's field: "take_oil" from a garage, "take_experience" from
/// a house and "take_coins" from anything else, whatever the building's level.
std::string VisitorAction(const Library& library, const LibraryItem& building);
/// What the owner collects where a friend helped: "take_coins" from the first house, else "take_experience".
std::string OwnerAction(std::string_view buildingId);
/// The owner's bonus for that action.
PriceList OwnerBonus(std::string_view action);

/// The visitor's reward for one action, before the missions' drops. `fifth` is the day's action of number
/// kReputationAction on that friend, which adds `reputationMultiplier` reputation points.
PriceList VisitorReward(std::string_view action, bool fifth, std::uint32_t reputationMultiplier);

/// How many actions the player may still make on a friend's field today: what is left of the five once the
/// friend was helped today, else five unless the reputation level allows no new friend today.
std::uint32_t FriendActionsAllowed(std::uint32_t actionsOnFriendToday, std::uint32_t friendsHelpedToday,
                                   std::uint32_t reputationLevel);

/// Gifts sent in a burst are dated this far apart, running ahead of the clock; the server accepts a gift
/// dated up to this far ahead of its own.
constexpr std::int64_t kGiftSpacingSeconds = 25;

/// The date to give the next gift, and so the new date of the last one: now, unless that is less than the
/// spacing after the last gift, which then moves on by the spacing.
std::int64_t NextGiftTime(std::int64_t lastGiftTime, std::int64_t now);

/// A player who has not played for this long is asleep, and may be woken by a friend.
constexpr std::int64_t kSleepingAfterSeconds = std::int64_t{3} * 24 * 60 * 60;

/// What a player earns when a friend they woke comes back, and when a friend they invited first plays.
std::vector<PriceVO> WakeBonus();
std::vector<PriceVO> InviteBonus();

} // namespace brumvale::rules
