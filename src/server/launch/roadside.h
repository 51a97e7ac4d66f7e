#pragma once

// The walls and signs along the main road.

#include "content/fwd.h"
#include "field/geometry/cell.h"

#include <string_view>
#include <vector>

namespace brumvale {

struct RoadsidePiece {
    std::string_view itemId;
    Cell cell;

    bool operator==(const RoadsidePiece&) const = default;
};

/// What stands beside the rows from `fromY` up to, but not including, `toY`, in the order of placing.
std::vector<RoadsidePiece> RoadsidePieces(int fromY, int toY);
/// Registers the pieces' items, except those that the catalogue has already.
void RegisterRoadsideItems(Library& library);

} // namespace brumvale
