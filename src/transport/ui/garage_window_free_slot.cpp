/*
 * Builds a row with a caption and a button, both with the same text, and turns a tap on the button
 * into BuyVehicleClick for the window to act on.
 */
#include "transport/ui/garage_window_free_slot.h"

#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/kit/kit.h"
#include "windows/trips/trips_window_layout.h"

namespace brumvale {

void GarageWindowFreeSlot::Build() {
    using namespace kit;
    MountRow(node(), Strip(Caption().Into(_buyVehicleText), Spacer(),
                           Button({}, Tone::Primary, {this, &GarageWindowFreeSlot::OnBuyVehicleClick})
                               .Named("BuyVehicleButton")
                               .Into(_buttonBuyVehicle))
                         .Size(kTripsRowSize.x, kTripsRowSize.y));
    _buttonBuyVehicle->SetTitle(VantrelTexts::TXT_VEHICLES_BUY_BTN);
    _buyVehicleText->SetText(VantrelTexts::TXT_VEHICLES_BUY_BTN);
}

void GarageWindowFreeSlot::OnBuyVehicleClick() {
    // While a tutorial arrow blocks input, the tap ends here, without the click sound and without
    // reaching any listener.
    if (tutorial::TutorialManager::Instance().BlockedByTutorialArrow()) {
        return;
    }
    AudioManager::PlayClick();
    BuyVehicleClick.Emit();
}

} // namespace brumvale
