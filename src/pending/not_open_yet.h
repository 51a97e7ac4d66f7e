#pragma once

#include "content/globals/game_constants.h"
#include "gameplay/common/npc_message.h"

namespace brumvale {

/// Where the player has asked for a window that is not built yet, the mayor says so.
inline void SayNotOpenYet() {
    NpcSays(NPC::MAYOR, VantrelTexts::Get("TXT_NOT_OPEN_YET"));
}

} // namespace brumvale
