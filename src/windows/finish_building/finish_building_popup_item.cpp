/*
 * Shows one needed good in the finish popup, with its stock and the button that fits the state of
 * its delivery. Initialize works out that state from the transport manager and can be called again
 * on the same slot. Clicks on the delivery button are passed on as one of two signals, depending
 * on whether a special vehicle is free, and the popup handles both. The button for a running trip
 * is handled here: it closes the window and leads to the vehicle.
 */
#include "windows/finish_building/finish_building_popup_item.h"

#include "content/catalogue/library_item.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "transport/facade/transport_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/finish_building/finish_building_with_items_popup.h"

#include <fmt/format.h>

namespace brumvale {

void FinishBuildingPopupItem::Build() {
    using namespace kit;
    using Self = FinishBuildingPopupItem;
    const Element stock = Layers(Pill(Number().Into(_counter)).Into(_counterPlate),
                                 Icon("icons/check", 44).Named("Tick").Into(_tick));
    const Element deliver = Button({}, Tone::Info, {this, &Self::HandlerDeliverClick});
    const Element showTrip =
        IconButton("icons/transport", {}, Tone::Info, {this, &Self::HandlerShowTripClick});
    MountRow(node(), Card(Text({}, skin::Plain(21)).Into(_title), Row(ItemIcon({}, 76).Into(_assetIcon)),
                          stock.Height(44), deliver.Named("DeliverButton").Into(_buttonDeliver),
                          showTrip.Named("ShowTripButton").Into(_buttonShowTrip))
                         .Gap(4)
                         .Width(180));
}

void FinishBuildingPopupItem::Initialize(const LibraryItemPtr& libraryItem, int cntNeeded, int cntInStock,
                                         const GameFieldObjectPtr& gameFieldObject) {
    const transport::TransportManager& transport = transport::TransportManager::Instance();
    // Concerns the building as a whole, whatever the vehicle carries, whereas onWay below concerns
    // this one good.
    const VehicleVOPtr serving = transport.GetSpecialTransportForBuilding(gameFieldObject);
    // With 3 of 5 in stock the plate reads 3/5; from 5 of 5 on, the tick takes its place.
    const bool enough = cntInStock >= cntNeeded;
    const bool onWay = transport.IsSpecialItemOnWay(gameFieldObject, libraryItem->id);
    _libraryItem = libraryItem;
    _gameFieldObject = gameFieldObject;
    _vehicle = serving;
    _title->SetText(libraryItem->title);
    _assetIcon->Load(libraryItem);
    _counter->SetText(fmt::format("{}/{}", cntInStock, cntNeeded));
    _counterPlate->SetActive(!enough);
    _tick->SetActive(enough);
    _buttonDeliver->SetTitle(VantrelTexts::TXT_BTN_DELIVER_ITEMS);
    // A building of so low a level that no trip may bring its goods offers no delivery: the button would only
    // end in an error.
    const VehicleVOPtr special = transport.GetAnySpecialVehicle();
    // Judged by any special vehicle, busy or not: whether one is free is checked only at the
    // click, which can then explain the lack.
    const bool deliverable =
        special && gameFieldObject &&
        FinishBuildingWithItemsPopup::CanDeliverTo(*special->libraryItem(), *gameFieldObject->libraryItem());
    // While a vehicle serves the building, no slot offers a further delivery. If it brings planks,
    // the slot for bricks shows neither button and the one for planks shows the trip button.
    SetDeliveryButtonVisible(!enough && deliverable && !serving && !onWay);
    _buttonShowTrip->SetActive(onWay);
}

// Also called by the popup, to hide the button of the good whose trip it is previewing.
void FinishBuildingPopupItem::SetDeliveryButtonVisible(bool visible) {
    _buttonDeliver->node().SetActive(visible);
}

void FinishBuildingPopupItem::HandlerDeliverClick() {
    // A copy, since a listener may fill this slot anew.
    const LibraryItemPtr item = _libraryItem;
    // Asked at the moment of the click, because the vehicle may have left or come back since the
    // slot was filled.
    const bool free = transport::TransportManager::Instance().IsSpecialTransportAvailable();
    (free ? OnDeliverClick : OnDeliverDisabledClick).Emit(item);
}

void FinishBuildingPopupItem::HandlerShowTripClick() {
    // Both are locked before the window closes, so that they stay alive and no longer depend on
    // what happens to this slot.
    const VehicleVOPtr vehicle = _vehicle.lock();
    const GameFieldObjectPtr building = _gameFieldObject.lock();
    WindowsManager::Instance().CloseWindow();
    AudioManager::PlayClick();
    // A vehicle on duty has a trip to show. In any other state the help arrow points at the
    // vehicle, and if the vehicle is gone the click only closes the window.
    if (vehicle && vehicle->state() == VehicleVO::STATE_ON_DUTY) {
        UserInterface::Instance().ShowTripPopup(vehicle, building);
    } else if (vehicle) {
        VantrelGUI::instance().showHelpArrowOnVehicle(nullptr, vehicle, false);
    }
}

} // namespace brumvale
