/*
 * Checks the two signs of a mission outside its windows: the marker on the field and the progress
 * badge of the home screen. The marker gets a mission, a tap handler and a picture, and swaps the
 * picture for a tick when told to update after the progress has changed. The badge gets a text and
 * a mission, opens the briefing on a click if the mission and the mode allow it, and hides after a
 * while.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "foundation/icons/sprites_list.h"
#include "missions/field/mission_popup.h"
#include "missions/ui/mission_briefing_window.h"
#include "missions/ui/mission_progress_badge.h"
#include "missions/ui/mission_window_fixture.h"
#include "ui/hud/home_hud.h"

namespace brumvale {
namespace {

using MissionMarkersTest = MissionWindowTest;

// The attribute cnt="2" is the goal of f1; the field of the same name, set in the marker test, is
// the progress towards it.
constexpr std::string_view kMill = R"(<mission id="m1" title="Flour for the bakery">
    <req id="s1" type="plain"/><req id="f1" type="plain" cnt="2"/></mission>)";

/// A square of the check mark's texture.
engine::SpritePtr SpriteOfWidth(float width) {
    // The texture is borrowed, as only the size of the sprite matters here.
    const engine::SpritePtr check = SpritesList::Instance().Check;
    engine::Sprite::Layout layout;
    layout.source = {{0, 0}, {width, width}};
    layout.size = {width, width};
    return std::make_shared<engine::Sprite>("icon", check->texture(), layout);
}

TEST_F(MissionMarkersTest, AMarkerFitsItsPictureInItsBubbleAndTicksOnceTheMissionIsMet) {
    const MissionPtr mission = Read(kMill);
    int taps = 0;
    MissionPopup& popup = ui.GetNewMissionPopup();
    engine::Node& icon = *popup.node().FindByName("MissionIcon");
    const engine::Rect bubble = popup.node().FindByName("Bubble")->Get<engine::SpriteView>()->WorldBounds();
    // Both sizes have to come out as kIconSide, so a large picture is shrunk and a small one
    // enlarged unless it has that size already.
    for (const float width : {128.0f, 20.0f}) {
        popup.Initialize(mission, {&popup, [&] { ++taps; }}, SpriteOfWidth(width));
        const engine::Rect picture = icon.Get<engine::SpriteView>()->WorldBounds();
        // The intersection equals the picture just when no part of it lies outside the bubble.
        EXPECT_EQ(picture.Intersection(bubble), picture) << width << " wide: within the bubble";
        EXPECT_NEAR(picture.size().x, MissionPopup::kIconSide, 0.01f) << width << " wide";
        EXPECT_GT(picture.min.y, popup.node().worldPosition().y) << "above the tip of the tail";
    }
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(popup.node().FindByName("CompleteIcon")->activeSelf());

    // Changing the progress does not redraw the marker by itself in this test; UpdateState does
    // it.
    RequirementOf(mission, "f1").cnt = 2;
    popup.UpdateState();
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_TRUE(popup.node().FindByName("CompleteIcon")->activeSelf());
    popup.OnPointerClick({});
    // Initialize ran twice with a handler, so a single tap shows that the second replaced the
    // first.
    EXPECT_EQ(taps, 1);
    ui.DisposeMissionPopup(popup);
}

TEST_F(MissionMarkersTest, TheBadgeOpensItsMissionOnlyFromTheUseMode) {
    auto& hud = dynamic_cast<HomeHud&>(ui.GetHomeHud());
    MissionProgressBadge& badge = *hud.node().GetBelow<MissionProgressBadge>();
    const MissionPtr mission = Read(kMill);
    const MissionPtr chapter = Read(R"(<mission id="e1" title="Fair" event_id="fair">
        <req id="s1" type="plain"/><req id="f1" type="plain"/></mission>)");

    badge.Show("Flour for the bakery: 1 / 2", chapter);
    Settle();
    ExpectTidy(badge.node(), "progress_badge");
    const engine::Rect shown = engine::Widget::Of(badge.node()).ScreenRect();
    EXPECT_EQ(shown.Intersection(engine::Screen::Get().bounds()), shown) << "all of it is on the screen";
    EXPECT_TRUE(Shows("Flour for the bakery: 1 / 2"));
    // The event_id on the chapter is what keeps this click from opening the briefing.
    badge.OnClick();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "an event's chapter has a window of its own";

    badge.Show("Flour 1/2", mission);
    // The same click is tried in both modes with the same mission, so the mode alone makes the
    // difference.
    hud.SetBuildSelectMode();
    badge.OnClick();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "not while building";
    hud.SetUseMode();
    badge.OnClick();
    Settle();
    EXPECT_TRUE(TopWindow<MissionBriefingWindow>());
    windows.CloseAllWindows();

    // Nine settles for five seconds put one at about 0.56 seconds; a shorter Settle would need a
    // higher count.
    constexpr int kSettlesForFiveSeconds = 9;
    for (int settle = 0; settle < kSettlesForFiveSeconds; ++settle) {
        Settle();
    }
    EXPECT_FALSE(badge.node().activeSelf()) << "it slides away by itself";
}

} // namespace
} // namespace brumvale
