#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "fieldview/fwd.h"

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

namespace brumvale {

/// The land under the field, sector by sector. A sector is made when it first comes near the view and is kept
/// from then on; its forest, animals and waves are there only while it is near the view. Sectors are named by
/// their coordinates (cell / 8).
class GameGround : public engine::Component {
public:
    enum class IslandStateEnum { Locked, Prepared, Unlocked };

    static constexpr int MinCoord = -100;
    static constexpr int MaxCoord = 100;

    /// A key that is unique for coordinates from MinCoord to below MaxCoord.
    static constexpr int GetSectorIndex(int x, int y) {
        return x - MinCoord + (MaxCoord - MinCoord) * (y - MinCoord);
    }
    /// What stands on the ground is drawn on the layer Terrain, with order 0, by its z alone.
    static constexpr float GetSectorCoordinateZ(int x, int y) { return 3000.0f - 64.0f * float(x + y); }

    /// Without a generator the wild land is bare; without a manager it has no animals.
    GameGround(FieldGenerator* fieldGenerator, UnitsManager* animalsManager);
    ~GameGround() override;

    /// Shows the sector as bought.
    void SetSectorUnlocked(int x, int y);
    /// Shows all land as wild again, for another field.
    void MarkAllSectorsLocked();
    /// Whether land next to bought land is shown as for sale.
    void SetCanBuySectors(bool canBuy) { _canBuySectors = canBuy; }

    InitialFieldData& GetInitialFieldData() const { return *_initialFieldData; }
    /// Puts the abandoned trails on the field, and shows them and their buildings.
    void InitializeForestTrails(GameField& field);

    IslandStateEnum IslandState() const { return _islandState; }
    void SetIslandState(IslandStateEnum state);

    /// The player's choice of whether to see waves, surf and wakes; setting it saves it.
    bool VisibleWaterEffects() const;
    void SetVisibleWaterEffects(bool visible);
    /// Gives a ship, whose picture is ready, its wake.
    void OnWaterVehicleInitialized(const FieldVehiclePtr& ship);

    /// Null when it has never been made.
    GameGroundSector* GetSector(int x, int y) const { return GetSector({x, y}); }
    GameGroundSector* GetSector(Cell at) const;
    bool isSectorOpenedAt(int x, int y) const { return _openedSectorsCoordinates.contains({x, y}); }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    bool IsSamplingDue(const engine::Rect& view) const;
    void SampleView(const engine::Rect& view);
    void BringIntoView(Cell at);
    GameGroundSector& TryShowSector(Cell at);
    void BuildWaterEffects(GameGroundSector& sector);
    void ShowWaterEffects(Cell at, bool shown);
    void TryHideSector(Cell at);
    void FillSectorWithSprite(Cell at);
    void RepaintSectors();

    // game_ground_forest.cpp
    bool TryAddParticlesOnSector(GameGroundSector& sector);
    void AddTrailParticlesAt(GameGroundSector& sector);
    void checkForOpenedNeighbours(GameGroundSector& sector);
    void trimNeighboursParticles(Cell opened);
    void TrimToward(GameGroundSector& sector, Cell step);
    void ShowSectorsForSale();
    int getAdjacentSectorDirection(Cell at) const;

    // game_ground_animals.cpp
    void InitAnimals();
    void TryAddAnimalsOnSector(GameGroundSector& sector);
    void SetSectorWithoutAnimals(Cell at);
    bool CanAnimalWalkOn(Cell cell) const;

    engine::Handle<FieldGenerator> _fieldGenerator;
    engine::Handle<UnitsManager> _animalsManager;
    std::unique_ptr<InitialFieldData> _initialFieldData;
    std::unique_ptr<WaterEffects> _waterEffects;
    engine::Handle<engine::Node> _trailsFolder;

    std::unordered_map<Cell, engine::Handle<GameGroundSector>> _objects;
    std::set<Cell> _openedSectorsCoordinates;
    std::set<Cell> _visibleSectorsCoordinates;
    std::set<Cell> _animalsSectors;
    /// To be checked for a for-sale plate at the end of the frame.
    std::set<Cell> _dirtySectors;
    /// Their picture, or a neighbour's, has been set in this frame.
    std::set<Cell> _sectorsToRepaint;

    /// The camera's view at the last sampling; none when the next must not wait.
    std::optional<engine::Rect> _sampledView;
    double _sampledAt = 0.0;
    bool _canBuySectors = true;
    IslandStateEnum _islandState = IslandStateEnum::Locked;
};

} // namespace brumvale
