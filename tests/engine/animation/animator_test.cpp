/*
 * Plays small controllers on nodes of a test scene and checks poses, events and transitions at
 * chosen moments. States are built from tracks and conditions, Animate attaches them to a node,
 * and the tests then set parameters or triggers and move time on with Step or Wait. Callbacks made
 * by Note write into one shared list, so the order of events can be compared as a whole. Poses are
 * often read right after a parameter changes, while the events are expected only once a frame has
 * been stepped.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_view.h"
#include "engine/render/texture.h"
#include "engine/widgets/group.h"
#include "engine/widgets/widget.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace brumvale::engine {
namespace {

using namespace anim;
using testing::ElementsAre;
using testing::IsEmpty;

class AnimatorTest : public EngineTest {
protected:
    Callback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    // Open grows the node from half to full size in one second, and Close turns it by 90 degrees
    // in another. Open has two closing events, because AtEnd also fires for a state that was cut
    // short and IfCompleted does not.
    Animator& AnimateWindow() {
        return Animate(
            node, {State("Open", Scale({{0, 0.5f}, {1, 1}}))
                       .When("Visible", true)
                       .AtEnd(Note("shown"))
                       .IfCompleted(Note("shown in full")),
                   State("Close", Rotate({{0, 0}, {1, 90}})).When("Visible", false).AtEnd(Note("hidden"))});
    }

    Node& node = Node::Create("Animated");
    std::vector<std::string> notes;
};

TEST(CurveTest, HoldsItsEndsAndEasesIntoEachKey) {
    // The easing belongs to the key being approached. At 2.5 the curve is halfway to a key with
    // Ease::In, giving 20 + 10 * 0.25 = 22.5, and at 3.9 Ease::Step still holds 30. Times outside
    // the keys give the first or last value.
    const Curve curve{{1, 10}, {2, 20}, {3, 30, Ease::In}, {4, 40, Ease::Step}};
    for (const auto& [time, value] :
         {std::pair{0.0f, 10.0f}, {1.5f, 15}, {2.5f, 22.5f}, {3.9f, 30}, {9, 40}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // OutBack overshoots its target before settling on it.
    EXPECT_GT((Curve{{0, 0}, {1, 1, Ease::OutBack}}.Evaluate(0.7f)), 1.0f);
    // Keys have to be given in rising order of time.
    EXPECT_THROW((Curve{{1, 0}, {0, 1}}), std::invalid_argument);
}

TEST_F(AnimatorTest, AStateShowsItsFirstPoseAtOnceAndEndsOnce) {
    Animator& animator = AnimateWindow();
    animator.SetBool("Visible", true);
    EXPECT_EQ(node.localScale().x, 0.5f);
    scene.Step(0.5f);
    // Setting the value it already has must not restart Open: after half a second the scale is 0.5
    // + 0.5 * 0.5 = 0.75.
    animator.SetBool("Visible", true);
    EXPECT_EQ(node.localScale().x, 0.75f);
    EXPECT_THAT(notes, IsEmpty());

    Wait(2.0f);
    EXPECT_EQ(node.localScale().x, 1.0f);
    animator.SetBool("Visible", false);
    Step();
    // Leaving a state that has already ended does not repeat its events, and Close has not yet had
    // its second.
    EXPECT_THAT(notes, ElementsAre("shown", "shown in full"));
}

TEST_F(AnimatorTest, ShownAndHiddenWithinOneFrameBothEndEventsFire) {
    Animator& animator = AnimateWindow();
    animator.SetBool("Visible", true);
    animator.SetBool("Visible", false);
    // Both changes happen between frames, so the events wait for the next step.
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_EQ(node.localScale().x, 1.0f);
    Wait(1.1f);
    // Open was cut short, hence "shown" without "shown in full".
    EXPECT_THAT(notes, ElementsAre("shown", "hidden"));
}

TEST_F(AnimatorTest, DeactivationFinishesThePoseSilentlyAndAParkedNodeCanBeTriggered) {
    Animator& animator = AnimateWindow();
    animator.SetBool("Visible", true);
    Step();
    node.SetActive(false);
    // The pose jumps to its end, yet the events of the interrupted state are never called.
    EXPECT_EQ(node.localScale().x, 1.0f);

    // Time does not run for an inactive node, so this Open waits. Half a second after activation
    // it stands at 0.75, as a fresh start would.
    animator.SetBool("Visible", true);
    Wait(2.0f);
    EXPECT_THAT(notes, IsEmpty());
    node.SetActive(true);
    scene.Step(0.5f);
    EXPECT_EQ(node.localScale().x, 0.75f);
}

TEST_F(AnimatorTest, TimedEventsFireInOrderOnceARoundHoweverLongTheFrame) {
    // The events are declared out of order on purpose, and the later one makes the round one
    // second long. In 2.5 seconds the rounds begin at 0, 1 and 2, and at each border "end" comes
    // before the next "start".
    Animator& animator =
        Animate(node, {State("Tick").At(1, Note("end")).At(0, Note("start")).Loop().Initial()});
    scene.Step(2.5f);
    EXPECT_THAT(notes, ElementsAre("start", "end", "start", "end", "start"));

    notes.clear();
    // Starts halfway through a round without calling what lies before. At double speed 0.3 seconds
    // cover 0.6, from 3.5 to 4.1, and cross one border.
    animator.Play("Tick", 3.5f);
    animator.SetSpeed(2.0f);
    scene.Step(0.3f);
    EXPECT_THAT(notes, ElementsAre("end", "start"));
}

TEST_F(AnimatorTest, RulesDecideWhichStateATriggerReaches) {
    // Show can only be entered from no state at all. From Idle the same trigger therefore reaches
    // Bump, which listens to "Show" as well.
    Animator& animator =
        Animate(node, {State("Show").Lasting(1).From({""}).Then("Idle").OnExit(Note("left Show")),
                       State("Idle").Lasting(1).Loop().OnEnter(Note("entered Idle")),
                       State("Bump").Lasting(1).On("Show").Then("Idle"), State("Hide").Lasting(1).Queued()});
    animator.SetTrigger("Unknown");
    animator.SetTrigger("Show");
    scene.Step(1.0f);
    EXPECT_THAT(notes, ElementsAre("left Show", "entered Idle"));

    animator.SetTrigger("Show");
    animator.SetTrigger("Hide");
    EXPECT_EQ(animator.CurrentState(), "Bump");
    scene.Step(1.0f);
    // The queued Hide waited for Bump to finish and then took precedence over Bump's own move to
    // Idle.
    EXPECT_EQ(animator.CurrentState(), "Hide");
}

TEST_F(AnimatorTest, LayersPlayTogetherAroundWhereTheGamePutsTheNode) {
    node.SetLocalPosition(Vec2(100, 200));
    Animator& animator =
        Animate(node, {State("Bob", MoveY(Wave(10, 4))).OnLayer("Moving").Loop().Initial().OffsetBy("Offset"),
                       State("Roll", Rotate(Wave(8, 4))).OnLayer("Rotating").Loop().Initial()});
    // The offset counts in rounds: half of 4 seconds puts Bob at 3 seconds after one second, the
    // trough of the wave. At half weight that is -10 * 0.5, so y becomes 195.
    animator.SetLayerWeight("Moving", 0.5f);
    animator.SetFloat("Offset", 0.5f);
    scene.Step(1.0f);
    EXPECT_EQ(node.localPosition(), Vec3(100, 195, 0));
    EXPECT_EQ(node.localRotation(), 8.0f);

    // The animation is added to wherever the game last put the node. Two seconds later the wave is
    // at its peak, giving 50 + 5, and disabling the animator takes the addition away again.
    node.SetLocalPosition(Vec2(0, 50));
    scene.Step(2.0f);
    EXPECT_EQ(node.localPosition(), Vec3(0, 55, 0));
    animator.SetEnabled(false);
    EXPECT_EQ(node.localPosition(), Vec3(0, 50, 0));
    EXPECT_EQ(node.localRotation(), 0.0f);
}

TEST_F(AnimatorTest, TracksReachWidgetsAndSpritesByPath) {
    Widget& panel = Widget::Of(node.AddChild("Panel"));
    SpriteView& view = node.AddChild("World").AddChild("Sails").Add<SpriteView>();
    const auto picture = [] { return std::make_shared<Sprite>("", Texture::Create(1, 1), Sprite::Layout{}); };
    const std::vector<SpritePtr> frames{picture(), picture()};
    // Paths start at the animated node. "Missing" names no child, and its track must not disturb
    // the others.
    Animate(node, {State("All", Fade({{0, 0}, {1, 1}}, "Panel"), Move({{0, {0, 0}}, {1, {8, 4}}}, "Panel"),
                         Property(&Widget::SetHitMargin, {{0, 0}, {1, 4}}, "Panel"),
                         Fade({{0, 1}, {1, 0}}, "World"), Flipbook(frames, 0.5f, "World/Sails"),
                         Active({{0, true}, {0.9f, false}}, "World"), Scale(2, "Missing"))
                       .Initial()});
    EXPECT_EQ(view.sprite(), frames[0]);
    scene.Step(0.75f);
    EXPECT_EQ(panel.node().Get<Group>()->alpha(), 0.75f);
    EXPECT_EQ(panel.shift(), Vec2(6, 3));
    EXPECT_EQ(panel.hitMargin(), 3.0f);
    // The fade is set on World but shows in the sprite of its child: 1 - 0.75 = 0.25.
    EXPECT_EQ(view.color().a, 0.25f);
    EXPECT_EQ(view.sprite(), frames[1]);
    scene.Step(0.2f);
    // At 0.95 seconds World has been switched off, which also stops the view beneath it.
    EXPECT_FALSE(view.running());
}

TEST_F(AnimatorTest, AnEventMayTakeTheControllerOrTheNodeAway) {
    // One controller serves three nodes, and each state removes its own ground in a different way.
    // None may go on to its end event afterwards.
    const AnimatorController shared{
        State("Drop").At(0, [](Animator& own) { own.SetController({}); }).AtEnd(Note("too late")),
        State("Die").At(0, [](Animator& own) { own.node().DestroyNow(); }).AtEnd(Note("too late")),
        State("Vanish", Active({{0, true}, {0.01f, false}})).AtEnd(Note("too late"))};
    // A handle can still be asked about the node after it has been destroyed, where a reference
    // would dangle.
    const Handle<Node> doomed = Node::Create("Doomed");
    Node& vanishing = Node::Create("Vanishing");
    Animate(*doomed, shared).SetTrigger("Die");
    Animate(vanishing, shared).SetTrigger("Vanish");
    Animate(node, shared).SetTrigger("Drop");
    Step(2);

    EXPECT_FALSE(doomed);
    EXPECT_FALSE(vanishing.activeSelf());
    EXPECT_FALSE(node.Get<Animator>()->controller());
    EXPECT_THAT(notes, IsEmpty());
}

} // namespace
} // namespace brumvale::engine
