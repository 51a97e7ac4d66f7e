// Which sectors have animals: only the undisturbed forest, away from roads, shores and bought land.

#include "field/geometry/iso_math.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/ground/game_ground_sector.h"
#include "fieldview/life/units_manager.h"

namespace brumvale {

// Each sector made so far counts as fit for animals again, even without a manager;
// TryAddParticlesOnSector and TrimToward take the unfit ones out as they run.
void GameGround::InitAnimals() {
    _animalsSectors.clear();
    for (const auto& [at, sector] : _objects) {
        _animalsSectors.insert(at);
    }
    if (!_animalsManager) {
        return;
    }
    _animalsManager->Clear();
    if (!_animalsManager->CheckAnimalCanWalk) {
        // The lambda holds a handle and not a bare pointer, so that a question asked after the
        // ground is gone is answered with false.
        _animalsManager->CheckAnimalCanWalk = [ground = engine::Handle<GameGround>(this)](Cell cell) {
            return ground && ground->CanAnimalWalkOn(cell);
        };
    }
}

void GameGround::TryAddAnimalsOnSector(GameGroundSector& sector) {
    if (_animalsManager && _animalsSectors.contains(sector.coordinates())) {
        _animalsManager->CreateAnimalsAt(sector);
    }
}

void GameGround::SetSectorWithoutAnimals(Cell at) {
    // Several neighbours may ask this of one sector; only the first call finds it in the set and
    // clears it.
    if (_animalsSectors.erase(at) > 0 && _animalsManager) {
        _animalsManager->ClearSectorFromAnimals(at.x, at.y);
    }
}

bool GameGround::CanAnimalWalkOn(Cell cell) const {
    const Cell corner = IsoMath::Sector(cell);
    const Cell at{corner.x / IsoMath::SectorSize, corner.y / IsoMath::SectorSize};
    if (!_visibleSectorsCoordinates.contains(at) || !_animalsSectors.contains(at)) {
        return false;
    }
    // The visibility test above comes first, so the sector exists here. Pieces keep cells counted
    // from the corner: cell (19, 10) lies in sector (2, 1) and is compared as (3, 2).
    const GroundParticles& pieces = GetSector(at)->GetParticles();
    return std::ranges::find(pieces, cell - corner, &GroundParticle::PositionOnGround) == pieces.end();
}

} // namespace brumvale
