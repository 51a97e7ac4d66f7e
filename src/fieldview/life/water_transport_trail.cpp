/*
 * Lays foam behind a ship and keeps it at the stern. Create builds the node with its emitter,
 * InitializeWithVehicle ties it to a ship, which is held weakly, and OnFrame then follows the
 * ship's picture and switches the foam by its alpha. A trail without a ship destroys its node as
 * soon as it has no particles, so InitializeWithVehicle has to come before the first frame after
 * Create.
 */
#include "fieldview/life/water_transport_trail.h"

#include "engine/particles/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "field/geometry/direction.h"
#include "field/roads/field_vehicle.h"

#include <array>

namespace brumvale {
namespace {

using engine::Vec2;

/// A ship leaves a wake while it is more opaque than this.
constexpr double kSolidAlpha = 0.65;

struct Stern {
    std::string_view ship;
    /// By Direction.
    std::array<Vec2, Direction::kCount> offsets;
};

constexpr Stern kSterns[] = {
    {"white_yacht", {{{-4, -6}, {12, -32}, {-30, -30}, {4, -2}}}},
    {"sea_tanker_1", {{{-10, -24}, {-8, -34}, {-28, -26}, {14, -16}}}},
    {"blue_yacht", {{{0, -16}, {-2, -40}, {-42, -18}, {22, 2}}}},
    {"fishing_smack", {{{-4, -12}, {10, -32}, {-30, -32}, {0, -4}}}},
};

engine::ParticleSettings Foam() {
    engine::ParticleSettings foam;
    foam.sprites = {engine::Sprite::Find("effects/wake")};
    foam.loop = true;
    foam.rate = 12.0f;
    foam.area = {10.0f, 5.0f};
    // Foam that is already out stays where it was dropped while the node moves on with the ship;
    // otherwise the whole wake would be dragged along.
    foam.worldSpace = true;
    foam.life = {1.6f, 2.4f};
    foam.speed = {1.0f, 3.0f};
    foam.size = {0.8f, 1.2f};
    // Each particle grows from 0.4 to 1.4 times its size while its alpha falls from 0.8 to 0, so
    // it never vanishes abruptly.
    foam.sizeOverLife = {{0.0f, 0.4f}, {1.0f, 1.4f}};
    foam.alphaOverLife = {{0.0f, 0.8f}, {1.0f, 0.0f}};
    return foam;
}

} // namespace

WaterTransportTrail& WaterTransportTrail::Create(engine::Node& parent) {
    engine::Node& node = parent.AddChild("WaterVehicleTrail");
    // The emitter goes on first, because OnCreate of the trail looks for it on the same node.
    node.Add<engine::ParticleEmitter>(Foam());
    return node.Add<WaterTransportTrail>();
}

void WaterTransportTrail::OnCreate() {
    _particles = node().Get<engine::ParticleEmitter>();
}

void WaterTransportTrail::InitializeWithVehicle(const FieldVehiclePtr& vehicle) {
    _targetVehicle = vehicle;
    OnCreate();
    if (!_particles) {
        return;
    }
    // Silent until OnFrame finds the ship opaque enough.
    _particles->SetEmitting(false);
    if (const FieldVehicleSpritePtr picture = vehicle ? vehicle->FieldSprite() : nullptr) {
        node().SetWorldPosition(picture->node().worldPosition());
    }
}

Vec2 WaterTransportTrail::GetOffset() const {
    const FieldVehiclePtr ship = _targetVehicle.lock();
    const FieldVehicleSpritePtr picture = ship ? ship->FieldSprite() : nullptr;
    // The direction is used as an array index below, so one outside the table has to be turned
    // away here.
    if (!picture || picture->direction() < 0 || picture->direction() >= Direction::kCount) {
        return Vec2(0.0f);
    }
    const Stern* stern = std::ranges::find(kSterns, ship->ModelId(), &Stern::ship);
    return stern != std::end(kSterns) ? stern->offsets[picture->direction()] : Vec2(0.0f);
}

void WaterTransportTrail::OnFrame() {
    if (!_particles) {
        return;
    }
    const FieldVehiclePtr ship = _targetVehicle.lock();
    const FieldVehicleSpritePtr picture = ship && !ship->ModelId().empty() ? ship->FieldSprite() : nullptr;
    if (!picture) {
        // Repeated in each frame until the last particle has died, which does no harm.
        Release();
        if (_particles->particleCount() == 0) {
            node().Destroy();
        }
        return;
    }
    // A picture that has been taken off the field is as good as faded out.
    const bool shown = picture->target && picture->target->activeInHierarchy();
    if (shown) {
        node().SetWorldPosition(picture->target->worldPosition() + engine::Vec3(GetOffset(), 0.0f));
    }
    const double alpha = shown ? picture->alpha() : 0.0;
    // At 0.3 while fading in, nothing is emitted yet and the ship is kept. At 0.3 after the foam
    // has begun, the ship is let go for good, even if it turns opaque again. Exactly 0.65 changes
    // nothing.
    if (alpha > kSolidAlpha) {
        _particles->SetEmitting(true);
    } else if (alpha < kSolidAlpha && _particles->emitting()) {
        Release();
    }
}

void WaterTransportTrail::Release() {
    // Both callers have checked `_particles` before. Dropping the ship sends the next frames into
    // the branch that waits for the particles and destroys the node.
    _targetVehicle.reset();
    _particles->SetEmitting(false);
}

} // namespace brumvale
