#include "friends/visit/friend_action_for_player.h"

#include "content/globals/game_constants.h"

namespace brumvale {

PriceList FriendActionForPlayer::GetBonus(std::string_view action) {
    constexpr uint32_t kCoins = 20;
    if (action == "take_coins") {
        return {{GameConstants::RESOURCE_COINS, kCoins}, {GameConstants::RESOURCE_OIL_CANISTER, 1}};
    }
    return {{GameConstants::RESOURCE_EXPERIENCE, 1}};
}

} // namespace brumvale
