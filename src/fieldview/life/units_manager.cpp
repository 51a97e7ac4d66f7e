/*
 * Fills ground sectors with deer and rabbits and recycles them. A unit is owned by one of two
 * lists: `_units` for those on the land, which OnFrame updates, and `_unitsCache` for those parked
 * under a container node of their own. CreateAnimalsAt takes a parked unit of the wanted kind
 * before it has a new one built, and the clearing methods send units back to the cache. OnCreate
 * loads the animations and must run first, since without them no animal can be made.
 */
#include "fieldview/life/units_manager.h"

#include "engine/core/random.h"
#include "field/geometry/iso_math.h"
#include "fieldview/forest/ground_particle.h"
#include "fieldview/ground/game_ground_sector.h"
#include "fieldview/life/unit_actions.h"
#include "foundation/core/cache.h"

namespace brumvale {
namespace {

constexpr int kAnimalsPerSector = 2;
constexpr float kRabbitHopSeconds = 0.5f;

/// Counted from the sector's corner.
std::vector<Cell> FreeCells(const GameGroundSector& sector) {
    std::vector<Cell> cells;
    CellRect{{}, {IsoMath::SectorSize, IsoMath::SectorSize}}.ForEach(
        [&](Cell cell) { cells.push_back(cell); });
    // Only ground particles take cells away; animals that already stand in the sector do not.
    for (const GroundParticle* piece : sector.GetParticles()) {
        std::erase(cells, piece->PositionOnGround());
    }
    return cells;
}

} // namespace

void UnitsManager::OnCreate() {
    _cacheContainer = CreateCacheContainer(node());
    _animations[ANIMAL_DEER] = UnitTemplate::LoadAnimations(ANIMAL_DEER, kDeerLeapSeconds);
    _animations[ANIMAL_RABBIT] = UnitTemplate::LoadAnimations(ANIMAL_RABBIT, kRabbitHopSeconds);
}

void UnitsManager::OnFrame() {
    for (const auto& unit : _units) {
        unit->OnUpdate();
    }
}

void UnitsManager::CreateAnimalsAt(const GameGroundSector& sector) {
    std::vector<Cell> cells = FreeCells(sector);
    for (int i = 0; i < kAnimalsPerSector && !cells.empty(); ++i) {
        std::unique_ptr<BaseUnit> unit =
            GetUnit(engine::RandomRange(0, 2) == 0 ? ANIMAL_DEER : ANIMAL_RABBIT);
        // A failed attempt still uses up its turn, so the sector may get fewer animals than
        // planned.
        if (!unit) {
            continue;
        }
        const auto cell = cells.begin() + engine::RandomRange(0, static_cast<int>(cells.size()));
        unit->SetPositionIso(sector.coordinates() * IsoMath::SectorSize + *cell);
        // Erased only after the position was read, since this invalidates the iterator. It keeps
        // the next animal off the same cell.
        cells.erase(cell);
        unit->StartAction(std::make_unique<UnitRandomPeacefulActions>(*unit, *this));
        _units.push_back(std::move(unit));
    }
}

void UnitsManager::ClearSectorFromAnimals(int sectorX, int sectorY) {
    for (auto& unit : _units) {
        if (IsoMath::Sector(unit->PositionIso()) == Cell{sectorX, sectorY} * IsoMath::SectorSize) {
            // Leaves a null in the list; the nulls are erased after the loop, so that the
            // iteration is not disturbed.
            MoveUnitToCache(std::move(unit));
        }
    }
    std::erase(_units, nullptr);
}

void UnitsManager::Clear() {
    // The list is emptied before the first unit is parked, so nothing called from here sees
    // half-moved entries.
    for (auto& unit : std::exchange(_units, {})) {
        MoveUnitToCache(std::move(unit));
    }
}

bool UnitsManager::CanAnimalGoTo(int isoX, int isoY) const {
    const Cell cell{isoX, isoY};
    // With no check set the answer is no; calling an empty std::function would throw.
    return std::ranges::find(_units, cell, &BaseUnit::PositionIso) == _units.end() && CheckAnimalCanWalk &&
           CheckAnimalCanWalk(cell);
}

std::unique_ptr<BaseUnit> UnitsManager::GetUnit(const std::string& kind) {
    const auto parked = std::ranges::find(_unitsCache, kind, &BaseUnit::UnitType);
    if (parked == _unitsCache.end()) {
        return InitializeNewAnimal(kind);
    }
    std::unique_ptr<BaseUnit> unit = std::move(*parked);
    _unitsCache.erase(parked);
    unit->Model().node().SetParent(&node());
    return unit;
}

std::unique_ptr<BaseUnit> UnitsManager::InitializeNewAnimal(const std::string& kind) {
    const auto animations = _animations.find(kind);
    if (animations == _animations.end() || !animations->second) {
        return nullptr;
    }
    return std::make_unique<BaseUnit>(kind, UnitTemplate::Create(kind, animations->second, node()));
}

void UnitsManager::MoveUnitToCache(std::unique_ptr<BaseUnit> unit) {
    // The action holds references to the unit and to this manager, so it ends before the unit is
    // put away.
    unit->CancelCurrentAction();
    unit->Model().node().SetParent(_cacheContainer.get());
    _unitsCache.push_back(std::move(unit));
}

} // namespace brumvale
