/*
 * Keeps the ground filled around the camera. Late in a frame the view is sampled into a set of
 * sector coordinates; sectors that left the set are emptied, and new ones get their forest,
 * animals and water effects. A sector is made when first needed and stays in _objects after it
 * leaves the view. Changes of picture only mark sectors in _sectorsToRepaint, and one pass at the
 * end of the frame's work paints them with their wild sides.
 */
#include "fieldview/ground/game_ground.h"

#include "content/globals/vantrel_globals.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/layout/initial_field_data.h"
#include "fieldview/camera/camera_controller.h"
#include "fieldview/forest/field_generator.h"
#include "fieldview/ground/game_ground_sector.h"
#include "fieldview/life/units_manager.h"
#include "fieldview/view_preferences.h"
#include "fieldview/water/water_effects.h"

namespace brumvale {
namespace {

using engine::Rect;
using engine::Vec2;

// The view is sampled on a grid, with a margin all round; in world units.
constexpr float kOffset = 400.0f;
constexpr float kStep = 128.0f;
constexpr double kUpdateDeltaTime = 0.2;
// Compared with a squared length, so it stands for a move of about 11.3 units.
constexpr float kLeastSquaredMove = 128.0f;
/// How much of the margin the view may use up before sampling cannot wait. The rest is for the trees that
/// reach into the view from outside, and for the corners of sectors that the grid has missed.
constexpr float kUsableMargin = 130.0f;

// Each sample point is turned into iso cells, divided by the sector size and floored, and the set
// drops repeats. A view from 0 to 1000 is sampled from -400 to 1392, which makes 15 steps along
// that axis.
std::set<Cell> SectorsAround(const Rect& view) {
    std::set<Cell> sectors;
    for (float x = view.min.x - kOffset; x <= view.max.x + kOffset; x += kStep) {
        for (float y = view.min.y - kOffset; y <= view.max.y + kOffset; y += kStep) {
            sectors.insert(IsoMath::Floor(Vec2(IsoMath::ToIso({x, y, 0.0f})) / float{IsoMath::SectorSize}));
        }
    }
    return sectors;
}

CameraController* FindCameraController() {
    return engine::Camera::Main().node().Get<CameraController>();
}

} // namespace

GameGround::GameGround(FieldGenerator* fieldGenerator, UnitsManager* animalsManager)
    : _fieldGenerator(fieldGenerator), _animalsManager(animalsManager),
      _initialFieldData(std::make_unique<InitialFieldData>()),
      _waterEffects(std::make_unique<WaterEffects>()) {}

GameGround::~GameGround() = default;

void GameGround::OnCreate() {
    node().SetLocalPosition(VantrelGlobals::ViewOffset);
    InitAnimals();
}

// Late, so that wherever the camera has gone in this frame has ground by the time that it is drawn.
void GameGround::OnLateFrame() {
    const Rect view = engine::Camera::Main().View();
    if (IsSamplingDue(view)) {
        SampleView(view);
    }
    ShowSectorsForSale();
    // Comes after the sampling, so that sectors made in this frame are painted in it too.
    RepaintSectors();
    _waterEffects->Update();
}

bool GameGround::IsSamplingDue(const Rect& view) const {
    if (!_sampledView) {
        return true;
    }
    const Rect covered{_sampledView->min - kUsableMargin, _sampledView->max + kUsableMargin};
    // The union differs as soon as the view sticks out on one side. Sampling then happens at once,
    // whatever the time or distance since the last one.
    if (covered.Union(view) != covered) {
        return true;
    }
    const Vec2 move = view.center() - _sampledView->center();
    return engine::Time().game - _sampledAt >= kUpdateDeltaTime &&
           move.x * move.x + move.y * move.y >= kLeastSquaredMove;
}

void GameGround::SampleView(const Rect& view) {
    _sampledView = view;
    _sampledAt = engine::Time().game;
    const std::set<Cell> wanted = SectorsAround(view);
    // Runs over a copy, because the loop erases from the set itself. Leaving sectors are emptied
    // first, so their forest pieces are back with the generator before the new sectors ask for
    // some.
    for (const Cell at : std::set(_visibleSectorsCoordinates)) {
        if (!wanted.contains(at)) {
            TryHideSector(at);
            _visibleSectorsCoordinates.erase(at);
        }
    }
    for (const Cell at : wanted) {
        if (!_visibleSectorsCoordinates.contains(at)) {
            BringIntoView(at);
        }
    }
}

void GameGround::BringIntoView(Cell at) {
    GameGroundSector& sector = TryShowSector(at);
    _visibleSectorsCoordinates.insert(at);
    if (TryAddParticlesOnSector(sector)) {
        TryAddAnimalsOnSector(sector);
    } else {
        SetSectorWithoutAnimals(at);
    }
    // Needs the sector to be in _objects already, which TryShowSector has seen to.
    ShowWaterEffects(at, VisibleWaterEffects());
}

GameGroundSector* GameGround::GetSector(Cell at) const {
    const auto found = _objects.find(at);
    return found == _objects.end() ? nullptr : found->second.get();
}

GameGroundSector& GameGround::TryShowSector(Cell at) {
    if (GameGroundSector* made = GetSector(at)) {
        return *made;
    }
    auto& sector = node().AddChild("Sector").Add<GameGroundSector>(at);
    // Must be registered before FillSectorWithSprite, which looks the sector up and does nothing
    // if it finds none.
    _objects[at] = sector;
    _animalsSectors.insert(at);
    FillSectorWithSprite(at);
    BuildWaterEffects(sector);
    return sector;
}

// Empties the sector but keeps it and its picture. The sector must have been made, and the caller
// takes it out of the visible set.
void GameGround::TryHideSector(Cell at) {
    if (_animalsManager) {
        _animalsManager->ClearSectorFromAnimals(at.x, at.y);
    }
    if (_fieldGenerator) {
        _fieldGenerator->ClearParticlesFromGround(*GetSector(at));
    }
    ShowWaterEffects(at, false);
}

void GameGround::FillSectorWithSprite(Cell at) {
    if (GameGroundSector* sector = GetSector(at)) {
        sector->SetPicture(SectorMap::PictureOf(at, !isSectorOpenedAt(at.x, at.y), _islandState));
        _sectorsToRepaint.insert(at);
    }
}

void GameGround::RepaintSectors() {
    // The set is emptied as it is taken, and a sector marked several times in a frame is painted
    // once.
    for (const Cell at : std::exchange(_sectorsToRepaint, {})) {
        GameGroundSector& sector = *GetSector(at);
        SectorSides wildSides;
        for (int side = 0; side < Direction::kCount; ++side) {
            const Cell beside = at + Direction::getCoordsByDirection(side);
            wildSides[side] = !isSectorOpenedAt(beside.x, beside.y);
        }
        // Locked sectors and the island are painted without wild sides, whatever lies beside them.
        sector.Repaint(sector.Picture().locked || sector.Picture().IsIsland() ? SectorSides() : wildSides);
    }
}

void GameGround::SetSectorUnlocked(int x, int y) {
    const Cell at{x, y};
    GameGroundSector& sector = TryShowSector(at);
    // Comes before the picture is chosen, since that depends on whether the sector is opened.
    _openedSectorsCoordinates.insert(at);
    FillSectorWithSprite(at);
    for (int side = 0; side < Direction::kCount; ++side) {
        if (const Cell beside = at + Direction::getCoordsByDirection(side);
            isSectorOpenedAt(beside.x, beside.y)) {
            // An opened neighbour was painted with a wild side toward this sector, which no longer
            // holds.
            _sectorsToRepaint.insert(beside);
        }
    }
    if (_fieldGenerator) {
        _fieldGenerator->ClearParticlesFromGround(sector);
    }
    trimNeighboursParticles(at);
    SetSectorWithoutAnimals(at);
    if (CameraController* camera = FindCameraController()) {
        camera->UpdateBounds(x, y);
    }
}

void GameGround::MarkAllSectorsLocked() {
    // Taken out first, so that the pictures chosen below are those of locked land.
    const std::set<Cell> opened = std::exchange(_openedSectorsCoordinates, {});
    // With the visible set emptied, the next sampling treats the sectors in view as new and plants
    // them again.
    for (const Cell at : std::exchange(_visibleSectorsCoordinates, {})) {
        TryHideSector(at);
    }
    InitAnimals();
    for (const Cell at : opened) {
        // An opened sector at (5, 5) refreshes the cells from (4, 4) to (6, 6); those without a
        // sector are skipped.
        CellRect{at - Cell{1, 1}, {3, 3}}.ForEach([this](Cell near) { FillSectorWithSprite(near); });
    }
    if (CameraController* camera = FindCameraController()) {
        camera->ClearBounds();
    }
    // The forest must come back even if the camera stays where it is.
    _sampledView.reset();
}

void GameGround::SetIslandState(IslandStateEnum state) {
    _islandState = state;
    // Island sectors not made yet are skipped here and take the stored state when they are made.
    SectorMap::kIsland.ForEach([this](Cell at) { FillSectorWithSprite(at); });
}

// Runs once for a sector, when it is made; afterwards its effects are only switched on and off.
// Clip i along the shore goes with entry i of surfCount.
void GameGround::BuildWaterEffects(GameGroundSector& sector) {
    const Cell at = sector.coordinates();
    const SectorWaterEffectsData water = SectorMap::GetWaterEffectsByCoords(at);
    if (!water.surfCount.empty()) {
        const std::vector<SurfClip> clips = SurfClip::Along(at, water.surfCount.size());
        for (size_t i = 0; i < clips.size(); ++i) {
            _waterEffects->AddSurfAnimationToSector(sector, clips[i], water.surfCount[i]);
        }
    }
    if (water.waves) {
        WaterEffects::AddWavesAnimationToSector(sector);
    }
}

void GameGround::ShowWaterEffects(Cell at, bool shown) {
    if (shown) {
        _waterEffects->TryActivateOnSector(*GetSector(at));
    } else {
        _waterEffects->TryDeactivateOnSector(*GetSector(at));
    }
}

bool GameGround::VisibleWaterEffects() const {
    return ViewPreferences::wavesState();
}

void GameGround::SetVisibleWaterEffects(bool visible) {
    // Saved first, because sectors that come into view later, and a trails folder made later, read
    // the setting from there.
    ViewPreferences::setWavesState(visible);
    for (const Cell at : _visibleSectorsCoordinates) {
        ShowWaterEffects(at, visible);
    }
    if (_trailsFolder) {
        _trailsFolder->SetActive(visible);
    }
}

void GameGround::OnWaterVehicleInitialized(const FieldVehiclePtr& ship) {
    // The folder is made with the first ship and starts out in line with the saved setting.
    if (!_trailsFolder) {
        _trailsFolder = node().AddChild("trails");
        _trailsFolder->SetActive(VisibleWaterEffects());
    }
    _waterEffects->TryAddNewTrailTo(ship, *_trailsFolder);
}

} // namespace brumvale
