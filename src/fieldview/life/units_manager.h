#pragma once

#include "engine/scene/component.h"
#include "field/geometry/cell.h"
#include "fieldview/fwd.h"

#include <functional>

namespace brumvale {

/// The deer and rabbits of the wild land. The ground tells it which sectors have them.
class UnitsManager : public engine::Component {
public:
    void CreateAnimalsAt(const GameGroundSector& sector);
    void ClearSectorFromAnimals(int sectorX, int sectorY);
    void Clear();

    /// Set by the ground: whether an animal may step on the cell.
    std::function<bool(Cell)> CheckAnimalCanWalk;
};

} // namespace brumvale
