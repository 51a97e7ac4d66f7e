/*
 * Plays the short-lived effects over the field, along with bubbles, clouds and the land cursor.
 * Most effects come from one factory, which takes them back when their time is up and hands them
 * out again, so the tests look at what a second use inherits from the first. Bubbles and clouds
 * are checked for cost as well: they should move in pixel steps, and bubbles only while in view.
 * Timing is counted in frames or seconds, and figures are often taken just before and just after a
 * change.
 */
#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "field/extensions/grow_data.h"
#include "fieldview/effects/buy_sector_cursor.h"
#include "fieldview/effects/dust_effect.h"
#include "fieldview/effects/effect_factory.h"
#include "fieldview/effects/fireworks_show_trigger.h"
#include "fieldview/effects/floating_timer.h"
#include "fieldview/effects/flying_bonus_text.h"
#include "fieldview/field_scene.h"
#include "fieldview/popups/state_pop_up.h"
#include "fieldview/weather/cloud.h"
#include "foundation/display/input_event_bridge.h"
#include "support/field_test.h"

#include <cmath>

namespace brumvale {
namespace {

using engine::Node;
using engine::Vec2;

class EffectsTest : public FieldTest {
protected:
    // Puts an effect on the canvas and returns it as its own type, so a call to the factory can be
    // wrapped directly.
    template <class T>
    T& Shown(T& effect) {
        effect.node().SetParent(&canvas);
        return effect;
    }

    // The effect must have a label below it, because the result of the search is used unchecked.
    static std::string TextOf(const engine::Component& effect) {
        return effect.node().GetBelow<engine::Label>()->text();
    }

    std::shared_ptr<StatePopUp> AddBubble(int icon = StatePopUp::ICON_ROAD) {
        return field->addChild(std::make_shared<StatePopUp>(icon, StatePopUp::BG_RED, false, "", "", false));
    }

