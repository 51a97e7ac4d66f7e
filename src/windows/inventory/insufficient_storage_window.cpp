/*
 * Fills and runs the dialog shown when an item finds no room in its warehouse.
 * ShowInsufficientStorageWindow hands the item to SetData, which stores it in _libraryItem and
 * sets the texts and buttons, and then opens the dialog as a child window. The click handlers take
 * no arguments and work from that stored item, so it has to outlast the closing of the window,
 * which two of them trigger before reading it.
 */
#include "windows/inventory/insufficient_storage_window.h"

#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/player/player_self.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/warehouse.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/inventory/inventory_window_item.h"

namespace brumvale {
namespace {

// A negative warehouse2Capacity marks an item that takes up room in the second warehouse; no
// modifier data, zero or a positive value gives the general text. With -1, the answer depends on
// whether a second warehouse stands on the field.
const std::string& ExplanationFor(const LibraryItem& item) {
    if (!item.modifierData || item.modifierData->warehouse2Capacity >= 0) {
        return VantrelTexts::TXT_NO_WAREHOUSE_CAPACITY;
    }
    return InsufficientStorageWindow::isWarehouse2Exists() ? VantrelTexts::TXT_NO_WAREHOUSE2_CAPACITY
                                                           : VantrelTexts::TXT_NO_WAREHOUSE2_BUILDING;
}

// A null trip gives false, so the result of Trip() can be passed unchecked. A vehicle counts if it
// can be bought or if the player's total for its id is not zero; a trip without a vehicle object
// is judged by the id alone.
bool HasVehicleFor(const TripVOPtr& trip) {
    const GameController& game = GameController::Current();
    return trip && ((trip->vehicle && game.CanBuyItem(trip->vehicle)) ||
                    game.getResourceValueTotalWithChilds(trip->vehicleId, false) != 0);
}

} // namespace

void UserInterface::ShowInsufficientStorageWindow(const LibraryItemPtr& item) {
    auto& window = SingleWindow<InsufficientStorageWindow>();
    window.SetData(item);
    Windows().OpenChild(window);
}

// One building of any listed kind is enough, and an empty list gives false.
bool InsufficientStorageWindow::isWarehouse2Exists() {
    return std::ranges::any_of(Library::instance().warehouse2List(), [](const LibraryItemPtr& item) {
        return GameController::Current().getResourceValueOnFieldWithChilds(item->id) > 0;
    });
}

void InsufficientStorageWindow::Build() {
    using namespace kit;
    using Self = InsufficientStorageWindow;
    const Element stock = Row().Frame(skin::kWell).Pad(10);
    _item = TemplatesList::Instantiate<InventoryWindowItem>(stock.node());
    _item->Callback = {this, [this](InventoryWindowItem&) { HandlerOpenWarehouseClick(); }};
    stock.Add(Heading().TextAlign(Align::Start).Grow().Into(_itemTitile),
              Button({}, Tone::Gold, {this, &Self::HandlerSellClick}).Named("SellButton").Into(_btnSell),
              Button({}, Tone::Info, {this, &Self::HandlerSendClick}).Named("SendButton").Into(_btnSend));
    Mount(Dialog(
        {}, Column(Speech(Portrait(NPC::FOREMAN, 170), Paragraph().Into(_info)), stock,
                   Row(IconButton("hud/warehouse", {}, Tone::Quiet, {this, &Self::HandlerOpenWarehouseClick})
                           .Named("WarehouseButton")
                           .Into(_button),
                       Button({}, Tone::Primary, {this, &Self::handlerOkClick})
                           .Named("UpgradeButton")
                           .Into(_upgradeButton)))));
}

void InsufficientStorageWindow::SetData(const LibraryItemPtr& libraryItem) {
    if (!libraryItem) {
        throw std::invalid_argument("There is no item that lacks room");
    }
    _libraryItem = libraryItem;
    _item->SetData(GameController::Current().playerSelf().inventory.getItem(libraryItem->id));
    _itemTitile->SetText(libraryItem->title);
    _info->SetText(ExplanationFor(*libraryItem));
    _button->SetTitle(VantrelTexts::TXT_BTN_OK);
    // The answer is kept for handlerOkClick, so the button does what its title said when the
    // window was filled.
    canUpgradeWarehouse = CanUpgradeWarehouse(FindWarehouse());
    _upgradeButton->SetTitle(canUpgradeWarehouse ? VantrelTexts::TXT_UPGRADE_WAREHOUSE_BTN
                                                 : VantrelTexts::TXT_BTN_CLOSE);
    _btnSell->SetTitle(VantrelTexts::TXT_RECYCLE_BTN_SELL_ALL);
    _btnSend->SetTitle(VantrelTexts::TXT_VEHICLES_SEND_BTN);
    _btnSend->node().SetActive(HasVehicleFor(Trip()));
}

TripVOPtr InsufficientStorageWindow::Trip() const {
    return TransportManager::Current().getAvailableTripByCargoId(_libraryItem->id);
}

void InsufficientStorageWindow::HandlerSellClick() {
    GameController& game = GameController::Current();
    // The button's place on the screen is read while the window is still open.
    const engine::Vec2 point = engine::Widget::Of(_btnSell->node()).ScreenRect().center();
    // The whole stock is recycled, not just the amount that lacks room.
    const auto count = static_cast<int>(game.playerSelf().inventory.getItemQty(_libraryItem->id));
    game.recycleObject(_libraryItem, count, Point(point.x, point.y));
    Close();
}

void InsufficientStorageWindow::HandlerSendClick() {
    AudioManager::PlayClick();
    OnCloseClick();
    GameController::Current().TrySendItemWithoutDialog(Trip(), nullptr, false);
}

void InsufficientStorageWindow::handlerOkClick() {
    Close();
    // The warehouse is looked up again, since it may have gone since SetData; null just closes the
    // window.
    if (const GameFieldObjectPtr warehouse = canUpgradeWarehouse ? FindWarehouse() : nullptr) {
        UserInterface::Instance().ShowUpgradeWindow(warehouse);
    }
}

void InsufficientStorageWindow::HandlerOpenWarehouseClick() {
    Close();
    VantrelGUI::instance().openInventoryWindow(_libraryItem->id);
}

} // namespace brumvale
