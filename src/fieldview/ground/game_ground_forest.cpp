// What stands on the wild sectors: the forest, what was abandoned in it, and the for-sale plates.

#include "field/extensions/connectable.h"
#include "field/game_field.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/layout/initial_field_data.h"
#include "field/object/game_field_object.h"
#include "fieldview/field_scene.h"
#include "fieldview/forest/field_generator.h"
#include "fieldview/ground/game_ground.h"
#include "fieldview/ground/game_ground_sector.h"

namespace brumvale {
namespace {

using SectorMap::kCoastX;
using SectorMap::kRoadX;

// Steps from a sector to its eight neighbours. Diagonals count for trimming, while
// getAdjacentSectorDirection asks only the four sides.
constexpr Cell kStepsAround[]{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

} // namespace

// Grows the sector's forest from nothing and returns whether it did. The trail goes in after the
// forest, because it clears room among the pieces, and the trimming comes last, so that it applies
// to all of them.
bool GameGround::TryAddParticlesOnSector(GameGroundSector& sector) {
    const Cell at = sector.coordinates();
    if (!_fieldGenerator || isSectorOpenedAt(at.x, at.y)) {
        return false;
    }
    // Clearing comes before the test for road, sea and harbour, so those sectors end up bare too,
    // and a second call does not double the pieces.
    _fieldGenerator->ClearParticlesFromGround(sector);
    if (at.x == kRoadX || at.x > kCoastX || SectorMap::kHarbor.Contains(at)) {
        return false;
    }
    _fieldGenerator->AddParticlesToField(sector, at.x == kCoastX);
    AddTrailParticlesAt(sector);
    if (at.x == kCoastX) {
        SetSectorWithoutAnimals(at);
    }
    _dirtySectors.insert(at);
    checkForOpenedNeighbours(sector);
    return true;
}

// Needs a generator, which its caller has checked. It trims this one sector against the land
// already bought, while trimNeighboursParticles does the reverse when a sector is bought.
void GameGround::checkForOpenedNeighbours(GameGroundSector& sector) {
    const Cell at = sector.coordinates();
    if (std::abs(at.x - kRoadX) == 1) {
        using FieldTrimmer::Side;
        _fieldGenerator->ClearParticlesNearRoad(sector, at.x < kRoadX ? Side::Bottom : Side::Top);
        SetSectorWithoutAnimals(at);
    }
    for (const Cell step : kStepsAround) {
        if (_openedSectorsCoordinates.contains(at + step)) {
            TrimToward(sector, step);
        }
    }
}

void GameGround::trimNeighboursParticles(Cell opened) {
    for (const Cell step : kStepsAround) {
        // The step is subtracted because TrimToward wants it as seen from the neighbour: with (4,
        // 4) opened and step (1, 0), the neighbour is (3, 4) and the opened land lies at +(1, 0)
        // from it.
        GameGroundSector* neighbour = GetSector(opened - step);
        if (neighbour && !_openedSectorsCoordinates.contains(opened - step)) {
            TrimToward(*neighbour, step);
        }
    }
}

void GameGround::TrimToward(GameGroundSector& sector, Cell step) {
    if (_fieldGenerator) {
        _fieldGenerator->TrimParticles(sector, step.x, step.y);
    }
    // Bought land beside it may make the sector one for sale, so it is looked at again in
    // ShowSectorsForSale, even when there is no generator to trim with.
    _dirtySectors.insert(sector.coordinates());
    SetSectorWithoutAnimals(sector.coordinates());
}

void GameGround::InitializeForestTrails(GameField& field) {
    _initialFieldData->AddForestTrailsIntoField(_openedSectorsCoordinates, field);
    for (const Cell at : _visibleSectorsCoordinates) {
        // From scratch: after an earlier session the sector may show its trail and its building already.
        if (_initialFieldData->HasSectorDataAt(at.x, at.y)) {
            TryAddParticlesOnSector(*GetSector(at));
        }
    }
}

void GameGround::AddTrailParticlesAt(GameGroundSector& sector) {
    const auto [x, y] = sector.coordinates();
    const InitialFieldData& layout = *_initialFieldData;
    const FieldSceneHost* host = FieldScene::host();
    // Trails are read from the player's own field only; while another field is visited, or before
    // there is a host, the sector keeps plain forest.
    const GameFieldPtr field = host && !host->visitedField() ? host->ownField() : nullptr;
    if (!field || !layout.HasSectorDataAt(x, y)) {
        return;
    }
    _fieldGenerator->ClearParticlesForAbandonedRoad(sector, layout.FilledTilesAt(x, y));
    for (const Cell cell : layout.GetRoadsAt(x, y)) {
        const GameFieldObjectPtr trail =
            field->Mask().GetObjectAt(Cell{x, y} * IsoMath::SectorSize + cell, GameFieldLayer::Trail);
        if (trail && trail->isConnectable()) {
            _fieldGenerator->AddRoadTrailParticle(sector, cell, *trail->connectable());
        }
    }
    if (const std::optional<std::string> id = layout.GetLibraryObjectIdAt(x, y)) {
        SetSectorWithoutAnimals({x, y});
        _fieldGenerator->AddLibraryObjectParticle(sector, *id, layout.GetLibraryObjectPositionAt(x, y),
                                                  layout.CustomSpriteFor(*id));
    }
}

void GameGround::ShowSectorsForSale() {
    // The set is emptied before the loop, so a sector that fails the test is dropped as well and
    // is not looked at again until something marks it anew.
    for (const Cell at : std::exchange(_dirtySectors, {})) {
        const int direction = getAdjacentSectorDirection(at);
        if (!_canBuySectors || direction == Direction::UNDEFINED || at.x > kCoastX ||
            isSectorOpenedAt(at.x, at.y) ||
            !GameField::avaliableTerritoryAt(at.x * IsoMath::SectorSize, at.y * IsoMath::SectorSize)) {
            continue;
        }
        GameGroundSector& sector = *GetSector(at);
        if (_fieldGenerator) {
            _fieldGenerator->AddForSalePlate(sector);
        }
        // A coast sector gets the plate but keeps its own picture, since Adjacent would replace
        // the shore.
        if (at.x < kCoastX) {
            sector.SetPicture({SectorPicture::Kind::Adjacent, direction});
            _sectorsToRepaint.insert(at);
        }
    }
}

int GameGround::getAdjacentSectorDirection(Cell at) const {
    // With bought land on several sides the first match in this order wins, and it decides which
    // side the footpath in PaintPlot leads to.
    for (const int direction : {Direction::NW, Direction::SE, Direction::NE, Direction::SW}) {
        if (_openedSectorsCoordinates.contains(at + Direction::getCoordsByDirection(direction))) {
            return direction;
        }
    }
    return Direction::UNDEFINED;
}

} // namespace brumvale
