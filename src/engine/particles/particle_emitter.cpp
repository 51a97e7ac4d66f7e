/*
 * Simulates particles once per late frame: the living are aged and moved first, then the rate and
 * the bursts add new ones. Positions are kept in the node's units and turned into world placements
 * when bounds or drawing ask for them, with sprite, size and colour worked out from age over life.
 * In the world the emitter is drawn as a Drawable; on the interface a ParticleGraphic on the same
 * node draws it instead. Both ways end in DrawParticles.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/random.h"
#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/clock.h"
#include "engine/widgets/graphic.h"

#include <cmath>

namespace brumvale::engine {
namespace {

constexpr float kPrewarmStepSeconds = 0.1f;
const Rect kPlainSquare = Rect::FromCenter(Vec2(0.0f), Vec2(1.0f));

float Pick(FloatRange range) {
    return range.min == range.max ? range.min : RandomRange(range.min, range.max);
}

// Gives 0 for an empty list as well, so the caller has to check for that before indexing.
int PickIndex(size_t count) {
    return count > 1 ? RandomRange(0, static_cast<int>(count)) : 0;
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

/// Evenly spread over the shape that fits the square from -1 to 1.
Vec2 PickPoint(EmitShape shape) {
    const float a = RandomValue();
    const float b = RandomValue();
    switch (shape) {
    case EmitShape::Disc:
        // The root evens out the density: a quarter of the disc's area lies within half its
        // radius, and b = 0.25 gives just that radius. Using b itself would crowd the centre.
        return Heading(a * 360.0f) * std::sqrt(b);
    case EmitShape::Ring:
        return Heading(a * 360.0f);
    case EmitShape::Box:
        return Vec2(a, b) * 2.0f - 1.0f;
    case EmitShape::Diamond:
        // Turns the unit square by 45 degrees: a = 1, b = 0 lands on the right corner (1, 0), and
        // a = b = 1 on the top one (0, 1).
        return {a - b, a + b - 1.0f};
    }
    return Vec2(0.0f);
}

} // namespace

/// Gives an emitter a place among the widgets.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(ParticleEmitter& emitter) : Graphic(false), _emitter(emitter) {}

    void Draw(const DrawContext& context) override {
        if (_emitter) {
            // Placements are in world space while toScreen starts from the node's own, so the
            // node's transform is undone first.
            const Affine worldToScreen = context.toScreen * node().ToWorld().Inverse();
            _emitter->DrawParticles(context.batcher, worldToScreen, context.tint * color());
        }
    }

private:
    Handle<ParticleEmitter> _emitter;
};

ParticleEmitter::ParticleEmitter(ParticleSettings settings) : _settings(std::move(settings)) {
    SetSortLayer(_settings.sortLayer);
    SetSortOrder(_settings.sortOrder);
    if (_settings.glow) {
        SetMaterial(Material::Create(Shader::Glow));
    }
}

void ParticleEmitter::OnCreate() {
    if (_settings.onInterface) {
        if (!node().Get<Widget>()) {
            // Read before the widget is made, to be handed on as its offset.
            const Vec2 position(node().localPosition());
            Widget::Of(node()).SetIgnoreLayout().SetOffset(position);
        }
        node().Add<ParticleGraphic>(*this);
    }
}

void ParticleEmitter::OnEnable() {
    // The ParticleGraphic does the drawing on the interface, so Drawable's enabling is left out
    // there; OnDisable leaves out its counterpart.
    if (!_settings.onInterface) {
        Drawable::OnEnable();
    }
    if (_settings.autoPlay) {
        Play();
    }
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
    if (!_settings.onInterface) {
        Drawable::OnDisable();
    }
}

void ParticleEmitter::Play() {
    _playing = true;
    _runTime = 0.0f;
    _owed = 0.0f;
    // Only noted here; the work is done in the next OnLateFrame, when the node has reached its
    // place.
    _prewarmDue = _settings.prewarm;
}

void ParticleEmitter::Clear() {
    _particles.clear();
    BoundsChanged();
}

void ParticleEmitter::Emit(int count) {
    LayOutIfOnInterface();
    SpawnAround(Vec2(0.0f), count);
}

void ParticleEmitter::EmitAt(Vec2 worldPoint, int count) {
    LayOutIfOnInterface();
    // The way from the node to the point is turned into the node's units, in which particles are
    // kept: with a node at x 100 scaled by 2, the world point x 110 becomes a centre of 5.
    SpawnAround(node().ToWorld().Inverse().ApplyToVector(worldPoint - Vec2(node().worldPosition())), count);
}

// A widget that was made in this frame has not been put in its place yet.
void ParticleEmitter::LayOutIfOnInterface() const {
    if (Widget* widget = _settings.onInterface ? node().Get<Widget>() : nullptr) {
        widget->LayOutNow();
    }
}

// What exceeds the limit is dropped, not postponed: with 95 alive and a limit of 100, a count of
// 10 makes at most 5.
void ParticleEmitter::SpawnAround(Vec2 center, int count) {
    for (int i = 0; i < count && particleCount() < _settings.maxParticles; ++i) {
        Spawn(center);
    }
    BoundsChanged();
}

void ParticleEmitter::Spawn(Vec2 center) {
    const ParticleSettings& s = _settings;
    // The area is the full extent: 200 wide reaches 100 to either side.
    const Vec2 offset = PickPoint(s.shape) * s.area * 0.5f;
    // A refused birth is not tried again, so a mask lowers the number born.
    if (s.mask && !s.mask(center + offset)) {
        return;
    }
    // A particle born right at the centre has no outward direction, so it takes a picked one.
    const Vec2 heading = s.outward && offset != Vec2(0.0f) ? Normalized(offset) : Heading(Pick(s.direction));
    // The lower limit on life keeps age / life, used for sprite, size and colours, from dividing
    // by zero.
    _particles.push_back({.position = center + offset,
                          .velocity = heading * Pick(s.speed),
                          .birthplace = Vec2(node().worldPosition()),
                          .color = s.colors.empty() ? Color{} : s.colors[PickIndex(s.colors.size())],
                          .life = std::max(Pick(s.life), kFrameSeconds),
                          .size = Pick(s.size),
                          .rotation = Pick(s.rotation),
                          .spin = Pick(s.spin),
                          .sprite = PickIndex(s.sprites.size())});
}

// Late, so that particles are born where the node has come to be in this frame.
void ParticleEmitter::OnLateFrame() {
    if (std::exchange(_prewarmDue, false)) {
        // A longest life of 2 seconds makes 20 steps. Going in steps rather than one leap gives
        // the particles different ages, as if the run had long been going.
        const int steps = static_cast<int>(_settings.life.max / kPrewarmStepSeconds);
        for (int i = 0; i < steps; ++i) {
            Simulate(kPrewarmStepSeconds);
        }
    }
    Simulate(Time().delta);
}

// Moving comes first, so the newly born are not aged by the step that made them.
void ParticleEmitter::Simulate(float seconds) {
    if (!_particles.empty()) {
        MoveParticles(seconds);
    }
    if (_playing) {
        RunEmission(seconds);
    }
}

void ParticleEmitter::MoveParticles(float seconds) {
    // Exponential decay makes drag independent of the frame rate: two half steps keep the same
    // share of speed as one whole step.
    const float speedKept = std::exp(-_settings.drag * seconds);
    std::vector<Vec2> deaths;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * speedKept + _settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (particle.age >= particle.life && ParticleDied.HasListeners()) {
            deaths.push_back(WorldPositionOf(particle));
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    BoundsChanged();
    // Told only after the dead are erased, since a listener may emit from or clear this very
    // emitter, which would upset a walk over the particles.
    for (const Vec2 place : deaths) {
        ParticleDied.Emit(place);
    }
}

// Cuts the time at the end of each run: with a duration of 1, a run time of 0.9 and a step of 0.3,
// the first pass covers 0.1 and, if looping, the next covers 0.2 of a new run. The lower limit on
// the duration makes each finished run use up time, so the loop ends.
void ParticleEmitter::RunEmission(float seconds) {
    const float duration = std::max(_settings.duration, kFrameSeconds);
    while (_playing && seconds > 0.0f) {
        const float from = _runTime;
        const bool runEnds = from + seconds >= duration;
        _runTime = runEnds ? duration : from + seconds;
        seconds = runEnds ? seconds - (duration - from) : 0.0f;

        // The remainder carries over: a rate of 10 over 0.25 seconds earns 2.5, so 2 are born and
        // 0.5 waits for the next step.
        _owed += _settings.rate * (_runTime - from);
        int count = static_cast<int>(_owed);
        _owed -= float(count);
        // The start of a step is included and its end is not, so a burst exactly between two steps
        // fires once, in the later one.
        for (const ParticleBurst& burst : _settings.bursts) {
            // One that is set beyond the end of the run comes with the end.
            count += burst.time >= from && (burst.time < _runTime || runEnds) ? burst.count : 0;
        }
        // While emitting is off, whole particles and bursts that fall due are lost, not saved up.
        if (_emitting && count > 0) {
            Emit(count);
        }
        if (runEnds) {
            _runTime = 0.0f;
            _playing = _settings.loop;
        }
    }
}

Vec2 ParticleEmitter::WorldPositionOf(const Particle& particle) const {
    const Affine& toWorld = node().ToWorld();
    // World space pins only the origin; turning or scaling the node still affects particles
    // already born.
    const Vec2 origin = _settings.worldSpace ? particle.birthplace : Vec2(toWorld.origin);
    return origin + toWorld.ApplyToVector(particle.position);
}

const Sprite* ParticleEmitter::SpriteOf(const Particle& particle) const {
    const std::vector<SpritePtr>& sprites = _settings.sprites;
    if (sprites.empty()) {
        return nullptr;
    }
    // With 4 sprites, half a life gives index 2. The clamp below covers an age equal to the life,
    // which would give 4, and a sprite list that shrank after the birth.
    const size_t index =
        _settings.flipbook ? size_t(particle.age / particle.life * float(sprites.size())) : particle.sprite;
    return sprites[std::min(index, sprites.size() - 1)].get();
}

Affine ParticleEmitter::PlacementOf(const Particle& particle) const {
    const float size = particle.size * _settings.sizeOverLife.Evaluate(particle.age / particle.life);
    float degrees = particle.rotation;
    if (_settings.faceMotion) {
        degrees += std::atan2(particle.velocity.y, particle.velocity.x) / kRadiansPerDegree;
    }
    Affine placement = node().ToWorld() * Affine::From(Vec3(0.0f), degrees, Vec3(size, size, 1.0f));
    // The node gives rotation and scale, but its origin is replaced by the particle's own place,
    // which in world space may be far from the node.
    placement.origin = Vec3(WorldPositionOf(particle), 0.0f);
    return placement;
}

Rect ParticleEmitter::WorldBounds() const {
    Rect bounds = Rect::FromCenter(Vec2(node().worldPosition()), Vec2(0.0f));
    for (const Particle& particle : _particles) {
        const Sprite* sprite = SpriteOf(particle);
        const Rect box = PlacementOf(particle).Apply(sprite ? sprite->trimmedBounds() : kPlainSquare);
        // The first box replaces the empty one at the node instead of joining it, so distant
        // particles do not stretch the bounds back to the node.
        bounds = &particle == _particles.data() ? box : bounds.Union(box);
    }
    return bounds;
}

void ParticleEmitter::Draw(Batcher& batcher, const Affine& worldToTarget) const {
    DrawParticles(batcher, worldToTarget, {});
}

void ParticleEmitter::DrawParticles(Batcher& batcher, const Affine& worldToTarget, Color tint) const {
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.life;
        Color shade = tint * color() * particle.color * _settings.colorOverLife.Evaluate(progress);
        // Only the curve's value is clamped; the alpha from tint, emitter, particle and colour
        // curve is then scaled by it.
        shade.a *= Clamp01(_settings.alphaOverLife.Evaluate(progress));
        const Affine toTarget = worldToTarget * PlacementOf(particle);
        if (const Sprite* sprite = SpriteOf(particle)) {
            batcher.DrawSprite(toTarget, *sprite, shade, material().get());
        } else {
            batcher.DrawQuad(toTarget, kPlainSquare, Batcher::kWholeTexture,
                             {.color = shade, .material = material().get()});
        }
    }
}

} // namespace brumvale::engine
