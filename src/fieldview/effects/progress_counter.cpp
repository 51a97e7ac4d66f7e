/*
 * Flies a short text upwards and fades it out within 1.6 seconds. OnCreate builds the label and
 * its animation, which ShowProgress then fills and triggers, so creation has to come first.
 */
#include "fieldview/effects/progress_counter.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "fieldview/effects/effect_parts.h"

namespace brumvale {
namespace {

constexpr float kSeconds = 1.6f;
constexpr float kFontSize = 30.0f;

} // namespace

ProgressCounter::ProgressCounter() : EffectFactoryItem(kSeconds) {}

void ProgressCounter::OnCreate() {
    using namespace engine::anim;
    _text = effect_parts::AddText(effect_parts::MakeOverlay(node()), "Text", kFontSize);
    _text->SetColor(effect_parts::kGold);
    // Opaque until 1.2 s, then gone at 1.6 s, just as the effect's own time is up.
    Animate(node(), {State("Show", Scale({{0, 0.4f}, {0.25f, 1, Ease::OutBack}}, "Text"),
                           MoveY({{0, 0}, {kSeconds, 80, Ease::Out}}, "Text"),
                           Fade({{0, 1}, {kSeconds - 0.4f, 1}, {kSeconds, 0}}))});
}

void ProgressCounter::ShowProgress(const std::string& text) {
    _text->SetText(text);
    node().Get<engine::Animator>()->SetTrigger("Show");
}

} // namespace brumvale
