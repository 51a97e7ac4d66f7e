#include "fieldview/effects/effect_templates.h"

#include "engine/animation/animator.h"
#include "engine/picking/collider.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"
#include "field/object/game_field_object.h"
#include "fieldview/effects/bonus_added_particles.h"
#include "fieldview/effects/effect_parts.h"
#include "fieldview/effects/on_screen_motion.h"
#include "foundation/display/input_event_bridge.h"

namespace brumvale::effect_templates {
namespace {

using namespace effect_parts;
using namespace engine::anim;
using engine::Color;
using engine::EmitShape;
using engine::Node;
using engine::ParticleEmitter;
using engine::ParticleSettings;
using engine::Vec2;

constexpr float kUntilReturned = EffectFactoryItem::kUntilReturned;

/// Four arrows that point away from the sides of whichever object they are put on.
class SideArrows : public EffectFactoryItem {
public:
    SideArrows() : EffectFactoryItem(kUntilReturned) {}

    using EffectFactoryItem::OnCreate;
    void OnCreate() override {
        for (const char* side : {"nw", "ne", "se", "sw"}) {
            AddSprite(node(), side, Picture(std::string("arrow_") + side));
        }
        const engine::Delegate<float> spread{this, &SideArrows::Spread};
        Animate(node(), {State("Show", Drive({{0, -0.6f}, {0.2f, 0.8f, Ease::OutBack}}, spread),
                               Fade({{0, 0}, {0.15f, 1}}))
                             .Then("Pulse"),
                         State("Pulse", Drive(Wave(0.15f, 0.9f, 0.8f), spread)).Loop()});
    }

private:
    /// `gap` is in cells from the footprint.
    void Spread(float gap) {
        const GameFieldObject* host = HostOf(node());
        const Vec2 half = host ? Vec2(host->isoSizeX(), host->isoSizeY()) / 2.0f : Vec2(1.0f);
        for (int direction = 0; direction < Direction::kCount; ++direction) {
            const Vec2 iso = IsoMath::ToVector2(Direction::getCoordsByDirection(direction)) * (half + gap);
            node().Child(direction).SetLocalPosition(IsoMath::ToWorld(iso.x, iso.y));
        }
    }
};

/// A light that is numbered with the display tree, and so lies just behind the display objects beside it.
class Backlight : public EffectFactoryItem {
public:
    Backlight() : EffectFactoryItem(kUntilReturned) {}

    using EffectFactoryItem::OnCreate;
    void OnCreate() override {
        _view = AddSprite(node(), "Halo", Picture("halo"));
        SortingTargetsChanged();
    }
    void ListSortingTargets(engine::SortingTargets& targets) const override {
        if (engine::SpriteView* view = _view.get()) {
            targets.Add(view->sortingTarget());
        }
    }

private:
    engine::Handle<engine::SpriteView> _view;
};

/// Plays its other emitters together with the first, which is the one that its user plays.
class Burst : public EffectFactoryItem {
public:
    using EffectFactoryItem::EffectFactoryItem;

