/*
 * Sends mouse, touch, key and wheel events to the input object and checks which nodes hear them
 * and in what order. Listeners write words such as "field.down" into one shared log, and asking
 * for the log empties it, so an expectation covers just what came since the last one. The field is
 * the backdrop and receives what no widget or collider takes, while the panel covers its
 * bottom-left corner. Tests that call the input object directly use Step to let a frame pass
 * before they look at the result.
 */
#include "engine/input/pointer_relay.h"
#include "engine/picking/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/group.h"
#include "engine/widgets/image.h"
#include "support/widget_test.h"

#include <fmt/ranges.h>

namespace brumvale::engine {
namespace {

constexpr Vec2 kOnPanel{50, 50};
constexpr Vec2 kOnField{1000, 600};

/// A field that takes everything, under a panel in the bottom-left corner.
class InputTest : public WidgetTest {
protected:
    // The body can use field and panel because members are initialised before it runs. The panel
    // gets a picture but no relay, so it covers the field without hearing anything until a test
    // calls Listen on it.
    InputTest() {
        input.SetBackdrop(&field);
        Listen(field, "field", {Gesture::Press, Gesture::Click, Gesture::Drag});
        panel.Add<Image>(Color{});
    }

    // Wires only the signals of the gestures asked for. This matters because a gesture that a node
    // has no listener for goes on to an ancestor or to the field. The returned relay lets a test
    // add its own handler behind the logging one.
    PointerRelay& Listen(Node& node, const std::string& name, std::set<Gesture> gestures) {
        PointerRelay& relay = node.Add<PointerRelay>();
        const std::tuple<Gesture, PointerRelay::PointerSignal&, const char*> signals[] = {
            {Gesture::Press, relay.Pressed, "down"},  {Gesture::Press, relay.Released, "up"},
            {Gesture::Click, relay.Clicked, "click"}, {Gesture::Drag, relay.DragBegan, "begin"},
            {Gesture::Drag, relay.Dragged, "drag"},   {Gesture::Drag, relay.DragEnded, "end"},
            {Gesture::Drop, relay.Dropped, "drop"},   {Gesture::Hover, relay.Entered, "enter"},
            {Gesture::Hover, relay.Exited, "exit"}};
        for (const auto& [gesture, signal, word] : signals) {
            if (gestures.contains(gesture)) {
                // The line is built into the closure because name refers to an argument that may
                // be gone when the signal fires.
                signal.Add([this, line = name + '.' + word] { _heard.push_back(line); });
            }
        }
        return relay;
    }

    /// What the listeners heard since this was last asked.
    std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(_heard, {}), " ")); }

    Node& field = Node::Create("Field");
    Node& panel = BoxAt({0, 0}, {100, 100}).node();

private:
    std::vector<std::string> _heard;
};

TEST_F(InputTest, AWobbleIsAClickAndALongerMoveIsADrag) {
    // Six units in two moves stay within the wobble that still counts as a click. The 18 units
    // below come in three moves, and the log shows a begin with only two drags, since the first
    // move is still a wobble.
    Drag(kOnField, kOnField + Vec2(6, 0), 2);
    EXPECT_EQ(Heard(), "field.down field.up field.click");
    Drag(kOnField, kOnField + Vec2(18, 0), 3);
    EXPECT_EQ(Heard(), "field.down field.begin field.drag field.drag field.up field.end");
}

TEST_F(InputTest, WidgetsCoverTheFieldUnlessTheirGroupLetsThePointerThrough) {
    Tap(kOnPanel);
    EXPECT_TRUE(input.IsPointerOverWidget());
    EXPECT_EQ(Heard(), "");

    Listen(panel, "panel", {Gesture::Click});
    Group& group = panel.Add<Group>();
    // A group that is not interactable silences the panel but still covers the field, so the tap
    // reaches nobody. Only when it also stops blocking does the same tap land on the field.
    group.SetInteractable(false);
    Tap(kOnPanel);
    EXPECT_EQ(Heard(), "");
    group.SetBlocksPointer(false);
    Tap(kOnPanel);
    EXPECT_EQ(Heard(), "field.down field.up field.click");
}

TEST_F(InputTest, TheTopmostWidgetIsHitAndEventsBubbleFromIt) {
    Listen(panel, "panel", {Gesture::Click});
    Node& icon = Box(panel, {20, 20}).node();
    icon.Add<Image>(Color{});
    // The icon is hit but has no relay, so the click is resolved upwards to the panel. At scale
    // zero the icon has no area left and the panel itself is hit.
    EXPECT_EQ(input.HitAt(kOnPanel).node, &icon);
    EXPECT_EQ(input.HitAt(kOnPanel).clicked, &panel);
    icon.SetLocalScale(0.0f);
    EXPECT_EQ(input.HitAt(kOnPanel).node, &panel);

    // This canvas also covers the point, so its order alone decides: at -1 it lies below the
    // panel, at 1 above it.
    Canvas& other = Node::Create("Other").Add<Canvas>(-1);
    other.node().Add<Image>(Color{});
    EXPECT_EQ(input.HitAt(kOnPanel).node, &panel);
    other.SetOrder(1);
    EXPECT_EQ(input.HitAt(kOnPanel).node, &other.node());
}

