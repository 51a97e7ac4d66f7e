/*
 * Fills the bar shown while a road is drawn, with a price line above a hint line and the keys to
 * cancel or confirm. The price and the hint's text id are stored rather than the finished texts,
 * so both lines can be made again when a translation is loaded. Build must run before the setters,
 * which use its handles.
 */
#include "ui/hud/panels/home_hud_build_road.h"

#include "content/texts/vantrel_texts.h"
#include "ui/hud/hud_kit.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

// Also the mark by which UpdateHintText tells advice from a complaint.
constexpr std::string_view kHowToDraw = "TXT_HUD_HINT_ROAD";

} // namespace

void HomeHudBuildRoad::Build() {
    using namespace kit;
    // Wide enough for any price, so that the buttons stay where they are while the road grows.
    constexpr float kTextWidth = 390.0f;
    ModeBar(node(), "hud/roads")
        .Add(Column(Readout(kTextWidth, skin::kHeading).Named("Price").Into(_priceText),
                    Readout(kTextWidth, skin::kCaption).Named("Hint").Into(_hintText))
                 .Gap(0),
             CancelKey({this, [this] { CancelClick.Emit(); }}).Into(_cancelButton),
             ConfirmKey({this, [this] { ConfirmClick.Emit(); }}).Into(_confirmButton));
    VantrelTexts::TranslationLoaded.Add({this, &HomeHudBuildRoad::UpdatePriceText});
    VantrelTexts::TranslationLoaded.Add({this, &HomeHudBuildRoad::UpdateHintText});
    UpdatePriceText();
    // The stored id is still empty here, so it differs from this one and the line gets its first
    // text.
    ResetHint();
}

void HomeHudBuildRoad::SetPrice(int price) {
    _price = price;
    UpdatePriceText();
}

void HomeHudBuildRoad::SetCanConfirm(bool can) {
    _confirmButton->SetInteractable(can);
}

void HomeHudBuildRoad::SetCanCancel(bool can) {
    _cancelButton->SetInteractable(can);
}

void HomeHudBuildRoad::SetHint(std::string_view textId) {
    // A repeated id changes nothing, so it may be set again on every step of the drawing.
    if (_hintId != textId) {
        _hintId = textId;
        UpdateHintText();
    }
}

void HomeHudBuildRoad::ResetHint() {
    SetHint(kHowToDraw);
}

void HomeHudBuildRoad::UpdateHintText() {
    _hintText->SetText(VantrelTexts::Get(_hintId));
    // Any id but the one for how to draw is shown in the colour for bad news.
    _hintText->SetColor(_hintId == kHowToDraw ? skin::kCaption.color : skin::kBadInk);
}

void HomeHudBuildRoad::UpdatePriceText() {
    _priceText->SetText(fmt::format("{} {} {}", VantrelTexts::TXT_BUILDING_PANEL_ROAD, _price,
                                    VantrelTexts::TXT_BUILDING_PANEL_ROAD_COINS));
}

} // namespace brumvale