    void OnShow() override {
        EffectFactoryItem::OnShow();
        const std::vector<ParticleEmitter*> emitters = node().GetAllBelow<ParticleEmitter>();
        for (size_t i = 1; i < emitters.size(); ++i) {
            emitters[i]->Play();
        }
    }
};

ParticleSettings Sparkles(int count, float speed) {
    return {.sprites = {Picture("spark")},
            .autoPlay = false,
            .bursts = {{count}},
            .life = {0.4f, 0.75f},
            .speed = {speed / 2, speed},
            .drag = 4.0f,
            .spin = {-120, 120},
            .size = {0.5f, 1.0f},
            .sizeOverLife = {{0, 0.3f}, {0.2f, 1, Ease::Out}, {1, 0.2f, Ease::In}},
            .colors = {kGold, kPaleGold, Color{}}};
}

} // namespace

EffectFactoryItem& InHandArrows() {
    return Node::Create("InHandArrows").Add<SideArrows>();
}

EffectFactoryItem& Coin() {
    constexpr float kCoinScale = 0.95f;
    constexpr float kHaloScale = 0.8f;
    Node& root = Node::Create("CoinCollectPopup");
    Node& body = root.AddChild("Body");
    Node& face = body.AddChild("Face");
    AddSprite(face, "Halo", Picture("halo")).node().SetLocalScale(kHaloScale);
    Node& coin = AddSprite(face, "Coin", engine::Sprite::Find("GUI/icon_gold")).node();
    coin.SetLocalScale(kCoinScale);
    coin.Add<engine::SpriteCollider>();
    coin.Add<InputEventBridge>();
    root.Add<HoveringMarker>(body);

    /// Pops up at every hand-out; its animator rests in between.
    struct PoppingCoin : EffectFactoryItem {
        PoppingCoin() : EffectFactoryItem(kUntilReturned) {}
        void OnEnable() override { node().Get<engine::Animator>()->SetEnabled(true); }
    };
    Animate(root, {State("Show", Scale({{0, 0.2f}, {0.35f, 1, Ease::OutBack}}, "Body/Face"))
                       .Initial()
                       .IfCompleted([](engine::Animator& animator) { animator.SetEnabled(false); })});
    return root.Add<PoppingCoin>();
}

EffectFactoryItem& BubbleHalo() {
    return Node::Create("StatePopupHilight").Add<Backlight>();
}

EffectFactoryItem& Growth() {
    Node& root = Node::Create("GrowEffect");
    AddParticles(root, "Leaves",
                 {.sprites = {Picture("leaf")},
                  .autoPlay = false,
                  .bursts = {{7}},
                  .shape = EmitShape::Diamond,
                  .area = {64, 30},
                  .life = {0.55f, 0.85f},
                  .speed = {90, 170},
                  .direction = {50, 130},
                  .gravity = {0, -330},
                  .rotation = {0, 360},
                  .spin = {-300, 300},
                  .size = {0.6f, 1.0f}});
    FollowDaylight(*root.GetBelow<ParticleEmitter>());
    ParticleSettings sparkles = Sparkles(5, 150);
    sparkles.area = {60, 30};
    sparkles.direction = {50, 130};
    AddParticles(root, "Sparkles", std::move(sparkles));
    return root.Add<Burst>();
}

EffectFactoryItem& Balloons() {
    constexpr float kSeconds = 5.0f;
    Node& root = Node::Create("Balloons");
    AddParticles(root, "Balloons",
                 {.sprites = {Picture("balloon")},
                  .autoPlay = false,
                  .duration = 0.9f,
                  .rate = 12,
                  .bursts = {{5}},
                  .shape = EmitShape::Diamond,
                  .area = {170, 70},
                  .life = {2.8f, 3.8f},
                  .speed = {50, 110},
                  .direction = {55, 125},
                  .gravity = {6, 60},
                  .drag = 0.4f,
                  .rotation = {-14, 14},
                  .spin = {-8, 8},
                  .size = {0.75f, 1.1f},
                  .sizeOverLife = {{0, 0.1f}, {0.1f, 1, Ease::OutBack}},
                  .colors = PartyColors()});
    AddParticles(root, "Confetti",
                 {.sprites = {Picture("confetti")},
                  .autoPlay = false,
                  .bursts = {{50}},
                  .area = {60, 30},
                  .life = {1.3f, 2.1f},
                  .speed = {220, 560},
                  .direction = {45, 135},
                  .gravity = {0, -220},
                  .drag = 2.4f,
                  .rotation = {0, 360},
                  .spin = {-500, 500},
                  .size = {0.7f, 1.1f},
                  .colors = PartyColors()});
    return root.Add<Burst>(kSeconds);
}

EffectFactoryItem& BonusAdded() {
    Node& root = MakeOverlay(Node::Create("BonusAdded"));
    ParticleSettings sparkles = Sparkles(10, 260);
    sparkles.onInterface = true;
    AddParticles(root, "Sparkles", std::move(sparkles)).node().Add<BonusAddedParticles>();
    return root.Add<EffectFactoryItem>();
}

EffectFactoryItem& WheelStars() {
    constexpr float kSeconds = 1.6f;
    Node& root = MakeOverlay(Node::Create("FortuneWheelStars"));
    AddParticles(root, "Stars",
                 {.sprites = {Picture("star")},
                  .bursts = {{7}},
                  .life = {0.5f, 0.9f},
                  .speed = {40, 140},
                  .gravity = {0, -120},
                  .drag = 1.6f,
                  .rotation = {0, 360},
                  .spin = {-240, 240},
                  .size = {0.5f, 1.2f},
                  .onInterface = true});
    return root.Add<EffectFactoryItem>(kSeconds);
}

EffectFactoryItem& Like() {
    constexpr float kSeconds = 1.6f;
    Node& root = MakeOverlay(Node::Create("Like"));
    AddImage(root, "Thumb", Picture("like"));
    Animate(root, {State("Show", Scale({{0, 0.2f}, {0.35f, 1, Ease::OutBack}}, "Thumb"),
                         Rotate({{0, 30}, {0.9f, 0, Ease::OutElastic}}, "Thumb"),
                         Move({{0, {0, 0}}, {kSeconds, {60, 50}, Ease::Out}}, "Thumb"),
                         Fade({{0, 1}, {kSeconds - 0.4f, 1}, {kSeconds, 0}}))});
    return root.Add<EffectFactoryItem>(kSeconds);
}

} // namespace brumvale::effect_templates
