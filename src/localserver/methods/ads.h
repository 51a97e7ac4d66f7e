#pragma once

#include "localserver/api/call.h"

namespace brumvale::localserver {

/// Refuses the reward of an ad that cannot have been watched since the last one rewarded, and notes this one.
/// The server sees no ad, but an ad runs for some seconds before it rewards: so its rewards come one each
/// such time at most, by the player's clock as the server takes it, or by the server's own for a reward that
/// the game sends undated.
void RequireAdWatched(const Call& call);

/// Refuses, with the error given, a reward of what the server cannot see that comes sooner by its own clock
/// than `burst` at once and then one each `gap` seconds, and notes this one. The times that packets carry
/// are taken within a window of minutes, so a bound on them alone would pay a request dated across that
/// window for the whole of it at once.
void RequirePaced(const Call& call, std::string_view what, std::int64_t gap, int burst,
                  std::string_view error);

} // namespace brumvale::localserver
