/*
 * Runs the popup in which the player gathers the goods that a building needs before it can open.
 * Initialize takes the building and its list of goods, and Refresh derives everything visible from
 * them: the slots, the total price and which of the two main buttons shows. Buying and previewing
 * a delivery call Refresh again, so no slot is updated piecemeal for a change of stock. The
 * building is held weakly and can vanish while the popup is open, which is why the methods lock it
 * and check the result.
 */
#include "windows/finish_building/finish_building_with_items_popup.h"

#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/game_constants.h"
#include "content/rules/collections_utils.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/target_checker.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/windows_manager.h"
#include "windows/common/building_windows.h"
#include "windows/trips/vehicle_load_popup_trip_details.h"

#include <algorithm>

namespace brumvale {
namespace {

// The sum of the money entries in the shop price. An item without shop data counts as 0 and adds
// nothing to the total.
int UnitPriceInMoney(const LibraryItem& item) {
    return item.shopData ? CollectionsUtils::GetItemCount(item.shopData->price, GameConstants::RESOURCE_MONEY)
                         : 0;
}

} // namespace

void UserInterface::ShowFinishBuildingPopup(const GameFieldObjectPtr& gameFieldObject) {
    auto& popup = SingleWindow<FinishBuildingWithItemsPopup>();
    // Filled before it opens; if there is no building to finish, Initialize throws and the popup
    // does not open.
    popup.Initialize(gameFieldObject);
    Windows().OpenMain(popup);
}

void FinishBuildingWithItemsPopup::Build() {
    using namespace kit;
    using Self = FinishBuildingWithItemsPopup;
    constexpr float kButtonWidth = 220.0f;
    // The close button sits in the popup's corner, over its padding: the title keeps clear of it on both
    // sides so that it stays centred.
    constexpr float kTitleSideRoom = 52.0f;
    const Element goods = Row().Named("Goods").Gap(skin::kSmallGap).AlignItems(Align::Stretch);
    const Element column = Column(Row(Heading().Named("Title")).Pad({kTitleSideRoom, 0}), goods);
    // Created before the buttons are added to the column, so that the details lie between the
    // goods and the buttons.
    _tripDetails = TemplatesList::Instantiate<VehicleLoadPopupTripDetails>(column.node());
    const Element finish = Button({}, Tone::Primary, {this, &Self::HandlerFinishClick});
    const Element buyAll = PriceButton({}, Tone::Gold, {this, &Self::HandlerBuyAllClick});
    column.Add(Row(finish.Named("FinishButton").MinSize(kButtonWidth).Into(_buttonFinish),
                   buyAll.Named("BuyAllButton").MinSize(kButtonWidth).Into(_buttonBuyAll)));
    _anchor = MountPopup(Popup(column).Add(CloseButton().Pin(anchor::kTopRight)));
    // Needs the goods row to be in place, and has to happen before the first Refresh, which clears
    // and fills the pool.
    _items.Attach(node(), goods.node());
}

void FinishBuildingWithItemsPopup::Initialize(const GameFieldObjectPtr& gameFieldObject) {
    if (!gameFieldObject || !gameFieldObject->buildingData()) {
        throw std::invalid_argument("There is no building to finish");
    }
    _gameFieldObject = gameFieldObject;
    // Copied into the popup once for each opening. Slots, prices and the positions of the recipe
    // ids all follow the order of this list.
    _neededItems = gameFieldObject->buildingData()->GetItemsForFinishBuilding();
    SetTitle(VantrelTexts::TXT_FINISH_BUILDING_TITLE);
    _anchor->PointAt(*gameFieldObject);
    Refresh();
}

void FinishBuildingWithItemsPopup::Refresh() {
    _tripDetails->node().SetActive(false);
    // All slots go back to the pool before new ones are taken, otherwise each Refresh would append
    // the goods once more.
    _items.Clear();
    _totalPrice = 0;
    // Stays true for an empty list, so a building that needs nothing shows the finish button at
    // once.
    bool complete = true;
    for (const PriceVO& needed : _neededItems) {
        // Counted before the catalogue lookup, so a good without a catalogue entry still holds the
        // building back although it gets no slot.
        complete = complete && Missing(needed) == 0;
        if (const LibraryItemPtr item = Library::instance().getItemById(needed.item)) {
            AddSlot(item, needed);
            // Only what is lacking is charged: with 5 needed, 3 in stock and a unit price of 4,
            // this adds 4 * 2 = 8.
            _totalPrice += UnitPriceInMoney(*item) * Missing(needed);
        } else {
            engine::LogError("The catalogue lacks the finish item {}", needed.item);
        }
    }
    _buttonFinish->SetTitle(VantrelTexts::TXT_FINISH_BUILDING_BUTTON);
    _buttonFinish->node().SetActive(complete);
    _buttonBuyAll->SetTitle(VantrelTexts::TXT_SHOP_BTN_BUY);
    _buttonBuyAll->SetPrice(_totalPrice);
    _buttonBuyAll->node().SetActive(!complete);
}

void FinishBuildingWithItemsPopup::AddSlot(const LibraryItemPtr& item, const PriceVO& needed) {
    using Self = FinishBuildingWithItemsPopup;
    FinishBuildingPopupItem& slot = _items.Append(item->id);
    slot.Initialize(item, static_cast<int>(needed.cnt), InStock(needed), _gameFieldObject.lock());
    // A reused slot is listened to already.
    slot.OnDeliverClick.Remove({this, &Self::ItemOnDeliverClick});
    slot.OnDeliverClick.Add({this, &Self::ItemOnDeliverClick});
    slot.OnDeliverDisabledClick.Remove({this, &Self::ItemOnDeliverDisabledClick});
    slot.OnDeliverDisabledClick.Add({this, &Self::ItemOnDeliverDisabledClick});
}

// Goods already brought to the building count together with those the player owns: 2 owned and 1
// delivered make 3. Without the building, only the owned ones count.
int FinishBuildingWithItemsPopup::InStock(const PriceVO& needed) const {
    const GameFieldObjectPtr building = _gameFieldObject.lock();
    const int delivered = building && building->buildingData()
                              ? static_cast<int>(building->buildingData()->GetDeliveredItemCount(needed.item))
                              : 0;
    return GameController::Current().getResourceValue(needed.item) + delivered;
}

int FinishBuildingWithItemsPopup::Missing(const PriceVO& needed) const {
    // Never below 0, so a surplus of one good cannot lower the total price.
    return std::max(0, static_cast<int>(needed.cnt) - InStock(needed));
}

int FinishBuildingWithItemsPopup::GetItemIndex(const LibraryItemPtr& libraryItem) const {
    // The first entry with this id counts. Deliveries use the position to pick the recipe id, so
    // it must match the order of the needed list.
    const auto found = std::ranges::find(_neededItems, libraryItem ? libraryItem->id : "", &PriceVO::item);
    return found == _neededItems.end() ? -1 : static_cast<int>(found - _neededItems.begin());
}

void FinishBuildingWithItemsPopup::HandlerBuyAllClick() {
    for (const PriceVO& needed : _neededItems) {
        // The first purchase that fails ends the loop. Goods bought before it are not given back,
        // and the Refresh below shows what is still lacking.
        if (!BuyMissingUnits(Library::instance().getItemById(needed.item), Missing(needed))) {
            break;
        }
    }
    Refresh();
}

void FinishBuildingWithItemsPopup::HandlerFinishClick() {
    // When the target check refuses the click, the popup stays open and nothing else happens.
    if (!TargetChecker::Instance().Check(TargetTypeEnum::BuildingFinishButton)) {
        return;
    }
    // Locked before Close, so the building stays alive until the controller has been called.
    const GameFieldObjectPtr building = _gameFieldObject.lock();
    AudioManager::PlayClick();
    Close();
    const int state = building && building->buildingData() ? building->buildingData()->state() : 0;
    if (state == BuildingState::READY_FOR_OPENING_AFTER_UPGRADE) {
        // An upgrade needs the catalogue item that the building turns into, found through the
        // child id of its present item. A new building is simply opened, and other states leave it
        // at closing the popup.
        GameController::Current().onUpgradeFinished(
            building, Library::instance().getItemById(building->libraryItem()->child_id));
    } else if (state == BuildingState::READY_FOR_OPENING) {
        GameController::Current().openBuilding(building);
    }
}

void FinishBuildingWithItemsPopup::onFaderClick() {
    if (AcceptTapOutside()) {
        Close();
    }
}

} // namespace brumvale
