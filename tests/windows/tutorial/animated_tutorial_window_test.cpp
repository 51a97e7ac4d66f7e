/*
 * Opens the animated tutorial through the UI and checks how its window changes as the screen
 * settles: first the clip, then the confirm button. Each test asserts Shown() before it asks
 * Playing() or Confirmable(), because those two look objects up by name in whatever window is on
 * top.
 */
#include "windows/tutorial/animated_tutorial_window.h"

#include "content/texts/local_texts.h"
#include "support/ui_test.h"

namespace brumvale {
namespace {

class AnimatedTutorialWindowTest : public UiTest {
protected:
    AnimatedTutorialWindow* Shown() { return TopWindow(); }
    AnimatedTutorialWindow* TopWindow() {
        // The cast gives null when a window of another type is on top.
        return dynamic_cast<AnimatedTutorialWindow*>(windows.WindowOnTop());
    }
    bool Confirmable() { return Top().FindByName("ConfirmButton")->activeInHierarchy(); }
    bool Playing() { return Top().FindByName("MoveObjectClip")->activeInHierarchy(); }
};

TEST_F(AnimatedTutorialWindowTest, ShowsHowToMoveAndLetsThePlayerConfirmOnceTheClipHasEnded) {
    ui.ShowAnimatedTutorial("MoveObject");
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_THAT(TextsOf(Top()), testing::Contains(LocalTexts::TutorialMoveObjectTitle()));
    EXPECT_TRUE(Playing());
    EXPECT_FALSE(Confirmable());
    Tap({5, 5});
    Settle();
    EXPECT_NE(Shown(), nullptr) << "a tap beside it does not close it";

    // Stops at the first round that shows the button; ten rounds without it fail the assertion
    // below.
    for (int round = 0; round < 10 && !Confirmable(); ++round) {
        Settle();
    }
    ASSERT_TRUE(Confirmable());
    ExpectTidyOnBothScreens("animated_tutorial");
    Tap(*Top().FindByName("ConfirmButton"));
    Settle();
    EXPECT_EQ(Shown(), nullptr);

    ui.ShowAnimatedTutorial("MoveObject");
    Settle();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Confirmable()) << "shown again, the clip plays again from its start";
    for (int round = 0; round < 10 && !Confirmable(); ++round) {
        Settle();
    }
    EXPECT_TRUE(Confirmable());
}

TEST_F(AnimatedTutorialWindowTest, AnUnknownClipShowsNothingToConfirm) {
    ui.ShowAnimatedTutorial("SwipeToScroll");
    // Spends all ten rounds, as long as the other test waits at most, so a late button would be
    // noticed.
    for (int round = 0; round < 10; ++round) {
        Settle();
    }
    ASSERT_NE(Shown(), nullptr);
    EXPECT_FALSE(Playing());
    EXPECT_FALSE(Confirmable());
}

} // namespace
} // namespace brumvale
