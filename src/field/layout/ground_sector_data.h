#pragma once

#include "field/geometry/cell.h"
#include "field/geometry/iso_math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// One sector of the forest's layout. Cells count from its corner, 0 to 7.
class GroundSectorData {
public:
    enum class Tile { Clear, Road, Object };

    GroundSectorData(int x, int y) : _position{x, y} {}

    /// The sector's coordinates (cell / 8).
    Cell Position() const { return _position; }
    /// Its key among the ground's sectors.
    int Index() const;
    /// Where one of its cells is on the field.
    Cell ToField(Cell local) const { return _position * IsoMath::SectorSize + local; }

    /// Adds a 2x2 trail piece.
    void AddRoadAt(int x, int y);
    /// Fills the rectangle between the two corners with pieces.
    void AddRoadLine(int x1, int y1, int x2, int y2);
    const std::vector<Cell>& GetRoads() const { return _roads; }

    /// False when the cell is outside the sector or filled already.
    bool FillTileAt(int x, int y, bool road);
    bool HasClearTileAt(int x, int y) const;
    /// Row by row.
    std::vector<Cell> FilledTiles() const;

    void AddLibraryObject(std::string itemId, int x, int y);
    const std::optional<std::string>& GetLibraryObjectId() const { return _libraryObjectId; }
    Cell LibraryObjectPosition() const { return _libraryObjectPosition; }

    /// The other sector of a site that takes up two.
    void SetLinkedSectorPosition(int x, int y) { _linkedSector = Cell{x, y}; }
    bool HasLinkedSector() const { return _linkedSector.has_value(); }
    Cell LinkedSectorPosition() const { return _linkedSector.value_or(Cell{}); }

private:
    Cell _position;
    std::array<Tile, IsoMath::SectorSize * IsoMath::SectorSize> _tiles{};
    std::vector<Cell> _roads;
    std::optional<std::string> _libraryObjectId;
    Cell _libraryObjectPosition;
    std::optional<Cell> _linkedSector;
};

} // namespace brumvale
