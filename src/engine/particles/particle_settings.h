#pragma once

#include "engine/animation/curve.h"
#include "engine/render/drawable.h"

#include <functional>
#include <vector>

namespace brumvale::engine {

/// A number drawn anew for each particle: `{2, 5}`, or just `3`.
struct FloatRange {
    float min;
    float max;

    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float from, float to) : min(from), max(to) {}
};

struct ParticleBurst {
    int count = 0;
    /// Seconds into each run of the emitter.
    float time = 0.0f;
};

/// Where around the node particles are born.
enum class EmitShape {
    /// Inside the ellipse of `area`.
    Disc,
    /// On its rim.
    Ring,
    Box,
    /// Inside the rhombus of `area`.
    Diamond,
};

/// What an emitter does. Lengths are in the node's units, angles in degrees counter-clockwise from the right,
/// and the "OverLife" curves run from 0 (birth) to 1 (death).
///
///     node.Add<ParticleEmitter>(ParticleSettings{.sprites = {Sprite::Find("effects/star")}, .bursts =
///     {{12}},
///                                                .speed = {80, 160}, .gravity = {0, -200}});
struct ParticleSettings {
    /// Each particle takes one at random. Without any, particles are plain squares of `size` units.
    std::vector<SpritePtr> sprites;
    /// Each particle goes through all the sprites in its life instead.
    bool flipbook = false;

    // When

    /// Starts whenever its node is activated; else it waits for Play.
    bool autoPlay = true;
    /// Seconds of one run.
    float duration = 1.0f;
    bool loop = false;
    /// Starts as if it had been running for a particle's lifetime.
    bool prewarm = false;
    /// Particles a second.
    float rate = 0.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 300;

    // Where

    EmitShape shape = EmitShape::Disc;
    /// The shape's width and height.
    Vec2 area{0.0f};
    /// When set, a particle that would be born at a point of the node's space that it refuses is left out.
    std::function<bool(Vec2)> mask;
    /// Particles stay behind when the node moves, as a trail does.
    bool worldSpace = false;

    // Motion

    FloatRange life = 1.0f;
    FloatRange speed = 0.0f;
    FloatRange direction{0.0f, 360.0f};
    /// Each flies away from the centre instead.
    bool outward = false;
    Vec2 gravity{0.0f};
    /// The rate at which speed is lost: after a second, e^-drag of it is left.
    float drag = 0.0f;
    FloatRange rotation = 0.0f;
    /// Degrees a second.
    FloatRange spin = 0.0f;
    /// Turns each so that its picture's right side leads.
    bool faceMotion = false;

    // Look

    /// A factor on the sprite's own size.
    FloatRange size = 1.0f;
    Curve sizeOverLife = 1.0f;
    /// Each particle takes one at random; white without any.
    std::vector<Color> colors;
    Gradient colorOverLife = Color{};
    Curve alphaOverLife{{0.0f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}};
    /// Adds light instead of covering what lies behind.
    bool glow = false;

    /// Drawn with the widgets, in its node's place among them, and not in the world.
    bool onInterface = false;
    SortLayer sortLayer = SortLayer::Effects;
    int sortOrder = 0;
};

} // namespace brumvale::engine
