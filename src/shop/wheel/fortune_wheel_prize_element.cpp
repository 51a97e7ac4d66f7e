#include "shop/wheel/fortune_wheel_prize_element.h"

#include "content/icons/asset_icon.h"
#include "engine/animation/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr float kIconSize = 34.0f;
/// The picture stands this far out towards the rim from the element's place on the wheel.
constexpr float kIconLift = 20.0f;
/// The count runs along the spoke, outwards, and ends where the picture begins: across the sector it is
/// only a line high, so that the counts of neighbouring sectors never meet.
constexpr float kAlongTheSpoke = 90.0f;
constexpr float kCountEnd = kIconLift - kIconSize / 2 - 2;

} // namespace

void FortuneWheelPrizeElement::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element count =
        Text({}, skin::kSmallNumber).Named("Count").Into(_qtyText).Pin(anchor::kCenter, {0, kCountEnd});
    engine::Widget::Of(count.node()).SetPivot(anchor::kRight);
    count.node().SetLocalRotation(kAlongTheSpoke);
    Element(node())
        .Add(Layers(ItemIcon({}, kIconSize).Named("Icon").Into(_icon).Pin(anchor::kCenter, {0, kIconLift}),
                    count)
                 .Size(0)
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
