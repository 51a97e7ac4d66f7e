#pragma once

// What helping on a friend's field allows and yields. The game and its server both call these, so that an
// action is offered, refused and paid alike on both sides.

#include "content/fwd.h"
#include "content/records/price_vo.h"

#include <cstdint>
#include <string>
#include <string_view>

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

} // namespace brumvale::rules
