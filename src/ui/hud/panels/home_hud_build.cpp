/*
 * Builds the panel that floats at the object in hand and keeps it in place on the screen. Build
 * must come first, as it fills the handles that the other methods use without a check. The setters
 * then change the name, the warning and the two optional buttons, while a click on a button goes
 * straight out as one of the panel's signals. StandAt only remembers where the panel belongs;
 * KeepInSight does the placing, at once and again on every late frame.
 */
#include "ui/hud/panels/home_hud_build.h"

#include "engine/animation/animator.h"
#include "engine/widgets/line_layout.h"
#include "ui/hud/hud_kit.h"

namespace brumvale {
namespace {

constexpr float kSideButtonSize = 62.0f;
constexpr float kLongestName = 380.0f;
/// Between the point on which it stands and its buttons, so that they leave the object free to be dragged.
constexpr float kLift = 26.0f;
/// Light enough to read on the dark plate of the name.
const skin::Font kWarningFont{skin::Plain(17).style, skin::kAlarm};

kit::Element SideButton(std::string_view icon, kit::Tone tone, engine::Callback onClick) {
    const kit::Element button = kit::RoundButton(icon, tone, std::move(onClick), kSideButtonSize);
    // The picture is set to 0.66 of the key, about 41 for a key of 62. The round button must have
    // a child "Icon" with a widget, since neither lookup is checked.
    button.Get<engine::Node>().Find("Icon")->Get<engine::Widget>()->SetSize(
        engine::Vec2(kSideButtonSize * 0.66f));
    return button;
}

} // namespace

void HomeHudBuild::Build() {
    using namespace kit;
    using namespace engine::anim;
    const Element actions =
        Row(CancelKey({this, [this] { CancelClick.Emit(); }}),
            SideButton("hud/warehouse", Tone::Info, {this, [this] { MoveToWarehouseClick.Emit(); }})
                .Named("MoveToWarehouseButton")
                .Into(_moveToWarehouseButton),
            SideButton("hud/destroy", Tone::Quiet, {this, [this] { DestroyClick.Emit(); }})
                .Named("DestroyButton")
                .Into(_destroyButton),
            Element::Create("PlaceHolder").Size(skin::kGap).Into(_placeHolder),
            ConfirmKey({this, [this] { ConfirmClick.Emit(); }}));
    Element(node())
        .With<engine::Column>()
        .Gap(skin::kSmallGap)
        .AlignItems(Align::Center)
        .Pad({0, 0, 0, kLift})
        .Pin(anchor::kCenter)
        .Add(Hint(Column(Number().MaxSize(kLongestName).Into(_textName),
                         Text({}, kWarningFont).Named("Warning").MaxSize(kLongestName).Into(_warning))
                      .Gap(0)
                      .AlignItems(Align::Center))
                 .Named("Name")
                 .Into(_namePlate),
             actions.Named("ActionsPanel").Gap(10));
    // With the pivot at the bottom edge, the point given to StandAt lies under the panel, and the
    // padding of kLift keeps the buttons above it.
    engine::Widget::Of(node()).SetPivot(anchor::kBottom);
    // A refused Confirm shakes its head, so that a player who hears no sound sees that it was refused.
    constexpr float kShake = 7.0f;
    // "Refuse" finds its target by node names, so renaming "ActionsPanel" or the confirm key
    // breaks the shake. Its last key is 0, which brings the button back to its place.
    Animate(node(),
            {State("Show", Scale({{0, 0.5f}, {0.22f, 1, Ease::OutBack}}), Fade({{0, 0.3f}, {0.1f, 1}})),
             State("Refuse", MoveX({{0, 0},
                                    {0.05f, -kShake},
                                    {0.12f, kShake},
                                    {0.19f, -kShake},
                                    {0.26f, kShake / 2},
                                    {0.32f, 0, Ease::Out}},
                                   "ActionsPanel/Confirm"))});
    UpdatePlaceHolder();
    SetWarning({});
}

const std::string& HomeHudBuild::NameTarget() const {
    return _textName->text();
}

// The warning lies on the same plate, so an empty name hides it too.
void HomeHudBuild::SetNameTarget(const std::string& name) {
    _textName->SetText(name);
    _namePlate->SetActive(!name.empty());
}

void HomeHudBuild::SetWarning(const std::string& warning) {
    // Text and visibility are both compared. An empty label that is still active gives true ==
    // true and gets hidden, while an unchanged warning already on show gives true == false and
    // costs nothing.
    if (_warning->text() != warning || _warning->node().activeSelf() == warning.empty()) {
        _warning->SetText(warning);
        _warning->node().SetActive(!warning.empty());
    }
}

void HomeHudBuild::SetMoveToWarehouseButton(bool shown) {
    _moveToWarehouseButton->SetActive(shown);
    UpdatePlaceHolder();
}

void HomeHudBuild::SetDestroyButton(bool shown) {
    _destroyButton->SetActive(shown);
    UpdatePlaceHolder();
}

void HomeHudBuild::ShowAnimation() {
    node().Get<engine::Animator>()->SetTrigger("Show");
}

void HomeHudBuild::ShowRefusal() {
    node().Get<engine::Animator>()->SetTrigger("Refuse");
}

// Both points are replaced together: a call without `pointBelow` drops the one from an earlier
// call.
void HomeHudBuild::StandAt(engine::Vec2 screenPoint, std::optional<engine::Vec2> pointBelow) {
    _screenPoint = screenPoint;
    _pointBelow = pointBelow;
    KeepInSight();
}

void HomeHudBuild::UpdatePlaceHolder() {
    // Keeps Cancel and Confirm apart when neither button stands between them. Each node's own flag
    // is asked, so the result is also right while the whole panel is hidden.
    _placeHolder->SetActive(!_moveToWarehouseButton->activeSelf() && !_destroyButton->activeSelf());
}

void HomeHudBuild::KeepInSight() {
    // Before the first StandAt there is no point, and the panel stays where Build pinned it.
    if (_screenPoint) {
        constexpr bool kClearOfButtonRow = true;
        kit::StandInSight(engine::Widget::Of(node()), *_screenPoint, _pointBelow, kClearOfButtonRow);
    }
}

} // namespace brumvale
