/*
 * Builds a clickable strip by the top bar and plays its way in and out. Show and Hide share
 * _hiding, the task that deactivates the node after the exit animation; a Show in that time stops
 * it. Clicks on the strip or its button skip the animation. Build has to come first, since the
 * setters use the handles it fills.
 */
#include "ui/hud/panels/info_panel.h"

#include "engine/animation/animator.h"
#include "engine/widgets/line_layout.h"
#include "ui/hud/hud_kit.h"

namespace brumvale {
namespace {

// Serves both the "Hide" animation and the wait in HideLater, so the node goes off just as the
// fade reaches 0.
constexpr float kHideSeconds = 0.3f;
constexpr float kDrop = 40.0f;

} // namespace

void InfoPanel::Build() {
    using namespace kit;
    using namespace engine::anim;
    Element(node())
        .With<engine::Row>(18.0f)
        .Frame(skin::kPopup)
        .Pad({32, 19, 28, 22})
        .Pin(anchor::kTop, {0, -kHudTopBarHeight})
        .OnClick({this, &InfoPanel::OnClick})
        .Add(Paragraph().Into(_text),
             Button(" ", Tone::Primary, {this, &InfoPanel::OnClick}).Named("Action").Into(_action))
        .Hidden();
    Animate(
        node(),
        {State("Show", MoveY({{0, kDrop}, {0.3f, 0, Ease::OutBack}}), Fade({{0, 0.2f}, {0.15f, 1}})),
         State("Hide", MoveY({{0, 0}, {kHideSeconds, kDrop, Ease::In}}), Fade({{0, 1}, {kHideSeconds, 0}}))});
}

void InfoPanel::SetText(const std::string& text) {
    _text->SetText(text);
}

void InfoPanel::SetActionText(const std::string& text) {
    _action->GetBelow<engine::Label>()->SetText(text);
    _action->SetActive(!text.empty());
}

void InfoPanel::Show() {
    // One that is on its way out comes back, or the new notice would go with it.
    if (!node().activeSelf() || _hiding.running()) {
        _hiding.Stop();
        node().SetActive(true);
        node().Get<engine::Animator>()->SetTrigger("Show");
    }
}

void InfoPanel::Hide() {
    if (!node().activeInHierarchy()) {
        node().SetActive(false);
    } else if (!_hiding.running()) {
        _hiding = StartTask(HideLater());
    }
}

void InfoPanel::OnClick() {
    // The handler runs first, so a Show from within it is undone by the next line.
    HandlerClick();
    node().SetActive(false);
}

engine::Task InfoPanel::HideLater() {
    node().Get<engine::Animator>()->SetTrigger("Hide");
    co_await engine::Seconds(kHideSeconds);
    node().SetActive(false);
}

} // namespace brumvale
