/*
 * Throws a ring of puffs outward while they shrink and fade, with a particle haze on top. OnCreate
 * builds the parts once, Show puts them back to their start and sets the frame counter going, and
 * OnFrame moves them until the counter is idle again.
 */
#include "fieldview/effects/dust_effect.h"

#include "engine/core/random.h"
#include "engine/widgets/image.h"
#include "field/geometry/iso_math.h"
#include "fieldview/effects/effect_parts.h"

namespace brumvale {
namespace {

using namespace effect_parts;
using engine::Vec2;

// The strength falls by a fifth of its first value each frame: 0.8, 0.64, 0.48, 0.32, 0.16 and
// then 0, so the puffs are moved six times before the effect idles.
constexpr int kFrames = 5;
constexpr float kFirstStrength = 0.8f;
constexpr float kSlowest = 2.5f;
constexpr float kFastest = 7.5f;

// The cloud is drawn large: its users scale it to a third or a half.
constexpr int kPuffs = 8;
constexpr float kPuffSide = 190.0f;
constexpr Vec2 kCloudRadii{90.0f, 55.0f};

} // namespace

void DustEffect::OnCreate() {
    MakeOverlay(node());
    // The burst is over in a tenth of a second; this is what hangs in the air afterwards.
    AddParticles(node(), "Haze",
                 {.sprites = {Picture("puff")},
                  .autoPlay = false,
                  .bursts = {{11}},
                  .shape = engine::EmitShape::Ring,
                  .area = kCloudRadii * 1.4f,
                  .life = {0.45f, 0.8f},
                  .speed = {160, 420},
                  .outward = true,
                  .gravity = {0, 260},
                  .drag = 4.5f,
                  .rotation = {0, 360},
                  .spin = {-70, 70},
                  .size = {0.9f, 1.5f},
                  .sizeOverLife = {{0, 0.6f}, {0.3f, 1, engine::Ease::Out}, {1, 0.55f}},
                  .colors = {kDust, kPaleGold},
                  .alphaOverLife = {{0, 0.9f}, {0.4f, 0.8f}, {1, 0}},
                  .onInterface = true});
    for (int i = 0; i < kPuffs; ++i) {
        // The puffs stand 45 degrees apart on a circle that the radii flatten to an ellipse; the
        // first is at (90, 0). No position is zero, which matters because OnFrame takes the
        // direction of flight from it.
        const Vec2 position = IsoMath::Rotate({1.0f, 0.0f}, 360.0f * float(i) / kPuffs) * kCloudRadii;
        engine::Image& puff = AddImage(node(), "Puff", Picture("puff"));
        puff.widget().SetSize(Vec2(kPuffSide)).SetOffset(position);
        _elements.push_back({puff, position});
    }
}

void DustEffect::Show(float delaySeconds) {
    // Hiding the node first means that Show() activates it anew even without a delay, and
    // activation is what starts the time to live.
    node().SetActive(false);
    if (delaySeconds > 0) {
        CallAfter(delaySeconds, {this, [this] { Show(); }});
    } else {
        Show();
    }
}

void DustEffect::Show() {
    node().SetActive(true);
    // A reused cloud still has its puffs flung out, scaled to nothing and transparent, so place,
    // scale and colour are all restored before the next burst.
    for (DustElement& element : _elements) {
        element.velocity = engine::RandomRange(kSlowest, kFastest);
        element.obj->widget().SetOffset(element.savedPosition).LayOutNow();
        element.obj->node().SetLocalScale(1.0f);
        element.obj->SetColor({});
    }
    node().GetBelow<engine::ParticleEmitter>()->Play();
    _currentFrame = 0;
}

void DustEffect::OnFrame() {
    if (_currentFrame == kIdle) {
        return;
    }
    const float strength = float(kFrames - _currentFrame) / kFrames * kFirstStrength;
    for (const DustElement& element : _elements) {
        engine::Node& puff = element.obj->node();
        const Vec2 step = engine::Normalized(element.savedPosition) * element.velocity;
        // The step is added to the world position, so a scaled-down cloud still throws its puffs
        // equally far: at velocity 5, six steps make 30.
        puff.SetWorldPosition(Vec2(puff.worldPosition()) + step);
        puff.SetLocalScale(strength);
        element.obj->SetAlpha(strength);
    }
    // Frame 5 is still drawn, at strength 0, and only then does the counter turn idle.
    _currentFrame = _currentFrame < kFrames ? _currentFrame + 1 : kIdle;
}

} // namespace brumvale