    EffectFactory& factory = EffectFactory::Instance();
    Node& canvas = Node::Create("Canvas").Add<engine::Canvas>().node();
};

TEST_F(EffectsTest, AnEffectComesBackOncePerHandOut) {
    EffectFactoryItem& early = Shown(factory.GrowEffect());
    EffectFactoryItem& late = Shown(factory.GrowEffect());
    EffectFactoryItem& kept = Shown(factory.InHandArrows());
    ASSERT_NE(&early, &late);
    Wait(0.5f);
    // Returned by hand halfway through its time. Its own timer must not return it a second time
    // when the remaining time has passed.
    factory.ReturnToCache(early);
    EXPECT_TRUE(late.running());
    Wait(0.6f);
    EXPECT_FALSE(late.running());
    EXPECT_TRUE(kept.running());

    // The item returned last is handed out first: late came back at about 1.1 seconds, early at
    // 0.5.
    EXPECT_EQ(&Shown(factory.GrowEffect()), &late);
    EXPECT_EQ(&factory.GrowEffect(), &early);
    // A third request has to give a new item. If early had been returned twice, it would turn up
    // here again while still in use.
    EXPECT_THAT(&factory.GrowEffect(), testing::Not(testing::AnyOf(&early, &late)));
    Wait(0.9f);
    EXPECT_TRUE(late.running()) << "its time starts anew";
}

TEST_F(EffectsTest, FlyingTextsAreSignedAndLaterLinesLastLonger) {
    FlyingBonusText& gain = Shown(factory.FlyingBonusTextEffect());
    FlyingBonusText& loss = Shown(factory.FlyingBonusTextEffect());
    gain.StartFly(Item("item_flour"), 3, 0);
    loss.StartFly(nullptr, -2, 9);
    EXPECT_EQ(TextOf(gain), "+3 Flour");
    EXPECT_EQ(TextOf(loss), "-2");
    Wait(2);
    EXPECT_FALSE(gain.running());
    EXPECT_TRUE(loss.running());
    Wait(3);
    EXPECT_FALSE(loss.running());
}

TEST_F(EffectsTest, TheTimerCountsDownStaysForAddedTimeAndOutlivesItsCrop) {
    FieldScene::Build();
    GameFieldObjectPtr crop = Make("wheat");
    crop->growData()->seedTime = kStartTime;
    // 3725 seconds are 3600 + 120 + 5, shown as 1:02:05.
    crop->growData()->growTime = 3725;
    FloatingTimer& timer = Shown(factory.GetFloatingTimer());
    timer.Show(crop);
    timer.AddDuration(1);
    EXPECT_EQ(TextOf(timer), "1:02:05");
    Wait(2.5f);
    // 3722.5 seconds are left and 1:02:03 is shown, so a part of a second counts as a whole one.
    EXPECT_EQ(TextOf(timer), "1:02:03");
    EXPECT_EQ(FloatingTimer::GetShown(crop), &timer);
    Wait(0.6f);
    // The crop is released as soon as hiding begins, while the timer itself runs a little longer
    // before it goes back to the factory.
    EXPECT_EQ(FloatingTimer::GetShown(crop), nullptr);
    EXPECT_TRUE(timer.running()) << "it is still hiding";
    Wait(0.3f);

    ASSERT_EQ(&Shown(factory.GetFloatingTimer()), &timer);
    timer.Show(crop);
    // The test gives up its reference while the timer is showing, and the timer still has to run
    // to its end.
    crop = nullptr;
    Wait(2.5f);
    EXPECT_FALSE(timer.running());
}

TEST_F(EffectsTest, DustWaitsForItsDelayAndStartsFromTheSameCloudEachTime) {
    DustEffect& dust = Shown(factory.GetDustEffect());
    dust.Show(0);
    const engine::Image& puff = *dust.node().GetBelow<engine::Image>();
    // Read before a frame has passed, so this is the puff's starting point, against which the
    // restart at the end is measured.
    const Vec2 rest(puff.node().localPosition());
    Step(6);
    EXPECT_GT(engine::Length(Vec2(puff.node().localPosition()) - rest), 14);
    EXPECT_EQ(puff.color().a, 0);
    Wait(1);

    ASSERT_EQ(&Shown(factory.GetDustEffect()), &dust);
    dust.Show(2);
    Wait(1.9f);
    // While the delay lasts the effect is handed out but not running, so running alone does not
    // tell whether it is free.
    EXPECT_FALSE(dust.running());
    Wait(0.3f);
    EXPECT_TRUE(dust.running());
    dust.Show();
    // Show on a running effect begins again, and the puff has to be back at its start within the
    // same call.
    EXPECT_LT(engine::Length(Vec2(puff.node().localPosition()) - rest), 0.01f);
}

TEST_F(EffectsTest, FireworksBurstAndCleanUpAfterThemselves) {
    // A handle is used because the show destroys itself: the handle then tests as false, where a
    // reference would dangle.
    const engine::Handle<FireworksShowTrigger> show = factory.FireworksShow(field->node());
    // The show has to cope with one of its parts being absent.
    show->LeftHorizontal = nullptr;
    Wait(2);
    EXPECT_GT(show->node().Find("Sparks")->Get<engine::ParticleEmitter>()->particleCount(), 0);
    Wait(10);
    EXPECT_FALSE(show);
}

TEST_F(EffectsTest, TheCloudTransitionCoversThenClearsAndCanBePlayedAgain) {
    int covered = 0;
    for (int round = 1; round <= 2; ++round) {
        factory.ShowSquareCloudsEffect(canvas, [&] { ++covered; });
        // The count stays at 1 in the second round too, so the first transition's node is reused
        // and not joined by another.
        ASSERT_EQ(canvas.childCount(), 1);
        Step(239);
        // The callback comes in frame 240, and the clouds are gone in frame 360. Both are checked
        // one frame early and then on time.
        EXPECT_EQ(covered, round - 1);
        Step(1);
        EXPECT_EQ(covered, round);
        Step(119);
        EXPECT_TRUE(canvas.Child(0).activeSelf());
        Step(1);
        EXPECT_FALSE(canvas.Child(0).activeSelf());
    }
}

TEST_F(EffectsTest, ACloudsPictureFollowsItAPixelAtATime) {
    field->setScaleX(0.37);
    field->setScaleY(0.37);
    const auto cloud = field->addChild(std::make_shared<Cloud>());
    cloud->setIsEnabled(true);
    const DisplayObjectPtr picture = cloud->getChildAt(0);
    // Converts units of the field to pixels on the screen, including the field's own scale of
    // 0.37.
    const double pixelsPerUnit = 0.37 * engine::Camera::Main().PixelsPerUnit();
    // A drift of 0.3 pixels a frame moves the picture every fourth frame, once it is a pixel behind, both
    // ways at once.
    constexpr double kDrift = 0.3;
    const double startX = picture->x();
    const double startY = picture->y();
    int moves = 0;
    for (int frame = 0; frame < 16; ++frame) {
        const double x = picture->x();
        cloud->Translate(static_cast<float>(kDrift / pixelsPerUnit),
                         static_cast<float>(-kDrift / pixelsPerUnit));
        const double movedX = (picture->x() - startX) * pixelsPerUnit;
        const double movedY = (picture->y() - startY) * pixelsPerUnit;
        // After three frames the picture is 0.9 pixels behind and waits. The fourth makes it 1.2,
        // and the picture catches up in the same call, so the lag stays under 1.
        EXPECT_LT((frame + 1) * kDrift - movedX, 1.0) << "frame " << frame;
        EXPECT_NEAR(movedX, -movedY, 1e-3) << "frame " << frame;
        moves += picture->x() != x ? 1 : 0;
    }
    EXPECT_EQ(moves, 4);
    // Each move covers the whole lag, not just one pixel: four moves of 1.2 make 4.8, which is 16
    // x 0.3, so no drift is lost to rounding.
    EXPECT_NEAR((picture->x() - startX) * pixelsPerUnit, 16 * kDrift, 1e-3);
}

TEST_F(EffectsTest, ABubbleBobsInWholePixelsOfTheScreen) {
    // The field under it is painted again only in the frames in which it moves by a pixel.
    constexpr int kFrames = 120;
    engine::Screen::Get().Resize(1280, 720);
    field->setScaleX(0.37);
    field->setScaleY(0.37);
    const auto bubble = AddBubble();
    Wait(1.0f);
    const auto pictures = bubble->node().GetAllBelow<engine::SpriteView>();
    ASSERT_FALSE(pictures.empty());
    const Node& face = pictures.front()->node();
    const float pixelsPerUnit = engine::Camera::Main().PixelsPerUnit();
    const float firstY = face.worldPosition().y * pixelsPerUnit;
    float lowest = firstY;
    float highest = firstY;
    int moves = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float y = face.worldPosition().y * pixelsPerUnit;
        Step();
        const float now = face.worldPosition().y * pixelsPerUnit;
        // The remainder is taken to the nearest whole number, so a tiny error on either side stays
        // near 0. With fmod, an offset of 0.9995 would look almost a pixel wrong.
        EXPECT_NEAR(std::remainder(now - firstY, 1.0f), 0.0f, 1e-3f) << "frame " << frame;
        moves += now != y ? 1 : 0;
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
    }
    // A bubble that stood still would pass the other checks, so it has to travel at least two
    // pixels.
    EXPECT_GE(highest - lowest, 2.0f) << "it does not bob";
    EXPECT_LT(moves, kFrames / 3);
}

TEST_F(EffectsTest, ABubbleFlipsBackAndNamesWhatItCannotShow) {
    const auto bubble = AddBubble();
    EXPECT_EQ(bubble->progress(), 0);
    bubble->animationFlip();
    EXPECT_EQ(bubble->progress(), 1);
    EXPECT_TRUE(bubble->flipped());
    bubble->restore();
    // Restoring twice has to leave the same state as restoring once.
    bubble->restore();
    EXPECT_FALSE(bubble->flipped());

    AddBubble(StatePopUp::ICON_REFILL);
    EXPECT_EQ(log.TakeErrors("Unknown state icon"), 1);
}

TEST_F(EffectsTest, BubblesGiveTheirHighlightsBack) {
    // The first bubble fills the factory's cache. The nodes that stay behind are counted only
    // after that, so they belong to the baseline.
    AddBubble()->kill();
    Step();
    const int nodes = scene.CountNodes();
    AddBubble()->kill();
    // Removal from the parent is a second way for a bubble to go, and it must give the highlight
    // back just as kill does.
    AddBubble()->removeFromParent();
    Step();
    EXPECT_EQ(scene.CountNodes(), nodes);
    // The bubbles lived one after another, so a single highlight served all three.
    EXPECT_EQ(factory.node().GetAllBelow<EffectFactoryItem>().size(), 1);
}

TEST_F(EffectsTest, OnlyBubblesInViewAreMoved) {
    const auto bubble = AddBubble();
    bubble->setX(5000);
    // Each call plays ten frames, so asking whether the bubble moves also takes the scene forward.
    const auto moves = [&] {
        const Node& face = *bubble->node().Find(StatePopUp::kFacePath);
        const engine::Vec3 before = face.worldPosition();
        Step(10);
        return face.worldPosition() != before;
    };
    Wait(1);
    EXPECT_FALSE(moves());
    EXPECT_FALSE(bubble->node().Get<engine::Animator>()->running());
    engine::Camera::Main().node().SetWorldPosition(Vec2(5000, 0));
    EXPECT_TRUE(moves());
}

TEST_F(EffectsTest, ABubbleDrawsOverWhatIsAroundItAndSoDoesAPictureItGetsLater) {
    const auto bubble = AddBubble();
    Step();
    const Node& body = *bubble->node().Find("Body");
    // True if each picture below the body is on the effects layer. An empty body would pass as
    // well, but the failure expected after a picture is added shows that pictures are found.
    const auto lifted = [&] {
        return std::ranges::all_of(body.GetAllBelow<engine::Drawable>(), [](const engine::Drawable* picture) {
            return picture->sortLayer() == engine::SortLayer::Effects;
        });
    };
    EXPECT_TRUE(lifted());
    // As a picture that was still loading when the bubble was first shown.
    auto& face = static_cast<FSprite&>(*body.Find("Face")->Get<InputEventBridge>()->dispObj());
    face.addChild(std::make_shared<FSprite>())
        ->setSprite(
            engine::Sprite::FromTexture(engine::Texture::FromPixels({8, 8, engine::Rgba{0, 0, 255, 255}})));
    EXPECT_FALSE(lifted());
    // The tree is numbered again at the end of this frame, and the bubble is played in the next.
    Step(2);
    EXPECT_TRUE(lifted());
}

TEST_F(EffectsTest, TheLandCursorSwingsAlongItsDirection) {
    const auto cursor = field->addChild(std::make_shared<BuySectorCursor>());
    const DisplayObjectPtr arrow = static_cast<FSprite&>(*cursor->getChildAt(0)).getChildAt(0);
    cursor->setDirection(Direction::SW);
    const Vec2 rest(arrow->x(), -arrow->y());
    cursor->setDirection(Direction::UNDEFINED);
    // The swing is timed in fixed steps, and the offset after 90 of them is measured from the rest
    // point for SW, although the direction has been UNDEFINED since.
    Wait(90 * engine::kFixedStepSeconds);
    EXPECT_NEAR(arrow->x() - rest.x, -32, 0.1);
    EXPECT_NEAR(-arrow->y() - rest.y, 8, 0.1);
}

TEST_F(EffectsTest, ACloudFadesInFliesAndStartsAgainOnceOutOfRange) {
    const auto cloud = field->addChild(std::make_shared<Cloud>());
    cloud->setIsEnabled(true);
    const DisplayObjectPtr picture = cloud->getChildAt(0);
    Step(200);
    // 0.3 is as opaque as the cloud is by the end of its fade-in.
    EXPECT_NEAR(picture->alpha(), 0.3, 0.005);
    cloud->Translate(0, 4000);
    // The picture follows the jump at first. The new start near the origin, faint again, shows
    // only after further frames.
    EXPECT_GT(picture->y(), 3000);
    Step(80);
    EXPECT_LT(picture->alpha(), 0.05);
    EXPECT_LT(std::abs(picture->y()), 510);
    cloud->setIsEnabled(false);
    // Disabling takes the picture out of the cloud, not merely out of sight.
    EXPECT_EQ(cloud->numChildren(), 0);
}

} // namespace
} // namespace brumvale
