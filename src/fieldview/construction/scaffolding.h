#pragma once

#include "foundation/display/display_object_container.h"

#include <vector>

namespace brumvale {

class MovieClip;

/// The frames that stand along the two near sides of a building site. Pieces come and go one at a time, level
/// by level, and the top of every column always looks finished.
class Scaffolding : public FSprite {
public:
    static constexpr int SEGMENT_HEIGHT = 26;

    Scaffolding();

    /// Leaves it without pieces.
    void setSize(int sx, int sy, int sz);
    int isoSizeX() const { return _isoSizeX; }
    int isoSizeY() const { return _isoSizeY; }
    int isoSizeZ() const { return _isoSizeZ; }
    int elementsPerRow() const { return _isoSizeX + _isoSizeY - 1; }
    int maxElements() const { return _isoSizeZ * elementsPerRow(); }

    /// In the order they were added.
    const std::vector<std::shared_ptr<MovieClip>>& pieces() const { return _pieces; }
    int totalElements() const { return static_cast<int>(_pieces.size()); }
    void setTotalElements(int total);
    /// Does nothing until it has a size.
    void addElement();
    void removeElement();

    /// The frame of a piece on that level, in that column of its side, when the column's top is `floorTotal`.
    int getFrameIdxByFloor(int floor, int idxOnSide, int floorTotal) const;

private:
    /// The column, counted along its own side, of a place in a row.
    int ColumnOnSide(int place) const { return place < _isoSizeY ? place : place - _isoSizeY; }
    /// Shows the piece of that number as the top of its column, or as one below the top.
    void Dress(int number, bool top);

    int _isoSizeX = 0;
    int _isoSizeY = 0;
    int _isoSizeZ = 0;
    FSpritePtr _contLeft;
    FSpritePtr _contFront;
    /// By place in a row: those of the front, then those of the left.
    std::vector<FSpritePtr> _columns;
    std::vector<std::shared_ptr<MovieClip>> _pieces;
};

} // namespace brumvale
