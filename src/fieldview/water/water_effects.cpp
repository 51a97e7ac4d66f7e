/*
 * Sets waves and surf on the water of ground sectors, gives ships their trails and keeps all of it
 * going from frame to frame. Activating a sector shows its nodes and copies its surf groups from
 * _surfGroups into _activeSurfs; Update turns only those copies, so the stored groups stay in
 * their order of making. Groups have to be added before their sector is activated, as a copy
 * already taken is not extended. _syncTime runs on even when nothing is shown, which lets a sector
 * join the common beat late.
 */
#include "fieldview/water/water_effects.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "field/geometry/iso_math.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/ground/game_ground_sector.h"
#include "fieldview/ground/ground_layer.h"
#include "fieldview/life/water_transport_trail.h"
#include "foundation/core/game.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kSize = IsoMath::SectorSize;

void Dress(engine::Drawable& drawable) {
    PutOnLayer(drawable, GroundLayer::Water);
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        drawable.SetMaterial(materials->WaterParticlesMaterial());
    }
}

Node& AddHiddenChild(Node& parent, const char* name) {
    Node& child = parent.AddChild(name);
    child.SetActive(false);
    return child;
}

/// Crests that come and go on the open water of a sector, around a node in its middle.
engine::ParticleSettings WavesOn(Cell sector) {
    const Vec2 middle = (IsoMath::ToVector2(sector) + 0.5f) * kSize;
    // The emitter's area is the rectangle around the sector's floor, so a point in its corners can
    // lie outside the sector; comparing its cells with half a side drops it before the shore is
    // asked. `middle` is captured by value because the mask outlives this call.
    const auto isOpenWater = [middle](Vec2 point) {
        const Vec2 cells(IsoMath::ToIso({point, 0.0f}));
        return std::abs(cells.x) < kSize / 2 && std::abs(cells.y) < kSize / 2 &&
               Shoreline::IsOpenWater(middle + cells);
    };
    return {.sprites = {engine::Sprite::Find("ground/wave_0"), engine::Sprite::Find("ground/wave_1"),
                        engine::Sprite::Find("ground/wave_2")},
            .loop = true,
            .prewarm = true,
            .rate = 2.4f,
            .shape = engine::EmitShape::Box,
            .area = IsoMath::GetFloorBounds(Vec2(kSize)).size(),
            .mask = isOpenWater,
            .life = {2.6f, 4.0f},
            .speed = {3.0f, 5.0f},
            .direction = 140.0f,
            .size = {0.7f, 1.15f},
            .sizeOverLife = {{0.0f, 0.7f}, {1.0f, 1.15f}},
            .alphaOverLife = {{0.0f, 0.0f}, {0.45f, 0.9f}, {1.0f, 0.0f}},
            .sortLayer = engine::SortLayer::Background,
            .sortOrder = static_cast<int>(GroundLayer::Water)};
}

void SetShown(const GameGroundSector& sector, bool shown) {
    for (Node* node : {WaterEffects::FindWavesAtSector(sector), sector.node().Find(WaterEffects::SURF)}) {
        if (node) {
            node->SetActive(shown);
        }
    }
}

} // namespace

void WaterEffects::AddSurfAnimationToSector(GameGroundSector& sector, const SurfClip& clip, int count) {
    // Returning before a queue is made keeps empty ones out of _surfGroups; Update relies on that
    // when it takes front() and rotates by one unchecked.
    if (clip.shore.empty() || count <= 0) {
        return;
    }
    Node* found = sector.node().Find(SURF);
    Node& folder = found ? *found : AddHiddenChild(sector.node(), SURF);
    SurfQueue& group = _surfGroups[sector.coordinates()].emplace_back();
    for (int i = 0; i < count; ++i) {
        // A surf lasts one beat for each member of its group: three give 3 * 3.3333, about 10
        // seconds.
        auto& surf = folder.AddChild(fmt::format("surf_{}/{}", i, count))
                         .Add<SurfAnimation>(clip, static_cast<float>(count) * surfAnimationPeriod);
        Dress(surf);
        group.emplace_back(surf);
    }
}

void WaterEffects::AddWavesAnimationToSector(GameGroundSector& sector) {
    Node& waves = AddHiddenChild(sector.node(), WAVES);
    waves.SetLocalPosition(Vec2(IsoMath::ToWorld(kSize / 2, kSize / 2)));
    Dress(waves.Add<engine::ParticleEmitter>(WavesOn(sector.coordinates())));
}

Node* WaterEffects::FindWavesAtSector(const GameGroundSector& sector) {
    return sector.node().Find(WAVES);
}

void WaterEffects::TryActivateOnSector(const GameGroundSector& sector) {
    SetShown(sector, true);
    const auto groups = _surfGroups.find(sector.coordinates());
    // insert reports false for a sector that is active already, whose surfs then keep their times
    // and their turned order.
    if (groups != _surfGroups.end() && _activeSurfs.insert(*groups).second) {
        for (const SurfQueue& group : groups->second) {
            StartInStep(group);
        }
    }
}

void WaterEffects::StartInStep(const SurfQueue& group) const {
    size_t beatsAhead = group.size();
    for (const auto& surf : group) {
        surf->SetTime(static_cast<float>(--beatsAhead) * surfAnimationPeriod + _syncTime);
    }
}

void WaterEffects::TryDeactivateOnSector(const GameGroundSector& sector) {
    SetShown(sector, false);
    _activeSurfs.erase(sector.coordinates());
}

void WaterEffects::TryAddNewTrailTo(const FieldVehiclePtr& ship, Node& trailsFolder) {
    // The map orders its weak keys by owner, so a key keeps its place even after its ship is gone.
    if (!ship || _activeWaterTransport.contains(ship)) {
        return;
    }
    WaterTransportTrail& trail = WaterTransportTrail::Create(trailsFolder);
    trail.InitializeWithVehicle(ship);
    _activeWaterTransport.emplace(ship, trail);
    if (auto* particles = trail.node().Get<engine::ParticleEmitter>()) {
        Dress(*particles);
    }
}

void WaterEffects::Update() {
    _syncTime += engine::Time().delta;
    if (_syncTime >= surfAnimationPeriod) {
        // The remainder is dropped, so a frame holds one beat at the most: after a delta of 7
        // seconds each queue still turns by a single place.
        _syncTime = 0.0f;
        for (auto& [sector, queues] : _activeSurfs) {
            for (SurfQueue& queue : queues) {
                queue.front()->SetTime(0.0f);
                std::rotate(queue.begin(), queue.begin() + 1, queue.end());
            }
        }
    }
    std::erase_if(_activeWaterTransport,
                  [](const auto& entry) { return !entry.second || !entry.second->HasActiveTarget(); });
}

} // namespace brumvale
