#pragma once

#include "field/geometry/cell.h"

#include <vector>

namespace brumvale {

/// The corner cells of the sectors that are open from the start: the harbour's, the city park's and the
/// island's, as far as those are switched on.
std::vector<Cell> GetSpecialTerritoriesCoordinates();

} // namespace brumvale
