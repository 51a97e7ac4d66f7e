#include "ui/hud/panels/home_hud_build_road.h"

#include "content/texts/vantrel_texts.h"
#include "ui/hud/hud_kit.h"

#include <fmt/format.h>

namespace brumvale {

void HomeHudBuildRoad::Build() {
    using namespace kit;
    // Wide enough for any price, so that the buttons stay where they are while the road grows.
    constexpr float kTextWidth = 390.0f;
    ModeBar(node(), "hud/roads")
        .Add(Column(Readout(kTextWidth, skin::kHeading).Named("Price").Into(_priceText),
                    Translated(Readout(kTextWidth, skin::kCaption), "TXT_HUD_HINT_ROAD"))
                 .Gap(0),
             CancelKey({this, [this] { CancelClick.Emit(); }}).Into(_cancelButton),
             ConfirmKey({this, [this] { ConfirmClick.Emit(); }}).Into(_confirmButton));
    VantrelTexts::TranslationLoaded.Add({this, &HomeHudBuildRoad::UpdatePriceText});
    UpdatePriceText();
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

void HomeHudBuildRoad::UpdatePriceText() {
    _priceText->SetText(fmt::format("{} {} {}", VantrelTexts::TXT_BUILDING_PANEL_ROAD, _price,
                                    VantrelTexts::TXT_BUILDING_PANEL_ROAD_COINS));
}

} // namespace brumvale
