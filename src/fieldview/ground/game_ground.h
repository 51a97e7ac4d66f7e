#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// The land under the field, sector by sector. Sectors are named by their coordinates (cell / 8).
class GameGround : public engine::Component {
public:
    enum class IslandStateEnum { Locked, Prepared, Unlocked };

    /// A key that is unique for coordinates from -100 to 99.
    static constexpr int GetSectorIndex(int x, int y) { return x + 200 * y + 20100; }

    /// Shows the sector as bought.
    void SetSectorUnlocked(int x, int y);

    IslandStateEnum IslandState() const { return _islandState; }
    void SetIslandState(IslandStateEnum state);

private:
    IslandStateEnum _islandState = IslandStateEnum::Locked;
};

} // namespace brumvale
