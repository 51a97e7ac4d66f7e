/*
 * Puts a bobbing arrow at the top side of its target widget, anew on each late frame.
 */
#include "ui/tutorial/small_help_arrow.h"

#include "engine/animation/animator.h"
#include "ui/hud/hud_kit.h"
#include "ui/tutorial/arrow_position.h"

namespace brumvale {

void SmallHelpArrow::Build() {
    constexpr float kScale = 0.62f;
    kit::Element(node()).Size(0).Add(kit::BobbingArrow(kScale));
}

void SmallHelpArrow::Start() {
    node().GetBelow<engine::Animator>()->SetTrigger("Start");
}

void SmallHelpArrow::OnLateFrame() {
    // Once the target is gone, the arrow stays at its last place; nothing here hides it.
    if (_targetObject) {
        engine::Widget::Of(node()).SetScreenPosition(
            ArrowPosition(engine::Widget::Of(*_targetObject), RotationEnum::Top));
    }
}

} // namespace brumvale
