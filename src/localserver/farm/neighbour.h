#pragma once

#include "localserver/storage/accounts.h"

namespace brumvale::localserver {

struct GameContent;

/// The neighbour whom every player can visit: a farm of the server's own, a few levels into the game, on
/// which nobody signs in.
inline constexpr std::string_view kNeighbourUid = "npc001";

/// The neighbour's account in the server group, made and grown the first time it is asked for.
Account Neighbour(Database& database, const GameContent& content, std::string_view group);
/// Brings a new farm a few levels into the game, with its buildings standing ready for a friend's help.
void GrowFarm(Database& database, AccountId account, const GameContent& content);

} // namespace brumvale::localserver
