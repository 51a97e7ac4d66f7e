#pragma once

#include "field/geometry/cell.h"
#include "fieldview/fwd.h"
#include "fieldview/life/base_unit.h"

#include <functional>
#include <map>
#include <vector>

namespace brumvale {

/// The deer and rabbits of the wild land. The ground tells it which sectors have them; those that are not
/// needed are parked for reuse.
class UnitsManager : public engine::Component {
public:
    static constexpr const char* ANIMAL_DEER = "deer";
    static constexpr const char* ANIMAL_RABBIT = "rabbit";
    static constexpr float kDeerLeapSeconds = 0.8f;

    using Units = std::vector<std::unique_ptr<BaseUnit>>;

    /// Puts two on free cells of the sector, as far as it has any.
    void CreateAnimalsAt(const GameGroundSector& sector);
    /// Parks those that stand in it now, wherever they came from.
    void ClearSectorFromAnimals(int sectorX, int sectorY);
    void Clear();

    /// No animal stands there, and the ground allows it.
    bool CanAnimalGoTo(int isoX, int isoY) const;
    /// Those that are out on the land.
    const Units& units() const { return _units; }

    void OnCreate() override;
    void OnFrame() override;

    /// Set by the ground: whether an animal may step on the cell.
    std::function<bool(Cell)> CheckAnimalCanWalk;

private:
    /// Null for a kind without pictures.
    std::unique_ptr<BaseUnit> GetUnit(const std::string& kind);
    std::unique_ptr<BaseUnit> InitializeNewAnimal(const std::string& kind);
    void MoveUnitToCache(std::unique_ptr<BaseUnit> unit);

    engine::Handle<engine::Node> _cacheContainer;
    std::map<std::string, engine::AnimatorController> _animations;
    Units _unitsCache;
    Units _units;
};

} // namespace brumvale
