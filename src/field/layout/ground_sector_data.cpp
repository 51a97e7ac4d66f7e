/*
 * Keeps the layout of a single sector: an 8x8 grid of tile states beside a list of trail pieces,
 * one building offer and an optional link. Trails go into both the list and the grid, while a
 * building offer leaves the grid alone.
 */
#include "field/layout/ground_sector_data.h"

#include "field/field_items.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {
namespace {

constexpr int kPiece = FieldItems::kPieceSize;
constexpr CellRect kCells{{0, 0}, {IsoMath::SectorSize, IsoMath::SectorSize}};

// Row by row: (3, 2) is 2 * 8 + 3 = 19. The caller checks the range first.
int TileIndex(int x, int y) {
    return y * IsoMath::SectorSize + x;
}

} // namespace

int GroundSectorData::Index() const {
    return GameGround::GetSectorIndex(_position.x, _position.y);
}

void GroundSectorData::AddRoadAt(int x, int y) {
    if (!CollectionsUtils::Contains(_roads, Cell{x, y})) {
        _roads.push_back({x, y});
    }
    // Tiles that are filled already keep their kind, and the piece stays listed all the same.
    CellRect{{x, y}, {kPiece, kPiece}}.ForEach([this](Cell cell) { FillTileAt(cell.x, cell.y, true); });
}

// Both ends are piece corners and inclusive: x from 0 to 4 gives pieces at 0, 2 and 4. Ends in
// reverse order add nothing.
void GroundSectorData::AddRoadLine(int x1, int y1, int x2, int y2) {
    for (int x = x1; x <= x2; x += kPiece) {
        for (int y = y1; y <= y2; y += kPiece) {
            AddRoadAt(x, y);
        }
    }
}

bool GroundSectorData::FillTileAt(int x, int y, bool road) {
    if (!HasClearTileAt(x, y)) {
        return false;
    }
    _tiles[TileIndex(x, y)] = road ? Tile::Road : Tile::Object;
    return true;
}

bool GroundSectorData::HasClearTileAt(int x, int y) const {
    // The bounds test must come first, as it guards the array access.
    return kCells.Contains({x, y}) && _tiles[TileIndex(x, y)] == Tile::Clear;
}

std::vector<Cell> GroundSectorData::FilledTiles() const {
    std::vector<Cell> filled;
    kCells.ForEach([&](Cell cell) {
        if (!HasClearTileAt(cell.x, cell.y)) {
            filled.push_back(cell);
        }
    });
    return filled;
}

void GroundSectorData::AddLibraryObject(std::string itemId, int x, int y) {
    _libraryObjectId = std::move(itemId);
    _libraryObjectPosition = {x, y};
}

} // namespace brumvale
