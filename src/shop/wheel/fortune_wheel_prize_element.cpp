#include "shop/wheel/fortune_wheel_prize_element.h"

#include "content/icons/asset_icon.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr float kIconSize = 38.0f;

} // namespace

void FortuneWheelPrizeElement::Build() {
    using namespace kit;
    using namespace engine::anim;
    Element(node())
        .Add(Column(ItemIcon({}, kIconSize).Named("Icon").Into(_icon), Number().Named("Count").Into(_qtyText))
                 .Gap(-6)
                 .Named("Prize"))
        .PassPointer();
    _animator = Animate(
        node(),
        {State("Mix", Scale({{0, 0.2f}, {0.25f, 1.15f, Ease::Out}, {0.4f, 1, Ease::OutBack}}, "Prize")),
         State("Show", Scale({{0, 1}, {0.1f, 1.3f}, {0.3f, 1, Ease::OutBack}}, "Prize")),
         State("TakePrize", Scale(Wave(0.18f, 0.5f, 1.25f), "Prize")).Loop()});
}

void FortuneWheelPrizeElement::Initialize(const LibraryItemPtr& libraryItem, int quantity, int angle) {
    if (libraryItem) {
        _icon->Load(libraryItem);
    }
    _qtyText->SetText("+" + std::to_string(quantity));
    Angle = angle;
}

void FortuneWheelPrizeElement::StartAnimation(const std::string& trigger) {
    _animator->SetTrigger(trigger);
}

} // namespace brumvale
