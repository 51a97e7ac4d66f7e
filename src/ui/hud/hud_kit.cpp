/*
 * Assembles the HUD's reusable pieces from the general widget kit: keys with captions, gauges,
 * mode bars, hints and the moving hand and arrow. Larger pieces are built from smaller ones, as
 * HudButton adds a caption to HudKey and RefillGauge adds a plus and a click to Gauge. The
 * functions return an Element, so callers can go on naming and placing it. StandInSight is
 * different: it moves an existing widget so that it stays within the free part of its parent.
 */
#include "ui/hud/hud_kit.h"

#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/widgets/line_layout.h"
#include "ui/hud/counters/rolling_number.h"
#include "ui/hud/panels/sliding_panel.h"
#include "ui/widgets/pointer_widgets.h"

#include <utility>

namespace brumvale::kit {
namespace {

using namespace engine::anim;

constexpr float kGaugeHeight = 48.0f;
constexpr float kRefillGaugeWidth = 216.0f;
constexpr float kGaugeIconSize = 62.0f;
constexpr float kPlusSize = 46.0f;
constexpr float kModeKeySize = 74.0f;
constexpr skin::Font kKeyCaption = skin::Outlined(16);

} // namespace

// The same callback sets the text now and again whenever translations load, so an element built
// before a load still ends up with the right words. It is bound to the label that it writes to.
Element Translated(Element text, std::string id) {
    auto* label = &text.Get<engine::Label>();
    const engine::Callback translate{label,
                                     [label, id = std::move(id)] { label->SetText(VantrelTexts::Get(id)); }};
    VantrelTexts::TranslationLoaded.Add(translate);
    translate();
    return text;
}

// The size is fixed from the font, not from the text, so a changing amount does not move its
// neighbours. A font of size 20 with a line height of 1.2 gives a height of 26.
Element Readout(float width, const skin::Font& font) {
    return Text({}, font).Size(width, font.style.size * font.style.lineHeight + 2);
}

// A size of 96 gives a key 96 wide and 100 tall, with 11.52 padded at the bottom to keep the face
// off the visible side. The face is renamed "Icon" here, so a name that callers gave it before is
// lost; they name the returned key instead.
Element HudKey(Element face, float size, engine::Callback onClick) {
    // The key's picture is a little taller than its face, by the side that shows below.
    constexpr float kTallness = 100.0f / 96.0f;
    const float side = size * 0.12f;
    return Layers(Element::Create("Key").Frame("hud/key").Fill(), face.Named("Icon"))
        .Pad({0, 0, 0, side})
        .Size(size, size * kTallness)
        .OnClick(std::move(onClick))
        .With<ButtonBouncer>();
}

// At a size of 100 the icon takes 74 and the caption 86, which leaves 7 on either side for the
// plate. The plate hangs kHudCaptionDrop below the key, so a row of these buttons needs that much
// extra room at its foot.
Element HudButton(std::string_view icon, std::string captionId, engine::Callback onClick, float size) {
    constexpr float kIconShare = 0.74f;
    constexpr float kPlateMargin = 7.0f;
    const Element caption = Translated(Readout(size - 2 * kPlateMargin, kKeyCaption), std::move(captionId));
    const Element plate = Pill(caption.Named("Caption")).Named("Plate").Pad({kPlateMargin, 2});
    return HudKey(Icon(icon, size * kIconShare), size, std::move(onClick))
        .Add(plate.Pin(anchor::kBottom, {0, -kHudCaptionDrop}));
}

Element Gauge(Element icon, Element content, float width) {
    const Element well = Element::Create("Well").Frame("hud/well").Fill({18, 0, 0, 0});
    const Element gauge = Element::Create("Gauge").Size(width, kGaugeHeight);
    gauge.Add(well, content, icon.Named("Icon").Pin(anchor::kLeft, {0, 2}));
    // It grows about its middle.
    icon.widget().SetPivot(anchor::kCenter).SetOffset({kGaugeIconSize / 2 - 2, 2});
    auto* animator =
        &Animate(gauge.node(),
                 {State("Pulse", Scale({{0, 1}, {0.07f, 1.25f, Ease::Out}, {0.3f, 1, Ease::OutBack}}, "Icon"))
                      .OnLayer("Icon")});
    // Raised fires the pulse, so whoever sets the number need not know of the animation.
    gauge.node().Add<RollingNumber>().Raised.Add({animator, [animator] { animator->SetTrigger("Pulse"); }});
    return gauge;
}

// The click belongs to the whole gauge; the plus is a picture with no handler of its own.
Element RefillGauge(std::string_view icon, Element content, engine::Callback onClick) {
    const Element plus = Layers(Icon(skin::kPlus, kPlusSize * 0.56f))
                             .Named("Plus")
                             .With<engine::Image>(skin::Find(skin::Shape::Round, Tone::Primary))
                             .Pad({0, 0, 0, 2})
                             .Size(kPlusSize);
    return Gauge(Icon(icon, kGaugeIconSize), content.Pin(anchor::kCenter, {7, 2}), kRefillGaugeWidth)
        .Add(plus.Pin(anchor::kRight, {1, 1}))
        .OnClick(std::move(onClick));
}

// Dresses an existing node instead of creating one. The bar rests kModePanelFoot above the bottom,
// so its slide adds that distance to the usual 150 in order to go equally far out of sight.
Element ModeBar(engine::Node& node, std::string_view icon) {
    return Element(node)
        .With<engine::Row>(18.0f)
        .Frame(skin::kPopup)
        .Pad({26, 16, 26, 20})
        .Pin(anchor::kBottom, {0, kModePanelFoot})
        .With<SlidingPanel>(engine::Vec2(0, -150 - kModePanelFoot))
        .Add(Icon(icon, kModeKeySize));
}

Element ConfirmKey(engine::Callback onClick) {
    return RoundButton(skin::kTick, Tone::Primary, std::move(onClick), kModeKeySize).Named("Confirm");
}

Element CancelKey(engine::Callback onClick) {
    return RoundButton(skin::kCross, Tone::Danger, std::move(onClick), kModeKeySize).Named("Cancel");
}

// The widget must have a parent, since the free room is worked out in the parent's local space:
// its rectangle less the margins, the top bar and, if asked for, the button row. The widget's own
// rectangle is relative to its pivot.
void StandInSight(engine::Widget& widget, engine::Vec2 screenPoint, std::optional<engine::Vec2> pointBelow,
                  bool clearOfButtonRow) {
    engine::Widget& parent = engine::Widget::Of(*widget.node().parent());
    const float foot = clearOfButtonRow ? kModePanelFoot : 0.0f;
    const engine::Rect room =
        engine::Insets(kHudMargin, kHudTopBarHeight, kHudMargin, foot).Inside(parent.rect());
    const engine::Rect own = widget.rect();
    engine::Vec2 point = parent.ToLocal(screenPoint);
    // Local points go up.
    if (pointBelow && point.y > room.max.y - own.max.y) {
        point.y = parent.ToLocal(*pointBelow).y - own.max.y;
    }
    // In a room from -500 to 500, a widget reaching 60 to each side is moved from 480 to 440. The
    // lower limit is applied last, so a widget larger than the room keeps its left or bottom edge
    // inside and overflows at the other end.
    for (int axis = 0; axis < 2; ++axis) {
        point[axis] =
            std::max(std::min(point[axis], room.max[axis] - own.max[axis]), room.min[axis] - own.min[axis]);
    }
    widget.node().SetLocalPosition(point);
}

Element Hint(Element text) {
    return Pill(text).Named("Hint").PassPointer();
}

// The hand fades in by 0.3 s, shrinks as if pressing by 0.5, travels along `way` from 0.6 to 1.4,
// grows again and is gone by 1.8. The loop lasts 2.4 s, which leaves a pause of 0.6 s before the
// next round.
Element DragDemo(engine::Vec2 way) {
    const engine::Vec2 start(0.0f);
    const Element hand = Picture("hud/hand").Named("Hand");
    hand.widget().SetPivot(skin::Find("hud/hand")->pivot());
    Animate(hand.node(),
            {State("Drag", Move({{0.6f, start}, {1.4f, way, Ease::InOut}}),
                   Scale({{0.3f, 1.15f}, {0.5f, 0.95f, Ease::Out}, {1.45f, 0.95f}, {1.7f, 1.15f}}),
                   Alpha({{0, 0}, {0.3f, 1}, {1.5f, 1}, {1.8f, 0}}))
                 .Lasting(2.4f)
                 .Loop()
                 .Initial()});
    return Element::Create("DragDemo").Size(0).Add(hand).PassPointer();
}

Element BobbingArrow(float scale) {
    constexpr float kPeriod = 0.9f;
    const Element arrow = Picture("hud/arrow").Named("Arrow");
    arrow.widget().SetPivot(anchor::kBottom).SetSize(arrow.widget().fixedSize() * scale);
    arrow.Get<engine::Image>().SetBlocksPointer(false);
    const engine::Vec2 squashed(1.08f, 0.92f);
    const engine::Vec2 round(1.0f);
    Animate(arrow.node(),
            {State("Start", MoveY({{0, 70 * scale}, {0.3f, 0, Ease::In}}), Alpha({{0, 0}, {0.15f, 1}}))
                 .Initial()
                 .Then("Bob"),
             State("Bob", MoveY({{0, 0}, {kPeriod / 2, 24 * scale, Ease::Out}, {kPeriod, 0, Ease::In}}),
                   ScaleXY({{0, squashed}, {0.15f, round}, {kPeriod - 0.08f, round}, {kPeriod, squashed}}))
                 .Loop()});
    return arrow;
}

} // namespace brumvale::kit
