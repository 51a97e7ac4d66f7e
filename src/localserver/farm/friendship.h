#pragma once

#include "localserver/storage/accounts.h"

namespace brumvale::localserver {

/// Whether the player of `account` has `other` among their friends: those whom the player's sign-in network
/// lists, and the neighbour, whom everyone has. A guest has only the neighbour.
bool IsFriendOf(const Account& account, std::string_view other);

} // namespace brumvale::localserver
