/*
 * Slides a node between its resting place and _away, with _phase recording where it is meant to
 * be. Enter changes phase, pointer blocking and animation together. When the "Hide" state
 * completes, DeactivateIfHidden looks at the phase again, so a panel that was only retracted stays
 * active.
 */
#include "ui/hud/panels/sliding_panel.h"

#include "engine/animation/animator.h"
#include "engine/widgets/group.h"

namespace brumvale {

void SlidingPanel::OnCreate() {
    using namespace engine::anim;
    const engine::Vec2 home(0.0f);
    _animator = Animate(node(), {State("Show", Move({{0, _away}, {0.28f, home, Ease::OutBack}}, _path),
                                       Fade({{0, 0.4f}, {0.1f, 1}}, _path)),
                                 State("Hide", Move({{0, home}, {kHideSeconds, _away, Ease::In}}, _path),
                                       Fade({{kHideSeconds / 2, 1}, {kHideSeconds, 0}}, _path))
                                     .IfCompleted({this, &SlidingPanel::DeactivateIfHidden})});
}

void SlidingPanel::SetShown(bool shown) {
    if (shown && _phase != Phase::Shown) {
        node().SetActive(true);
        Enter(Phase::Shown);
    } else if (!shown && _phase == Phase::Shown && node().activeInHierarchy() && _seen) {
        Enter(Phase::Hidden);
    } else if (!shown && _phase != Phase::Hidden) {
        // Reached when the panel was never seen, is inactive in the hierarchy or is already
        // retracted: there is no slide to play, so it goes off at once.
        _phase = Phase::Hidden;
        node().SetActive(false);
    }
}

void SlidingPanel::Retract() {
    if (_phase == Phase::Shown) {
        Enter(Phase::Retracted);
    }
}

void SlidingPanel::DeactivateIfHidden() {
    if (_phase == Phase::Hidden) {
        node().SetActive(false);
    }
}

void SlidingPanel::Enter(Phase phase) {
    _phase = phase;
    node().GetOrAdd<engine::Group>().SetBlocksPointer(phase == Phase::Shown);
    // Empty until OnCreate has run; phase and pointer blocking change all the same.
    if (_animator) {
        _animator->SetTrigger(phase == Phase::Shown ? "Show" : "Hide");
    }
}

} // namespace brumvale
