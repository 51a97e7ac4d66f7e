#pragma once

#include "content/player/player.h"
#include "content/player/player_self.h"

namespace brumvale {

/// The signed-in player's own record in the list of players.
inline bool IsSelf(const Player& player) {
    return dynamic_cast<const PlayerSelf*>(&player) != nullptr;
}

/// The neighbour, who always plays but is nobody's friend on a social network.
inline bool IsVirtual(const Player& player) {
    return dynamic_cast<const PlayerVirtual*>(&player) != nullptr;
}

} // namespace brumvale
