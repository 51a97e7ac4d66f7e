#include "fieldview/effects/progress_counter.h"

#include "engine/animation/animator.h"
#include "engine/widgets/label.h"

namespace brumvale {
namespace {

constexpr engine::TextStyle kStyle{
    .size = 30, .outlineWidth = 3, .outlineColor = engine::Color::Hex(0x27600F)};
constexpr float kSeconds = 1.0f;
constexpr float kRise = 90.0f;

} // namespace

void ProgressCounter::ShowProgress(const std::string& text) {
    using namespace engine::anim;
    if (!node().Find("Text")) {
        engine::Node& counter = node().AddChild("Text");
        counter.Add<engine::Label>("", kStyle);
        Animate(counter,
                {State("Show", Scale({{0, 0.4f}, {0.2f, 1, Ease::OutBack}}),
                       MoveY({{0, 0}, {kSeconds, kRise, Ease::Out}}), Alpha({{0.75f, 1}, {kSeconds, 0}}))});
    }
    engine::Node& counter = *node().Find("Text");
    counter.Get<engine::Label>()->SetText(text);
    counter.Get<engine::Animator>()->SetTrigger("Show");
}

} // namespace brumvale