TEST_F(InputTest, AReleaseElsewhereOrAnotherButtonIsNoClick) {
    Listen(panel, "panel", {Gesture::Press, Gesture::Click});
    // The release is over the field, yet the panel that took the press hears it, without a click.
    // The right button adds nothing to the log.
    Drag(kOnPanel, kOnField);
    input.PressMouse(kOnPanel, MouseButton::Right);
    input.ReleaseMouse(kOnPanel, MouseButton::Right);
    Step();
    EXPECT_EQ(Heard(), "panel.down panel.up");
}

TEST_F(InputTest, ADragTakenByAnAncestorEndsThePressAndCanBeDropped) {
    Listen(panel, "panel", {Gesture::Drag});
    Listen(Box(panel, {20, 20}).node(), "item", {Gesture::Press, Gesture::Click});
    Listen(BoxAt({200, 0}, {100, 100}).node(), "bin", {Gesture::Drop, Gesture::Hover});
    // The item holds the press and its parent the drag. When the drag begins the item is released
    // without a click, and the bin is entered and dropped on before the drag ends.
    Drag(kOnPanel, {250, 50}, 1);
    input.MoveMouse(kOnField);
    Step();
    EXPECT_EQ(Heard(), "item.down item.up panel.begin panel.drag bin.enter bin.drop panel.end bin.exit");
}

TEST_F(InputTest, AColliderGetsWhatItTakesAndTheFieldTheRest) {
    Node::Create("Camera").Add<Camera>();
    Node& marker = Node::Create("Marker");
    marker.Add<PolygonCollider>(Rect::FromCenter(Vec2(0), Vec2(20)));
    // The marker listens for clicks alone, so the press and release at the same point still go to
    // the field. A picture laid over the point then takes the tap from both.
    Listen(marker, "marker", {Gesture::Click});
    const Vec2 middle{640, 360};
    Tap(middle);
    EXPECT_EQ(Heard(), "field.down field.up marker.click");
    Box(canvas.node(), {50, 50}).node().Add<Image>(Color{});
    Tap(middle);
    EXPECT_EQ(Heard(), "");
}

TEST_F(InputTest, HandlersMayDestroyTheirNodeOrSwitchThePointerOff) {
    // The logging handler was added first, so "panel.down" is recorded before the node goes.
    // Nothing may use the panel reference after this, and the rest of the gesture must reach no
    // listener.
    Listen(panel, "panel", {Gesture::Press, Gesture::Click, Gesture::Drag}).Pressed.Add([&] {
        panel.DestroyNow();
    });
    Drag(kOnPanel, kOnField);
    EXPECT_EQ(Heard(), "panel.down");

    // Switching the pointer off inside the begin handler ends the press and the drag at once: no
    // drag word follows the begin, and the later tap is not heard.
    field.Get<PointerRelay>()->DragBegan.Add([&] { input.SetPointerEnabled(false); });
    Drag(kOnField, kOnPanel);
    Tap(kOnField);
    EXPECT_EQ(Heard(), "field.down field.begin field.up field.end");
}

TEST_F(InputTest, LosingTheFocusEndsAPressWithoutAClick) {
    input.PressMouse(kOnField);
    input.ReleaseAll();
    // The press has already ended, so this late release must not add a second "up" or a click.
    input.ReleaseMouse(kOnField);
    Step();
    EXPECT_EQ(Heard(), "field.down field.up");
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TouchesKeysAndTheWheelAreReportedFrameByFrame) {
    std::vector<int> countsAtPress;
    field.Get<PointerRelay>()->Pressed.Add([&] { countsAtPress.push_back(input.touchCount()); });
    input.PressMouse(kOnField);
    input.PressTouch(7, {500, 500});
    input.MoveTouch(7, {502, 500});
    input.MoveTouch(7, {505, 501});
    input.TurnWheel(2);
    input.PressKey(Key::Z);
    Step();
    // Each handler sees the count as of its own press, 1 for the mouse and 2 with the touch,
    // though both come before the same Step.
    EXPECT_THAT(countsAtPress, testing::ElementsAre(1, 2));
    // The two moves add up within the frame: 2 + 3 across and 0 + 1 up. The touch is at index 1
    // because the mouse was pressed first.
    EXPECT_EQ(input.touches().at(1).delta, Vec2(5, 1));
    EXPECT_EQ(input.pointerPosition(), kOnField);
    EXPECT_EQ(input.wheel(), 2);
    EXPECT_TRUE(input.WasPressed(Key::Z));

    // A second press of a key that is still down is a repeat, so the key is held but not newly
    // pressed.
    input.PressKey(Key::Z);
    Step();
    EXPECT_EQ(input.touches().at(1).delta, Vec2(0));
    EXPECT_EQ(input.wheel(), 0);
    EXPECT_FALSE(input.WasPressed(Key::Z));
    EXPECT_TRUE(input.IsHeld(Key::Z));
}

} // namespace
} // namespace brumvale::engine
