#pragma once

#include "localserver/api/call.h"

namespace brumvale::localserver {

/// Refuses the reward of an ad that cannot have been watched since the last one rewarded, and notes this one.
/// The server sees no ad, but an ad runs for some seconds before it rewards: so its rewards come one each
/// such time at most, by the player's clock as the server takes it, or by the server's own for a reward that
/// the game sends undated.
void RequireAdWatched(const Call& call);

} // namespace brumvale::localserver
