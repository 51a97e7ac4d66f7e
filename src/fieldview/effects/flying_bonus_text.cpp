#include "fieldview/effects/flying_bonus_text.h"

#include "content/catalogue/library_item.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "fieldview/effects/effect_parts.h"

namespace brumvale {
namespace {

constexpr float kFontSize = 24.0f;
constexpr float kSeconds = 1.4f;
constexpr float kSlowingPerLine = 0.2f;
constexpr float kLowestSpeed = 0.3f;
constexpr engine::Color kGainColor = engine::Color::Hex(0xFFF7B8);
constexpr engine::Color kLossColor = engine::Color::Hex(0xFFB3A0);

} // namespace

void FlyingBonusText::OnCreate() {
    using namespace engine::anim;
    _text = effect_parts::AddText(effect_parts::MakeOverlay(node()), "Text", kFontSize);
    Animate(node(), {State("Show", Scale({{0, 0.5f}, {0.16f, 1, Ease::OutBack}}, "Text"),
                           MoveY({{0, 0}, {0.3f, 40, Ease::Out}, {kSeconds, 95}}, "Text"),
                           Fade({{0, 1}, {kSeconds - 0.35f, 1}, {kSeconds, 0}}))
                         .IfCompleted({this, &FlyingBonusText::OnAnimationFinish})});
}

void FlyingBonusText::StartFly(const LibraryItemPtr& item, int value, int idx) {
    _text->SetText((value > 0 ? "+" : "") + std::to_string(value) + (item ? " " + item->title : ""));
    _text->SetColor(value < 0 ? kLossColor : kGainColor);
    engine::Animator& animator = *node().Get<engine::Animator>();
    animator.SetTrigger("Show");
    animator.SetSpeed(std::max(kLowestSpeed, 1 - kSlowingPerLine * static_cast<float>(idx)));
}

float FlyingBonusText::PreferredHeight() const {
    return _text->widget().fixedSize().y;
}

} // namespace brumvale
