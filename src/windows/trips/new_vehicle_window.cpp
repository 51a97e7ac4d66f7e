/*
 * Presents a vehicle on a podium with its name and a title chosen by its garage type. Initialize
 * first puts neutral texts in place and then lets SetVehicle replace them, so the order of the two
 * matters. The window only displays: its button does nothing but close it.
 */
#include "windows/trips/new_vehicle_window.h"

#include "content/catalogue/car_data.h"
#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// Also sets the width of the shine behind the podium, which is 60 wider: 360 in all.
constexpr float kPodiumWidth = 300.0f;
constexpr float kVehicleSize = 170.0f;
/// The vehicle stands on the podium's top.
constexpr float kVehicleLift = 42.0f;

} // namespace

void UserInterface::OpenNewVehicleWindow(const LibraryItemPtr& vehicle, bool shareButton, bool child) {
    auto& window = SingleWindow<NewVehicleWindow>();
    // Both ways of opening share this setup, which must come before either; `child` only decides
    // how the window enters the stack.
    window.Initialize(vehicle, shareButton);
    if (child) {
        Windows().OpenChild(window);
    } else {
        Windows().OpenMain(window);
    }
}

void NewVehicleWindow::Build() {
    using namespace kit;
    const Element podium =
        Layers(Picture(kPodium),
               ItemIcon({}, kVehicleSize).Into(_vehicle).Pin(anchor::kBottom, {0, kVehicleLift}))
            .Width(kPodiumWidth);
    Mount(Dialog({}, Column(Shine(podium, kPodiumWidth + 60), Heading().Named("Subtitle").Into(_subtitle),
                            Button({}, Tone::Primary, {this, &NewVehicleWindow::OnShareClick})
                                .Named("OkButton")
                                .Into(_buttonShare))
                         .AlignItems(Align::Center)));
}

void NewVehicleWindow::Initialize(const LibraryItemPtr& item, bool shareButton) {
    SetTitle(VantrelTexts::TXT_SHARE_TITLE_NEW_VEHICLE);
    // Cleared before SetVehicle, which returns early for a null item and would otherwise leave the
    // name of the vehicle shown before.
    _subtitle->SetText(VantrelTexts::TXT_EMPTY_STRING);
    SetVehicle(item);
    _buttonShare->node().SetActive(shareButton);
    _buttonShare->SetTitle(VantrelTexts::TXT_BTN_OK);
}

void NewVehicleWindow::SetVehicle(const LibraryItemPtr& item) {
    _libraryItem = item;
    if (!item) {
        return;
    }
    // Facing the player, three-quarters on.
    if (item->carData && item->carData->urlSE) {
        _vehicle->Load(*item->carData->urlSE);
    } else {
        _vehicle->Load(item);
    }
    _subtitle->SetText(item->title);
    switch (item->garageType()) {
    case GarageType::PORT:
        SetTitle(VantrelTexts::TXT_SHARE_TITLE_NEW_SHIP);
        break;
    case GarageType::HELIPAD:
        SetTitle(VantrelTexts::TXT_SHARE_TITLE_NEW_HELICOPTER);
        break;
    case GarageType::AEROSTAT:
        SetTitle(VantrelTexts::TXT_SHARE_TITLE_NEW_AEROSTAT);
        break;
    // Sets the general title again, so that a call of SetVehicle after a ship does not keep the
    // ship's title.
    default:
        SetTitle(VantrelTexts::TXT_SHARE_TITLE_NEW_VEHICLE);
    }
}

// Shares nothing despite its name: it handles the OK button.
void NewVehicleWindow::OnShareClick() {
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow();
}

} // namespace brumvale
