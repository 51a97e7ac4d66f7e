/*
 * Plays a short looping clip of a gesture and lets the player confirm once it has run through.
 * Build makes each clip under a node of its own with an AnimatedTutorial on it; ShowTutorial hides
 * them all and starts the one whose id matches. The end of the first run goes from the animator
 * through the clip's OnComplete to the window, which then shows the confirm button.
 */
#include "windows/tutorial/animated_tutorial_window.h"

#include "content/globals/game_constants.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "foundation/sound/audio_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// The clip of moving an object: the finger comes to a house, holds it until it lifts, drags it aside and lets
// it go. Times in seconds, offsets in pixels from where the house first stands.
constexpr float kClipSize = 260.0f;
constexpr float kHouseSize = 120.0f;
constexpr float kHandSize = 64.0f;
constexpr float kDragDistance = 90.0f;
constexpr float kFingerArrives = 0.6f;
constexpr float kLifted = 0.9f;
constexpr float kDragEnds = 1.9f;
constexpr float kDropped = 2.2f;
constexpr float kClipEnds = 2.8f;
constexpr float kLiftScale = 1.12f;

kit::Element MoveObjectClip(AnimatedTutorial& clip, engine::Callback onEnd) {
    using namespace kit;
    using namespace engine::anim;
    const Element house = ItemIcon(GameConstants::BUILDING_HOUSE_1, kHouseSize).Named("House");
    const Element hand = Icon("hud/hand", kHandSize).Named("Hand").PassPointer();
    // The stage is 260 by 195 pixels, wide enough for the house at both ends of its path.
    const Element stage = Layers(house, hand).Size(kClipSize, kClipSize * 0.75f);
    // The path is centred on the stage: the house waits at -45 until 0.9 seconds and stands at 45
    // by 1.9, a drag of 90 pixels.
    const engine::Keyframes<engine::Vec2> housePath{{0, {-kDragDistance / 2, 0}},
                                                    {kLifted, {-kDragDistance / 2, 0}},
                                                    {kDragEnds, {kDragDistance / 2, 0}}};
    // From 0.6 to 1.9 seconds the hand has the same horizontal offsets as the house, so that it
    // seems to hold it. A change to the drag in one path has to be made in the other too.
    const engine::Keyframes<engine::Vec2> handPath{{0, {-kDragDistance, 60}},
                                                   {kFingerArrives, {-kDragDistance / 2, 10}},
                                                   {kLifted, {-kDragDistance / 2, 10}},
                                                   {kDragEnds, {kDragDistance / 2, 10}},
                                                   {kClipEnds, {kDragDistance, 60}}};
    // The house grows while it is held, from 0.6 to 0.9 seconds, so it is at full size, about 134
    // pixels for 120, just as the drag begins. It shrinks back by 2.2, after the drag has ended.
    const engine::Curve lift{
        {0, 1}, {kFingerArrives, 1}, {kLifted, kLiftScale}, {kDragEnds, kLiftScale}, {kDropped, 1}};
    // The hand shrinks to 0.85 within a tenth of a second to look pressed, and lets go together
    // with the house.
    const engine::Curve press{
        {0, 1}, {kFingerArrives, 1}, {kFingerArrives + 0.1f, 0.85f}, {kDragEnds, 0.85f}, {kDropped, 1}};
    // Both states play the same tracks. The first runs once and reports its end, then passes to
    // the second, which loops without reporting. The tracks find their targets by the names given
    // above, House and Hand.
    clip.animator = &Animate(stage.node(), {State("Show", Move(housePath, "House"), Scale(lift, "House"),
                                                  Move(handPath, "Hand"), Scale(press, "Hand"))
                                                .AtEnd(std::move(onEnd))
                                                .Then("Again"),
                                            State("Again", Move(housePath, "House"), Scale(lift, "House"),
                                                  Move(handPath, "Hand"), Scale(press, "Hand"))
                                                .Loop()});
    return stage;
}

} // namespace

void UserInterface::ShowAnimatedTutorial(const std::string& TutorialID) {
    auto& window = SingleWindow<AnimatedTutorialWindow>();
    Windows().OpenMain(window);
    window.ShowTutorial(TutorialID);
}

void AnimatedTutorial::Show() {
    if (animator) {
        animator->SetTrigger("Show");
    }
}

void AnimatedTutorial::OnAnimationComplete() {
    // Empty until ShowTutorial has chosen this clip.
    if (OnComplete) {
        OnComplete();
    }
}

void AnimatedTutorialWindow::Build() {
    using namespace kit;
    const Element holder = Layers();
    // The component sits on the holder, above the stage, so switching its node off hides the whole
    // clip. It has to exist before MoveObjectClip, which stores the animator in it and calls back
    // to it.
    auto& moveObject = holder.node().Add<AnimatedTutorial>();
    moveObject.TutorialID = MoveObjectTutorial;
    holder.Add(MoveObjectClip(moveObject, {&moveObject, &AnimatedTutorial::OnAnimationComplete}));
    _animatedTutorials = {&moveObject};
    Mount(Dialog({}, Column(holder.Named("MoveObjectClip"), Button(VantrelTexts::TXT_BTN_OK, Tone::Primary,
                                                                   {this, &AnimatedTutorialWindow::OnConfirm})
                                                                .Named("ConfirmButton")
                                                                .Into(_buttonConfirm))));
}

void AnimatedTutorialWindow::ShowTutorial(const std::string& tutorialID) {
    // The window is used again for each showing, so the button may still be visible from the last
    // one.
    _buttonConfirm->SetActive(false);
    _currentTutorialShown = false;
    for (const engine::Handle<AnimatedTutorial>& clip : _animatedTutorials) {
        clip->node().SetActive(false);
    }
    for (const engine::Handle<AnimatedTutorial>& clip : _animatedTutorials) {
        if (clip->TutorialID == tutorialID) {
            // Set before the clip starts, so that its end finds a handler.
            clip->OnComplete = {this, &AnimatedTutorialWindow::OnCurrentTutorialComplete};
            clip->node().SetActive(true);
            clip->Show();
        }
    }
    if (tutorialID == MoveObjectTutorial) {
        SetTitle(LocalTexts::TutorialMoveObjectTitle());
    }
}

void AnimatedTutorialWindow::OnCurrentTutorialComplete() {
    // The clip goes on looping beside the button until the window is closed.
    _buttonConfirm->SetActive(true);
}

void AnimatedTutorialWindow::OnConfirm() {
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow();
}

void AnimatedTutorialWindow::onFaderClick() {
    if (_currentTutorialShown) {
        WindowsManager::Instance().CloseWindow();
    }
}

} // namespace brumvale
