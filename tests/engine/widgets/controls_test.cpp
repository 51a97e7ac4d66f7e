/*
 * Plays mouse, wheel and key input into buttons, toggles, sliders, text fields and scroll views,
 * and reads back their values, events and rectangles. Boxes are placed by their lower left corner
 * in screen units, so a pointer position can be worked out from the numbers in a test. Frames pass
 * in between where a control animates, coasts or springs back. The scroll view tests share a
 * fixture with ten buttons that note which of them was clicked.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/line_layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/widget_test.h"

namespace brumvale::engine {
namespace {

using ControlsTest = WidgetTest;

TEST_F(ControlsTest, AButtonDipsWithoutLosingItsEdgeAndSwallowsClicksWhileDisabled) {
    Button& outer = BoxAt({0, 0}, {400, 400}).node().Add<Button>();
    Button& button = Box(outer.node(), {200, 200}).node().Add<Button>();
    std::string heard;
    outer.Clicked.Add([&] { heard += "outer "; });
    button.Clicked.Add([&] { heard += "inner "; });

    // The inner button spans 100 to 300, so this is one unit inside its corner. Any dip to below
    // 0.99 draws the edge past the pointer, yet the release there must count as a click.
    input.PressMouse({101, 101});
    Wait(0.3f);
    EXPECT_LT(button.widget().emphasis().scale, 1.0f);
    input.ReleaseMouse({101, 101});
    Wait(0.3f);
    EXPECT_EQ(button.widget().emphasis().scale, 1.0f);
    button.SetInteractable(false);
    // The disabled button takes the tap without a sound and does not let it through to the outer
    // one.
    Tap({200, 200});
    EXPECT_EQ(heard, "inner ");
}

TEST_F(ControlsTest, AButtonThatHidesItselfComesBackAtRest) {
    Button& button = BoxAt({0, 0}, {100, 100}).node().Add<Button>();
    // Switched off by its own click, the button gets no more frames in which to return from its
    // dip.
    button.Clicked.Add([&] { button.node().SetActive(false); });
    Tap({50, 50});
    button.node().SetActive(true);
    EXPECT_EQ(button.widget().emphasis().scale, 1.0f);
}

TEST_F(ControlsTest, AGroupKeepsOneToggleOn) {
    ToggleGroup& group = canvas.node().Add<ToggleGroup>();
    Toggle& left = BoxAt({0, 0}, {50, 50}).node().Add<Toggle>();
    Toggle& right = BoxAt({50, 0}, {50, 50}).node().Add<Toggle>();
    Node& tick = left.node().AddChild("Tick");
    left.SetLooks(&tick);
    std::vector<std::string> heard;
    for (Toggle* toggle : {&left, &right}) {
        toggle->SetGroup(&group);
        toggle->Changed.Add([&, toggle](bool on) {
            heard.push_back(fmt::format("{}{:d}", toggle == &left ? 'L' : 'R', on));
        });
    }
    // No "L1" is heard for this, though the tick appears as it would for a tap.
    left.SetOnSilently(true);
    EXPECT_TRUE(tick.activeSelf());
    Tap({75, 25});
    // The group refuses to let its last toggle go off, so the second tap changes nothing. In the
    // first, the old toggle goes off before the new one is reported on.
    Tap({75, 25});
    EXPECT_THAT(heard, testing::ElementsAre("L0", "R1"));
    EXPECT_FALSE(tick.activeSelf());
    group.SetAllowNone(true);
    Tap({75, 25});
    EXPECT_EQ(group.Selected(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsThePointerInSteps) {
    Slider& slider = BoxAt({100, 0}, {200, 40}).node().Add<Slider>();
    Widget& fill = Box(slider.node()).Stretch();
    Widget& knob = Box(slider.node(), {20, 20});
    slider.SetParts(&fill, &knob);
    slider.SetRange(10, 20, 1);
    // (164 - 100) / 200 = 0.32 of the range from 10 to 20 is 13.2, which the step of 1 rounds to
    // 13. The fill then covers 3/10 of 200.
    Tap({164, 20});
    EXPECT_EQ(slider.value(), 13);
    EXPECT_THAT(fill.ScreenRect(), IsRect(100, 0, 60, 40));
    // The pointer leaves the slider in both directions. The value stops at 20, and the knob is
    // centred on the right end at x = 300.
    Drag({160, 20}, {900, 300});
    EXPECT_EQ(slider.value(), 20);
    EXPECT_THAT(knob.ScreenRect(), IsRect(290, 10, 20, 20));
}

TEST_F(ControlsTest, ATextFieldEditsByCharactersAndKeepsKeysFromTheGame) {
    TextField& field = BoxAt({0, 0}, {300, 50}).node().Add<TextField>(TextStyle{.align = Align::Start});
    field.SetMaxLength(5);
    std::string submitted;
    field.Submitted.Add([&](const std::string& text) { submitted = text; });
    // Typed before the field has the focus, so it must not show up in the text.
    input.TypeText("unheard");
    Tap({200, 25});
    // The line end is dropped and five characters fit, which leaves "Ёжığd". The caret steps back
    // over the d, and Backspace removes the ğ before it.
    input.TypeText("Ёж\nığdır");
    Hit(Key::Left);
    Hit(Key::Backspace);
    EXPECT_EQ(field.text(), "Ёжıd");
    // Puts the caret before the first letter, where Backspace finds nothing to remove and Delete
    // takes the Ё.
    Tap({2, 25});
    Hit(Key::Backspace);
    Hit(Key::Delete);
    input.TypeText("X");
    Hit(Key::Enter);
    EXPECT_EQ(submitted, "Xжıd");

    field.Focus();
    input.PressKey(Key::Escape);
    Hit(Key::Escape);
    EXPECT_FALSE(field.focused());
    // The key that ended the editing is used up and must not reach the game as well.
    EXPECT_FALSE(input.WasReleased(Key::Escape));
    field.Focus();
    Tap({600, 600});
    EXPECT_FALSE(field.focused());
}

TEST_F(ControlsTest, ALongEntrySlidesToKeepTheCaretInSight) {
    TextField& field = BoxAt({0, 0}, {100, 50}).node().Add<TextField>();
    field.SetText("a name much too long for its field");
    field.Focus();
    Widget& caret = Widget::Of(*field.node().FindByName("Caret"));
    for (const Key key : {Key::End, Key::Home}) {
        Hit(key);
        EXPECT_TRUE(field.widget().ScreenRect().Contains(caret.ScreenRect().center()));
    }
}

/// Ten buttons of 100 in a view of 300, whose bottom edge is at y = 200.
class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        // The view is a member with an initialiser, so it exists before this body runs.
        view.content().Add<Column>();
        for (int i = 0; i < 10; ++i) {
            Box(view.content(), {kAuto, 100}).node().Add<Button>().Clicked.Add([this, i] {
                clicks.push_back(i);
            });
        }
    }

    ScrollView& view = BoxAt({0, 200}, {200, 300}).node().Add<ScrollView>();
    std::vector<int> clicks;
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsCoastsAndClicksNothing) {
    // From the rows' point of view a drag upward is a scroll down, here by about 100. The pointer
    // goes down on button 2, which must not take this for a click.
    Drag({100, 250}, {100, 350}, 10);
    const float released = view.position();
    EXPECT_NEAR(released, 100, 15);
    Wait(3);
    EXPECT_GT(view.position(), released + 100);
    EXPECT_FALSE(view.moving());
    EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(ScrollViewTest, ADragThatRestsBeforeItsReleaseDoesNotCoast) {
    DragWithoutRelease({100, 250}, {100, 450});
    Wait(0.4f);
    input.ReleaseMouse({100, 450});
    Wait(1);
    EXPECT_NEAR(view.position(), 200, 1);
}

TEST_F(ScrollViewTest, OnlyWhatIsInViewCanBeTapped) {
    // At position 0 row 3 would lie here, from y = 100 to 200, but the view cuts it off. At the
    // far end the same holds for row 6 at y = 550.
    Tap({100, 150});
    view.SetFraction(1);
    Tap({100, 550});
    Tap({100, 250});
    // Reveal scrolls no further than it must. Row 2 comes in at the top edge, at y = 400 to 500,
    // and row 6 below comes in at the bottom edge, at 200 to 300.
    view.Reveal(Widget::Of(view.content().Child(2)));
    Tap({100, 490});
    view.Reveal(Widget::Of(view.content().Child(6)));
    Tap({100, 210});
    EXPECT_THAT(clicks, testing::ElementsAre(9, 2, 6));
}

TEST_F(ScrollViewTest, ItComesToRestInsideItsRange) {
    // Pulled past its start, the content gives way a little and returns once released.
    DragWithoutRelease({100, 490}, {100, 10});
    EXPECT_LT(view.position(), -20);
    input.ReleaseMouse({100, 10});
    Wait(1);
    EXPECT_EQ(view.position(), 0);

    input.MoveMouse({100, 300});
    input.TurnWheel(-50);
    Step();
    // The view under the pointer has used the wheel, so nothing is left for others.
    EXPECT_EQ(input.wheel(), 0);
    Wait(1);
    EXPECT_EQ(view.position(), 700);

    // Nine rows are 900 long, so the range shrinks from 700 to 600 and the position has to follow.
    view.content().Child(0).Destroy();
    Wait(1);
    EXPECT_EQ(view.position(), 600);
}

TEST_F(ScrollViewTest, ItsRangeIsKnownBeforeAnyLayoutAndIsTheOneALayoutGives) {
    view.SetPadding(10);
    ASSERT_EQ(view.widget().placedRect().size(), Vec2(0)) << "laid out already";
    // Ten rows of 100 in 300 less the padding at both ends.
    view.SetPosition(5000);
    // 1000 - (300 - 2 * 10) = 720, and the 5000 asked for is cut down to it.
    EXPECT_EQ(view.position(), 720);
    EXPECT_EQ(view.ViewLength(), 300);
    EXPECT_EQ(view.widget().placedRect().size(), Vec2(0)) << "a fixed view was laid out to be read";
    Step();
    EXPECT_EQ(view.Range(), 720);
    EXPECT_EQ(Widget::Of(view.content()).placedRect().height(), 1000);
    EXPECT_EQ(view.position(), 720);

    // Stretched to the screen's height, it is laid out to be read.
    view.widget().SetAnchors(anchor::kBottomLeft, anchor::kTopLeft);
    view.SetPosition(5000);
    EXPECT_EQ(view.position(), 1000 - (720 - 20));
    EXPECT_EQ(view.ViewLength(), 720);
}

TEST_F(ScrollViewTest, PaddingWiderThanTheViewLeavesTheContentNoRoom) {
    // 400 of padding each way in a view of 200 by 300: the whole 1000 of rows lies past the view.
    view.SetPadding(200);
    view.SetPosition(5000);
    // 300 - 400 counts as no room at all, so the range is 1000 and not 1100.
    EXPECT_EQ(view.position(), 1000);
    Step();
    EXPECT_EQ(Widget::Of(view.content()).placedRect().height(), 1000);
    EXPECT_EQ(view.Range(), 1000);
}

TEST_F(ControlsTest, AHorizontalViewScrollsLeftwardAndShowsItsThumb) {
    ScrollView& view = BoxAt({0, 0}, {200, kAuto}).node().Add<ScrollView>(ScrollDirection::Horizontal);
    view.content().Add<Row>();
    Widget& strip = Box(view.content(), {800, 60});
    Widget& thumb = Box(BoxAt({0, 100}, {200, 8}).node()).Stretch();
    view.SetThumb(&thumb);
    DragWithoutRelease({190, 30}, {40, 30});
    EXPECT_THAT(strip.ScreenRect(), IsRect(-150, 0, 800, 60));
    // The view shows 200 of 800, so the thumb is a quarter of its 200 wide track, and 150 / 800 of
    // that track is 37.5.
    EXPECT_THAT(thumb.ScreenRect(), IsRect(37.5f, 100, 50, 8));
}

} // namespace
} // namespace brumvale::engine
