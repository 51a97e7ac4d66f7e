#include "fieldview/effects/flying_bonus_text.h"

#include "content/catalogue/library_item.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/scene/clock.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "fieldview/effects/effect_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace brumvale {
namespace {

constexpr float kFontSize = 24.0f;
constexpr float kSeconds = 1.4f;
/// In canvas units.
constexpr float kRise = 95.0f;
constexpr float kSlowingPerLine = 0.2f;
constexpr float kLowestSpeed = 0.3f;
/// In canvas units: a little more than a line is wide.
constexpr float kCrowdingDistance = 200.0f;
constexpr float kGivingWaySpeed = 8.0f;
/// How quickly a line in flight glides to a new place aside.
constexpr float kAsideSeconds = 0.12f;
constexpr engine::Color kGainColor = engine::Color::Hex(0xFFF7B8);
constexpr engine::Color kLossColor = engine::Color::Hex(0xFFB3A0);
/// The dark, rounded plate of the texts over the field, in canvas units around the text.
constexpr const char* kPlatePicture = "ui/dark";
constexpr engine::Vec2 kPlatePadding{14.0f, 3.0f};

} // namespace

void FlyingBonusText::OnCreate() {
    using namespace engine::anim;
    engine::Node& overlay = effect_parts::MakeOverlay(node());
    // First, so that it lies under the text.
    _plate = &overlay.AddChild("Plate").Add<engine::Image>(engine::Sprite::Find(kPlatePicture));
    _plate->node().SetActive(false);
    _text = effect_parts::AddText(overlay, "Text", kFontSize);
    const auto pop = [](const char* part) { return Scale({{0, 0.5f}, {0.16f, 1, Ease::OutBack}}, part); };
    const auto rise = [](const char* part) {
        return MoveY({{0, 0}, {0.3f, 40, Ease::Out}, {kSeconds, kRise}}, part);
    };
    _animator = Animate(node(), {State("Show", pop("Text"), rise("Text"), pop("Plate"), rise("Plate"),
                                       Fade({{0, 1}, {kSeconds - 0.35f, 1}, {kSeconds, 0}}))
                                     .IfCompleted({this, &FlyingBonusText::OnAnimationFinish})});
}

void FlyingBonusText::SetOnPlate(bool onPlate) {
    _plate->node().SetActive(onPlate);
    const engine::Vec2 text(_text->MeasureWidth().preferred, PreferredHeight());
    _plate->widget().SetSize(text + kPlatePadding * 2.0f);
}

void FlyingBonusText::StartFly(const LibraryItemPtr& item, int value, int idx) {
    _slide = 0.0f;
    _aside = engine::Vec2(0.0f);
    _asideTarget = engine::Vec2(0.0f);
    _seen = false;
    _givingWay = false;
    ApplyOffset();
    // Until its animation first runs, the line stands at its start, not where its last flight ended.
    _text->widget().SetShift(engine::Vec2(0.0f));
    _plate->widget().SetShift(engine::Vec2(0.0f));
    _plate->node().SetActive(false);
    _text->SetText((value > 0 ? "+" : "") + std::to_string(value) + (item ? " " + item->title : ""));
    _text->SetColor(value < 0 ? kLossColor : kGainColor);
    _itemId = item ? item->id : "";
    _animator->SetTrigger("Show");
    _animator->SetSpeed(std::max(kLowestSpeed, 1 - kSlowingPerLine * static_cast<float>(idx)));
    if (item && node().parent()) {
        HurryEarlierLines();
    }
}

void FlyingBonusText::HurryEarlierLines() {
    for (FlyingBonusText* line : node().parent()->GetAllBelow<FlyingBonusText>()) {
        const float distance =
            engine::Length(engine::Vec2(line->node().localPosition() - node().localPosition()));
        if (line->_itemId == _itemId && line->_animator->StateTime() > 0 && distance < kCrowdingDistance) {
            line->GiveWay();
        }
    }
}

float FlyingBonusText::PreferredHeight() const {
    return _text->widget().fixedSize().y;
}

void FlyingBonusText::GiveWay() {
    _animator->SetSpeed(kGivingWaySpeed);
    _givingWay = true;
}

float FlyingBonusText::PixelsPerUnit() {
    engine::Widget& area = engine::Widget::Of(*node().parent());
    return area.ScreenRect().width() / std::max(area.size().x, 1.0f);
}

void FlyingBonusText::ApplyOffset() {
    const float pixelsPerUnit = node().parent() ? PixelsPerUnit() : 1.0f;
    const engine::Vec2 offset = engine::Vec2(_slide, 0.0f) + _aside / pixelsPerUnit;
    _text->widget().SetOffset(offset);
    _plate->widget().SetOffset(offset);
}

void FlyingBonusText::KeepOnScreen(float screenWidth) {
    engine::Widget& effect = engine::Widget::Of(node());
    const float pixelsPerUnit = PixelsPerUnit();
    const float halfWidth = _text->MeasureWidth().preferred * pixelsPerUnit / 2;
    const float start = effect.ScreenRect().center().x;
    const float x =
        halfWidth * 2 < screenWidth ? std::clamp(start, halfWidth, screenWidth - halfWidth) : screenWidth / 2;
    _slide = (x - start) / pixelsPerUnit;
    ApplyOffset();
}

engine::Rect FlyingBonusText::LineOnScreen() {
    // The label is as wide as the longest line, and grows from half its size as it sets off.
    const float pixelsPerUnit = PixelsPerUnit();
    const engine::Vec2 size(_text->MeasureWidth().preferred * pixelsPerUnit,
                            PreferredHeight() * pixelsPerUnit);
    return engine::Rect::FromCenter(_text->widget().ScreenRect().center() - _aside, size);
}

engine::Rect FlyingBonusText::PathOnScreen() {
    const engine::Rect line = LineOnScreen();
    const float riseLeft = std::max(kRise - _text->widget().shift().y, 0.0f) * PixelsPerUnit();
    return line.Union({line.min + engine::Vec2(0.0f, riseLeft), line.max + engine::Vec2(0.0f, riseLeft)});
}

engine::Vec2 FlyingBonusText::StartOnScreen() {
    // Only the animation's rise lies between them.
    return LineOnScreen().center() - _text->widget().shift() * PixelsPerUnit();
}

void FlyingBonusText::StandAside(engine::Vec2 aside) {
    const float follow =
        std::exchange(_seen, true) ? 1 - std::exp(-engine::Time().delta / kAsideSeconds) : 1.0f;
    _asideTarget = aside;
    _aside += (aside - _aside) * follow;
    ApplyOffset();
}

} // namespace brumvale
