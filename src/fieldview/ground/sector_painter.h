#pragma once

#include "engine/scene/node.h"
#include "fieldview/ground/sector_map.h"

#include <bitset>

namespace brumvale {

/// By Direction.
using SectorSides = std::bitset<4>;

/// Builds a sector's picture on a node at the sector's corner: one opaque layer of grass and water from tiles
/// that all sectors share, and over it the few strips and landmarks that make the sector what it is.
/// `wildSides` are those on which a mown sector borders on wild land.
void PaintSector(engine::Node& node, Cell sector, const SectorPicture& picture, SectorSides wildSides);

} // namespace brumvale
