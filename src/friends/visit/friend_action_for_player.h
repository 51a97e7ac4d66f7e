#pragma once

#include "content/fwd.h"
#include "content/records/price_vo.h"
#include "field/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

/// What the player gets from one of their own buildings on which a friend has helped. It differs from what
/// the friend took there (FriendFieldActionType).
struct FriendActionForPlayer {
    static constexpr const char* TakeCoins = "take_coins";
    static constexpr const char* TakeExperience = "take_experience";

    /// By the building's own id, not its first level's.
    static std::string GetAction(const LibraryItem& item);
    static std::string GetAction(const GameFieldObject& object);
    static PriceList GetBonus(std::string_view action);
    static PriceList GetBonus(const GameFieldObject& object);
};

} // namespace brumvale
