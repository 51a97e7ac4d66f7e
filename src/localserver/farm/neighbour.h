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

/// Makes the grown farm of each demonstration person of the stand-in networks who has none in the server
/// group yet, so that each of them can visit the others before the others first play. Such a farm waits
/// for its person, whose first sign-in, vouched for by their network, claims it.
void KeepDemoFarms(Database& database, const GameContent& content, std::string_view group);
/// Whether the account is a demonstration person's farm on which nobody has signed in yet.
bool Unclaimed(Database& database, const Account& account);
/// The first sign-in of its person: from now on the account is theirs.
void Claim(Database& database, const Account& account, std::string_view token);
/// The same, by a player who brings the farm that they have played so far: it takes the waiting one's place.
void ClaimWith(Database& database, const Account& account, std::string_view token, AccountId played);

} // namespace brumvale::localserver
