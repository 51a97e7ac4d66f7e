#pragma once

#include "engine/core/signal.h"
#include "engine/particles/particle_settings.h"

#include <span>

namespace brumvale::engine {

/// Emits, moves and draws particles, in the world or on the interface. Deactivating its node clears them.
class ParticleEmitter : public Drawable {
public:
    struct Particle {
        /// In the node's units, from the node or, in world space, from `birthplace`.
        Vec2 position{0.0f};
        Vec2 velocity{0.0f};
        /// Where in the world the node was.
        Vec2 birthplace{0.0f};
        Color color;
        float age = 0.0f;
        float life = 0.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
        int sprite = 0;
    };

    explicit ParticleEmitter(ParticleSettings settings);

    /// May be changed at any time, but for `onInterface`, `glow` and the order, which are read once.
    ParticleSettings& settings() { return _settings; }

    /// Begins a run; particles that are alive go on.
    void Play();
    /// Ends the run and lets the particles live out.
    void Stop() { _playing = false; }
    void Clear();
    /// A run is under way.
    bool playing() const { return _playing; }
    /// While off, a run goes on without giving birth.
    bool emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    /// Gives birth now, whether or not it is playing.
    void Emit(int count);
    /// The same, around a point of the world instead of the node.
    void EmitAt(Vec2 worldPoint, int count);

    int particleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> particles() const { return _particles; }
    Vec2 WorldPositionOf(const Particle& particle) const;

    /// With the point of the world where it ended: a rocket's cue to burst.
    Signal<Vec2> ParticleDied;

    Rect WorldBounds() const override;
    void Draw(Batcher& batcher, const Affine& worldToTarget) const override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    friend class ParticleGraphic;

    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void RunEmission(float seconds);
    void LayOutIfOnInterface() const;
    void SpawnAround(Vec2 center, int count);
    void Spawn(Vec2 center);
    const Sprite* SpriteOf(const Particle& particle) const;
    Affine PlacementOf(const Particle& particle) const;
    void DrawParticles(Batcher& batcher, const Affine& worldToTarget, Color tint) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    float _runTime = 0.0f;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0.0f;
    bool _playing = false;
    bool _emitting = true;
    bool _prewarmDue = false;
};

} // namespace brumvale::engine
