#pragma once

#include "content/records/price_vo.h"

namespace brumvale {

/// What the player gets from a building that a friend has helped with.
struct FriendActionForPlayer {
    static PriceList GetBonus(std::string_view action);
};

} // namespace brumvale
