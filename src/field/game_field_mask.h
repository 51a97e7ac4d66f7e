#pragma once

#include "content/records/constants.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"

#include <array>
#include <unordered_map>

namespace brumvale {

/// Which object covers each cell of each layer. It owns no object and refuses no write: an inconsistent one
/// is logged. Rectangles are given as corner, width and height in cells.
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
    using Layer = std::unordered_map<Cell, std::weak_ptr<GameFieldObject>>;

    std::array<Layer, static_cast<int>(GameFieldLayer::Legal) + 1> _mask;
};

using IGameFieldMask = GameFieldMask;

} // namespace brumvale
