#include "ui/window/window_animation.h"

#include "engine/widgets/group.h"

namespace brumvale {
namespace {

constexpr float kShowSeconds = 0.24f;
constexpr float kFadeInSeconds = 0.1f;
constexpr float kHideSeconds = 0.14f;
constexpr float kSmallScale = 0.78f;

/// The end of a clip that was cut short is not reported: it would pass for that of the next one.
engine::AnimationClip::Event Report(void (WindowAnimation::*finish)()) {
    return [finish](engine::Animator& animator) {
        if (auto* animation = animator.node().Get<WindowAnimation>()) {
            (animation->*finish)();
        }
    };
}

} // namespace

engine::AnimatorController WindowAnimation::Bounce() {
    using namespace engine::anim;
    return {State("Show", Scale({{0, kSmallScale}, {kShowSeconds, 1, Ease::OutBack}}, "Content"),
                  Fade({{0, 0}, {kFadeInSeconds, 1}}))
                .When("Visible", true)
                .IfCompleted(Report(&WindowAnimation::OnShowFinish)),
            State("Hide", Scale({{0, 1}, {kHideSeconds, kSmallScale, Ease::In}}, "Content"),
                  Fade({{0, 1}, {kHideSeconds, 0, Ease::In}}))
                .When("Visible", false)
                .IfCompleted(Report(&WindowAnimation::OnHideFinish))};
}

void WindowAnimation::OnShowFinish() {
    engine::LogInfo("OnShowFinish {}", node().name());
    ShowFinish.Emit(*this);
}

void WindowAnimation::OnHideFinish() {
    engine::LogInfo("OnHideFinish {}", node().name());
    HideFinish.Emit(*this);
}

engine::Animator& WindowAnimation::animator() {
    auto* existing = node().Get<engine::Animator>();
    return existing ? *existing : node().Add<engine::Animator>(TemplateController);
}

void WindowAnimation::SetVisible(bool visible) {
    node().GetOrAdd<engine::Group>().SetInteractable(visible);
    if (visible && animator().GetBool("Visible")) {
        // Opened again from its own closing hook: only a change starts the clip that will report.
        animator().SetBool("Visible", false);
    }
    animator().SetBool("Visible", visible);
}

} // namespace brumvale
