#pragma once

#include "localserver/api/call.h"

namespace brumvale::localserver {

/// Pays the safe's content out as money to the farm of `call`, empties the safe and takes it a level up.
/// Returns the amount paid; a purchase of the safe's content credits this.
int PayOutSafe(Call& call);

} // namespace brumvale::localserver
