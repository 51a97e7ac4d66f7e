#include "ui/tutorial/small_help_arrow.h"

#include "engine/animation/animator.h"
#include "missions/help/tutorial_arrow.h"
#include "ui/hud/hud_kit.h"

namespace brumvale {

void SmallHelpArrow::Build() {
    constexpr float kScale = 0.62f;
    kit::Element(node()).Size(0).Add(kit::BobbingArrow(kScale));
}

void SmallHelpArrow::Start() {
    node().GetBelow<engine::Animator>()->SetTrigger("Start");
}

void SmallHelpArrow::OnLateFrame() {
    if (_targetObject) {
        engine::Widget::Of(node()).SetScreenPosition(
            TutorialArrow::GetPosition(engine::Widget::Of(*_targetObject), RotationEnum::Top));
    }
}

} // namespace brumvale
