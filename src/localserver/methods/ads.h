#pragma once

#include "localserver/api/call.h"

namespace brumvale::localserver {

/// Refuses the reward of an ad that cannot have been watched since the last one rewarded, and notes this one.
/// The server sees no ad: an ad runs for some seconds before it rewards, so that its rewards are at most one
/// each such time, by the players' clock as the server takes it.
void RequireAdWatched(const Call& call);

} // namespace brumvale::localserver
