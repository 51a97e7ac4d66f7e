#include "fieldview/effects/production_effect.h"

#include "engine/animation/animator.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/effect_parts.h"
#include "fieldview/effects/on_screen_motion.h"

#include <algorithm>
#include <cmath>

namespace brumvale {
namespace {

using namespace effect_parts;
using engine::Node;
using engine::Vec2;

constexpr double kGearDegreesPerSecond = 70;
/// The small gear has six teeth to the large one's nine.
constexpr float kSmallGearRatio = -1.5f;
constexpr Vec2 kSmallGearPosition{-19.0f, -14.0f};
/// From the large gear's middle to the tips of its upper teeth.
constexpr float kGearReach = 20.0f;
constexpr double kPuffSeconds = 0.3;

} // namespace

/// Turns the gears and raises the dust while somebody can see them.
class ProductionEffect::Machinery : public OnScreenMotion {
public:
    Machinery(Node& large, Node& small, engine::ParticleEmitter& dust)
        : _large(large), _small(small), _dust(dust) {}

    void Play(double seconds, float zoomScale) override {
        constexpr double kTwoTurns = 720;
        const auto degrees = static_cast<float>(std::fmod(seconds * kGearDegreesPerSecond, kTwoTurns));
        _large->SetLocalRotation(-degrees);
        _small->SetLocalRotation(-degrees * kSmallGearRatio);
        // They grow downwards, away from the state bubble above them, but their middle stays at or over
        // the footprint's: on a low building it would sink into the yard in front, so there they grow only
        // as far as the room under the bubble allows.
        Node& wheels = *_large->parent();
        const float drop = std::max(kGearReach * (1 - zoomScale), -_rise);
        wheels.SetLocalScale(std::min(zoomScale, 1 - drop / kGearReach));
        wheels.SetLocalPosition(Vec2(0.0f, drop));
        if (seconds >= _nextPuff) {
            _nextPuff = seconds + kPuffSeconds;
            _dust->Emit(1);
        }
    }

    /// How far the gear's middle stands above the footprint's.
    void SetRise(float rise) { _rise = rise; }

private:
    float _rise = 0.0f;
    engine::Handle<Node> _large;
    engine::Handle<Node> _small;
    engine::Handle<engine::ParticleEmitter> _dust;
    double _nextPuff = 0;
};

Vec2 ProductionEffect::GearRise(float height) {
    constexpr float kBelowBubble = 18.0f;
    // Half way up the front, on the upright through the footprint's middle: every building's picture stands
    // over that line to near its full height, slim or wide, so the gear is on it and not in the air beside
    // it. The state bubble's tail hangs down to 23 above half the height and the gears reach 20 above their
    // middle, so they sit a little lower than half way, clear of the bubble when both show.
    return {0.0f, height / 2 - kBelowBubble};
}

void ProductionEffect::OnCreate() {
    using namespace engine::anim;
    _dustChunks = AddParticles(node(), "Dust",
                               {.sprites = {Picture("puff")},
                                .autoPlay = false,
                                .shape = engine::EmitShape::Ring,
                                // The far side of the ring would be drawn over the building.
                                .mask = [](Vec2 point) { return point.y < 0; },
                                .life = {1.0f, 1.5f},
                                .speed = {8, 18},
                                .outward = true,
                                .gravity = {0, 26},
                                .rotation = {0, 360},
                                .spin = {-30, 30},
                                .size = {0.36f, 0.55f},
                                .sizeOverLife = {{0, 0.3f}, {1, 1, Ease::Out}},
                                .colors = {kDust},
                                .alphaOverLife = {{0, 0}, {0.2f, 0.9f}, {1, 0}}});
    FollowDaylight(*_dustChunks);

    Node& gear = node().AddChild("Gear");
    Node& wheels = gear.AddChild("Wheels");
    Node& small = AddSprite(wheels, "Small", Picture("gear_small")).node();
    small.SetLocalPosition(kSmallGearPosition);
    Node& large = AddSprite(wheels, "Large", Picture("gear")).node();
    _gear = Animate(gear, {State("Start", Scale({{0, 0.1f}, {0.35f, 1, Ease::OutBack}}))});
    _machinery = &_dustChunks->node().Add<Machinery>(large, small, *_dustChunks);
}

void ProductionEffect::StartAnimation(engine::Vec3 centre) {
    constexpr float kDustSpread = 0.75f;
    const GameFieldObject* host = HostOf(node());
    const Vec2 cells = host ? Vec2(host->isoSizeX(), host->isoSizeY()) : Vec2(1.0f);
    const float height = host ? static_cast<float>(host->isoSizeZ() * IsoMath::kLevelHeight) : 0.0f;
    _dustChunks->settings().area = IsoMath::GetFloorBounds(cells).size() * kDustSpread;
    _dustChunks->node().SetWorldPosition(centre);
    const Vec2 rise = ProductionEffect::GearRise(height);
    _gear->node().SetWorldPosition(Vec2(centre) + rise);
    if (_machinery) {
        _machinery->SetRise(rise.y);
    }
    _gear->SetTrigger("Start");
}

} // namespace brumvale
