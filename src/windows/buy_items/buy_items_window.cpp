/*
 * Fills and runs one window that lists needed goods and buys what is missing of them. The
 * UserInterface entry points set the window up first and open it afterwards, and each setup
 * replaces the mode, the lists, the callback and the rows of the last one. A buy click comes back
 * here through the row's signal, buys the shortage, and then redraws that row and the window's own
 * buttons from the current stock. Closing leads to the callback given at setup.
 */
#include "windows/buy_items/buy_items_window.h"

#include "content/catalogue/building_data.h"
#include "content/catalogue/library.h"
#include "content/rules/collections_utils.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "field/extensions/building_data.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/windows_manager.h"

#include <algorithm>

namespace brumvale {

void UserInterface::ShowBuyItemsWindow(const PriceList& neededItems, engine::Callback callback, bool child) {
    auto& window = SingleWindow<BuyItemsWindow>();
    window.Initialize(neededItems, BuyItemsMode::BuyItems, std::move(callback), true);
    Windows().Open(window, child);
}

void UserInterface::ShowBuyCollectionItemWindow(const PriceList& neededItems, engine::Callback callback,
                                                bool child) {
    auto& window = SingleWindow<BuyItemsWindow>();
    // The automatic close can stay off, since in this mode a buy click closes the window by
    // itself.
    window.Initialize(neededItems, BuyItemsMode::BuyCollectionItem, std::move(callback), false);
    Windows().Open(window, child);
}

void UserInterface::ShowRefillBuildingWindow(const GameFieldObjectPtr& gameFieldObject, bool child) {
    auto& window = SingleWindow<BuyItemsWindow>();
    window.InitializeAsRefillWindow(gameFieldObject);
    Windows().Open(window, child);
}

void BuyItemsWindow::Build() {
    using namespace kit;
    const Element list = Row().Named("Goods").AlignItems(Align::Stretch);
    const Element refill = Button({}, Tone::Primary, {this, &BuyItemsWindow::HandlerRefillClick});
    Mount(Dialog({}, Column(list, Row(Button({}).Named("FinishButton").Into(_buttonFinish),
                                      refill.Named("RefillButton").MinSize(240).Into(_buttonRefill))
                                      .Into(_footer))));
    _cache.Attach(node(), list.node());
    CloseClick.Add({this, &BuyItemsWindow::UpdateAfterClose});
}

void BuyItemsWindow::Initialize(const PriceList& neededItems, ModeEnum mode, engine::Callback callback,
                                bool autoClose, const PriceList& deliveredItems,
                                const GameFieldObjectPtr& gameFieldObject) {
    // Kept as a weak pointer, so an open window does not hold a removed building in memory.
    _gameFieldObject = gameFieldObject;
    _neededItems = neededItems;
    _deliveredItems = deliveredItems;
    _callback = std::move(callback);
    _autoClose = autoClose;
    // Must come before the rows are added, since AddRow hands _mode on to them.
    SetMode(mode);
    _cache.Clear();
    for (const PriceVO& needed : _neededItems) {
        AddRow(needed);
    }
    if (mode == ModeEnum::FinishBuilding) {
        SetTitle(VantrelTexts::TXT_FINISH_BUILDING_TITLE);
        _buttonFinish->SetTitle(VantrelTexts::TXT_FINISH_BUILDING_BUTTON);
    }
    // A single good names the window after its collection, or gets the general text if it belongs
    // to none or is unknown. As this runs last, it also replaces the title set for FinishBuilding.
    if (_neededItems.size() == 1) {
        const LibraryItemPtr item = Library::instance().getItemById(_neededItems.front().item);
        const LibraryItemPtr collection = item ? item->elementOfCollection : nullptr;
        SetTitle(collection ? collection->title : std::string(VantrelTexts::TXT_NO_RESOURCES));
    }
    Refresh();
}

void BuyItemsWindow::AddRow(const PriceVO& needed) {
    const LibraryItemPtr item = Library::instance().getItemById(needed.item);
    // An unknown good is logged and gets no row. AllItemsBuyed therefore does not count it, while
    // Completed, which walks the price list, still does.
    if (!item) {
        engine::LogError("The catalogue lacks the needed good {}", needed.item);
        return;
    }
    BuyItemsWindowItem& row = _cache.Append(item->id);
    row.Initialize(item, static_cast<int>(needed.cnt),
                   CollectionsUtils::GetItemCount(_deliveredItems, item->id), _mode);
    // A reused row is listened to already.
    row.BuyClick.Remove({this, &BuyItemsWindow::ItemOnBuyClick});
    row.BuyClick.Add({this, &BuyItemsWindow::ItemOnBuyClick});
    row.AskClick.Remove({this, &BuyItemsWindow::ItemOnAskClick});
    row.AskClick.Add({this, &BuyItemsWindow::ItemOnAskClick});
}

void BuyItemsWindow::InitializeAsRefillWindow(const GameFieldObjectPtr& gameFieldObject) {
    // The refill price is read from the building data right below, so both pointers must be set.
    if (!gameFieldObject || !gameFieldObject->libraryItem()->buildingData) {
        throw std::invalid_argument("There is no building to refill");
    }
    Initialize(gameFieldObject->libraryItem()->buildingData->RefillPrice, ModeEnum::RefillBuilding, {}, false,
               {}, gameFieldObject);
    // Set after Initialize, which for a refill price of one good has just chosen a title of its
    // own.
    SetTitle(VantrelTexts::TXT_REFILL_BUILDING_TITLE);
    _buttonRefill->SetTitle(VantrelTexts::TXT_REFILL_BUILDING_BUTTON);
}

void BuyItemsWindow::SetMode(ModeEnum mode) {
    _mode = mode;
    _buttonFinish->node().SetActive(mode == ModeEnum::FinishBuilding);
    _buttonRefill->node().SetActive(mode == ModeEnum::RefillBuilding);
    // The footer shows only in the two modes that put a button in it.
    _footer->SetActive(mode == ModeEnum::FinishBuilding || mode == ModeEnum::RefillBuilding);
}

void BuyItemsWindow::Refresh() {
    if (_mode == ModeEnum::FinishBuilding) {
        _buttonFinish->SetInteractable(Completed());
    } else if (_mode == ModeEnum::RefillBuilding) {
        // Null once the building is gone, which disables the button instead of reading a dead
        // object.
        const GameFieldObjectPtr building = GetGameFieldObject();
        _buttonRefill->SetInteractable(building && building->buildingData() &&
                                       building->buildingData()->CanRefillNow());
    }
}

bool BuyItemsWindow::Completed() const {
    // With 10 needed and 3 delivered, a stock of 7 is enough. The count becomes an int before the
    // subtraction, so 2 needed and 5 delivered give -3, which an empty stock also meets. An empty
    // list counts as complete.
    return std::ranges::all_of(_neededItems, [this](const PriceVO& needed) {
        const int delivered = CollectionsUtils::GetItemCount(_deliveredItems, needed.item);
        return GameController::Current().getResourceValue(needed.item) >=
               static_cast<int>(needed.cnt) - delivered;
    });
}

bool BuyItemsWindow::AllItemsBuyed() const {
    // Asks the rows, which read the stock anew at each call, so a purchase made a moment ago
    // already counts. Without rows the answer is true.
    return std::ranges::all_of(_cache.Rows(), &BuyItemsWindowItem::Completed);
}

void BuyItemsWindow::ItemOnBuyClick(BuyItemsWindowItem& row) {
    AudioManager::PlayClick();
    // Buys the whole shortage: 10 needed and 4 in hand make 6 units. A refusal may leave part of
    // them bought, and the refreshes below read the stock again, so the row then offers just the
    // rest.
    BuyMissingUnits(row.GetLibraryItem(), row.NeededCount() - row.TotalCount());
    row.Refresh();
    Refresh();
    // For a collection one click is enough. Otherwise the window closes itself only if it was set
    // up to do so and no row lacks anything.
    if (_mode == ModeEnum::BuyCollectionItem || (_autoClose && AllItemsBuyed())) {
        OnCloseClick();
    }
}

void BuyItemsWindow::ItemOnAskClick(BuyItemsWindowItem& row) {
    AudioManager::PlayClick();
    GameController::Current().AskForItem(row.GetLibraryItem()->id);
}

void BuyItemsWindow::HandlerRefillClick() {
    if (!TargetChecker::Instance().Check(TargetTypeEnum::BuildingRefillButton)) {
        return;
    }
    // Taken before the window closes, so that this strong pointer keeps the building alive until
    // the refill call.
    const GameFieldObjectPtr building = GetGameFieldObject();
    AudioManager::PlayClick();
    WindowsManager::Instance().CloseWindow(*this);
    GameController::Current().RefillBuilding(building);
}

void BuyItemsWindow::UpdateAfterClose() {
    // A copy, since it may open this window anew.
    const engine::Callback callback = _callback;
    callback();
}

void BuyItemsWindow::ShowHelpArrowAuto(MissionRequirement* requirement, bool obligatory) {
    engine::LogInfo("Trying to show arrow on BuyItemsWindow element");
    // The same condition enables the finish button in Refresh, so the arrow does not point at a
    // button that cannot be pressed yet.
    if (!Completed()) {
        engine::LogWarning("Show help arrow failed");
        return;
    }
    PointAtBuildingButton(requirement, _buttonFinish->node(), TargetTypeEnum::BuildingFinishButton,
                          obligatory, GetGameFieldObject());
}

bool BuyItemsWindow::CanClose() const {
    return TargetChecker::Instance().Check(TargetTypeEnum::CloseButton);
}

void BuyItemsWindow::afterWindowShown() {
    tutorial::TutorialManager::Instance().UpdateSuspendedArrow();
}

} // namespace brumvale
