#pragma once

#include "content/records/constants.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"

#include <array>
#include <bitset>
#include <unordered_map>

namespace brumvale {

/// Which object covers each cell of each layer. It owns no object and refuses no write: an inconsistent one
/// is logged. Rectangles are given as corner, width and height in cells.
///
/// A cell counts as covered from the write that puts an object in until the one that takes it out. The
/// questions about rectangles read the mask alone, never the objects, so that testing a place costs the same
/// on a farm of any size.
class GameFieldMask {
public:
    /// Field for an object added without mask, Default for a Ground item, else the item's own layer.
    static GameFieldLayer GetObjectLayer(const GameFieldObject& obj);

    /// Puts the object's footprint in, or takes it out.
    void SetObject(const GameFieldObjectPtr& obj, bool value);
    /// Writes one cell without any check.
    void SetObjectAt(int x, int y, GameFieldLayer layer, const GameFieldObjectPtr& obj);
    void Clear();

    GameFieldObjectPtr GetObjectAt(int x, int y, GameFieldLayer layer) const;
    GameFieldObjectPtr GetObjectAt(Cell cell, GameFieldLayer layer = GameFieldLayer::Default) const;
    /// The one object that covers every cell of the rectangle, or null.
    GameFieldObjectPtr GetSingleObjectAt(int x, int y, int w, int h, GameFieldLayer layer) const;

    /// No cell is covered.
    bool IsEmpty(int x, int y, int w, int h, GameFieldLayer layer, bool ignoreDirt = false) const;
    /// Every cell is covered.
    bool IsNotEmpty(int x, int y, int w, int h, GameFieldLayer layer) const;
    /// No cell is covered on any layer that lies above this one.
    bool IsEmptyAboveLayer(int x, int y, int w, int h, GameFieldLayer layer, bool ignoreDirt = false) const;

private:
    /// The cells of one square, side by side in memory: a footprint seldom spans more than one or two.
    struct Block {
        static constexpr int kSide = 8;

        std::array<std::weak_ptr<GameFieldObject>, kSide * kSide> objects;
        std::bitset<kSide * kSide> covered;
        /// Dirt gives way to whatever is put on it.
        std::bitset<kSide * kSide> dirt;
    };
    /// Spreads the corners over the buckets. The plain hash of a cell puts whole diagonals of them in one
    /// bucket at some table sizes (257 among them), where every lookup would walk a long chain.
    struct BlockHash {
        std::size_t operator()(Cell corner) const noexcept;
    };
    /// By the corner cell of the block.
    using Layer = std::unordered_map<Cell, Block, BlockHash>;

    static Cell BlockCorner(Cell cell);
    static int Slot(Cell cell);
    const Block* FindBlock(GameFieldLayer layer, Cell cell) const;
    /// Asks about each cell, row by row, with the block that holds it (null where nothing was written), and
    /// stops at the first "no".
    template <class Test>
    bool AllCells(int x, int y, int w, int h, GameFieldLayer layer, Test test) const;

    std::array<Layer, static_cast<int>(GameFieldLayer::Legal) + 1> _mask;
};

using IGameFieldMask = GameFieldMask;

} // namespace brumvale
