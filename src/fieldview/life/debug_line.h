#pragma once

#include "engine/core/math.h"
#include "field/geometry/cell.h"

namespace brumvale {

/// For debugging: shows a line between two cells, above the field, for 15 seconds.
void DrawDebugLine(Cell from, Cell to, engine::Color color);

} // namespace brumvale
