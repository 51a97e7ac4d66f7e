/*
 * Runs the inventory window: tabs with one pane each, a shared popup for the clicked row, and the
 * upgrade button. ShowInventoryWindow prepares the window and leaves any navigation request in the
 * Nav fields, which afterWindowShown uses up once the window is visible. SelectTab keeps
 * _currentTab and _currentPane in step, and Refresh fills that pane from the player's inventory. A
 * row click opens the popup, and the popup's signals come back to the PopupOn handlers, which act
 * on the entry through GameController and hide the popup.
 */
#include "windows/inventory/inventory_window.h"

#include "content/catalogue/library.h"
#include "content/catalogue/modifier_data.h"
#include "content/catalogue/shop_data.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "field/object/warehouse.h"
#include "fieldview/effects/dust_effect.h"
#include "fieldview/effects/effect_factory.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/common/npc_message.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/window/shop_window_tab.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"
#include "windows/inventory/collection_widget.h"
#include "windows/inventory/inventory_popup.h"
#include "windows/inventory/inventory_window_pane.h"

namespace brumvale {
namespace {

/// The popup's middle stands its width divided by this beside the row's.
constexpr float kPopupShiftDivisor = 1.7f;
constexpr float kDustScale = 0.5f;

tutorial::TutorialManager& Tutorial() {
    return tutorial::TutorialManager::Instance();
}

bool PassesItemGate() {
    return TargetChecker::Instance().Check(TargetTypeEnum::INVENTORY_ITEM);
}

// An entry of which none is held is still listed while its booster runs, so that the remaining
// time can be looked up. System items, collection elements and hidden entries are refused first,
// whatever their quantity.
bool IsListed(const InventoryItem& entry, const LibraryItem& item) {
    if (item.system > 0 || item.elementOfCollection || entry.hidden) {
        return false;
    }
    return entry.qty() > 0 || (BoostManager::checkItemIsBooster(item.id) &&
                               GameController::Current().boostManager().getBoosterTimeLeft(item.id) > 0);
}

} // namespace

void UserInterface::ShowInventoryWindow(const std::string& helpItem, MissionRequirement* req,
                                        const std::string& tab) {
    auto& window = SingleWindow<InventoryWindow>();
    // Selects a first tab if there is none, which Refresh needs when the window is about to show.
    window.Initialize();
    if (!helpItem.empty() || req || !tab.empty()) {
        window.NavToTab = tab;
        window.NavMissionRequirement = req;
        window.NavItemId = helpItem;
        window.NavShowArrow = true;
    }
    Windows().OpenMain(window);
}

void UserInterface::ShowCollectionsWindow(const std::string& helpItem) {
    ShowInventoryWindow(helpItem, nullptr, InventoryWindow::TAB_COLLECTION);
}

// The first match wins, so a negative warehouse2Capacity beats a special shop tab, and that beats
// collection data. Null gives an empty name. Build makes no page for TAB_FIELD, so Refresh lists
// none of those items.
std::string InventoryWindow::checkTabForItem(const LibraryItemPtr& libraryItem) {
    if (!libraryItem) {
        return {};
    }
    if (libraryItem->modifierData && libraryItem->modifierData->warehouse2Capacity < 0) {
        return TAB_FIELD;
    }
    if (libraryItem->shopData && libraryItem->shopData->tabSpecial > 0) {
        return TAB_BOOSTERS;
    }
    return libraryItem->collectionData ? TAB_COLLECTION : TAB_MISC;
}

std::string InventoryWindow::GetWindowTitle(std::string_view tabType, const GameFieldObjectPtr& warehouse) {
    if (tabType == TAB_MISC) {
        return warehouse ? warehouse->libraryItem()->title : VantrelTexts::TXT_INVENTORY_TITLE;
    }
    if (tabType == TAB_BOOSTERS) {
        return VantrelTexts::TXT_SHOP_TAB_BOOSTERS;
    }
    if (tabType == TAB_COLLECTION) {
        return VantrelTexts::TXT_COLLECTIONS_TITLE;
    }
    return tabType == TAB_FIELD ? VantrelTexts::TXT_SHOP_TAB_DECOR : std::string();
}

void InventoryWindow::Build() {
    using namespace kit;
    const Element tabs = Row();
    const Element panes = Layers();
    for (const auto& [type, icon] : {std::pair{TAB_MISC, "hud/warehouse"},
                                     {TAB_BOOSTERS, "shop/tab_boosters"},
                                     {TAB_COLLECTION, "shop/tab_collections"}}) {
        // The collections tab is built but hidden; its page is reached through SwitchTab.
        const bool collections = std::string_view(type) == TAB_COLLECTION;
        tabs.Add(ShopWindowTab::Create(type, icon).MinSize(112).Into(_tabs).Hidden(collections));
        _tabs.back()->Click.Add({this, &InventoryWindow::HandlerTabClick});
        auto& pane = panes.node().AddChild("Pane").Add<InventoryWindowPane>();
        pane.Type = type;
        pane.Initialize({this, &InventoryWindow::InventoryItemClick}, collections);
        // The key has to equal the tab's Type, by which SelectTab looks the pane up.
        _panes[type] = pane;
    }
    const Element upgrade =
        IconButton(skin::kArrowUp, {}, Tone::Info, {this, &InventoryWindow::UpgradeClickHandler});
    Mount(TabbedDialog({}, tabs, panes)
              .Add(upgrade.Named("UpgradeButton").Pin(anchor::kTopRight, {-56, -74}).Into(_upgradeButton),
                   BuildPopup()));
}

kit::Element InventoryWindow::BuildPopup() {
    using namespace kit;
    const Element outside =
        Element::Create("Outside").With<engine::Image>(engine::Color::Hex(0x000000, 0.0f));
    outside.Fill().OnClick({this, &InventoryWindow::HandlerPopupMissClick});
    const Element container =
        Element::Create("PopupContainer").Fill().Add(outside).Into(_popupContainer).Hidden();
    _popup = TemplatesList::Instantiate<InventoryPopup>(container.node());
    _popup->UseItem.Add({this, &InventoryWindow::PopupOnUseItem});
    _popup->SendItem.Add({this, &InventoryWindow::PopupOnSendItem});
    _popup->SellItem.Add({this, &InventoryWindow::PopupOnSellItem});
    return container;
}

void InventoryWindow::Initialize() {
    const GameFieldObjectPtr warehouse = FindWarehouse();
    _warehouse = warehouse;
    _upgradeButton->SetTitle(VantrelTexts::TXT_UPGRADE_BTN);
    _upgradeButton->node().SetActive(CanUpgradeWarehouse(warehouse));
    if (!_currentTab) {
        // Not as a click, which a help arrow could refuse and leave the window without a page.
        SelectTab(*_tabs.front());
    }
}

void InventoryWindow::Refresh() {
    _currentPane->Clear();
    const GameController& game = GameController::Current();
    Inventory& inventory = game.playerSelf().inventory;
    // A running booster of which none is held may have no entry yet.
    for (const BoosterVO& booster : game.boostManager().activeBoosters()) {
        // Called for its effect on the inventory, so it has to come before the loop over Items.
        inventory.getItem(booster.id);
    }
    for (InventoryItem* entry : inventory.Items()) {
        const LibraryItemPtr item = Library::instance().getItemById(entry->libraryItemId);
        if (item && IsListed(*entry, *item) && checkTabForItem(item) == _currentTab->Type) {
            _currentPane->AddItem(*entry);
        }
    }
    if (_currentPane->Type == TAB_COLLECTION) {
        _currentPane->SetItems(Library::instance().collections());
    }
    SetTitle(GetWindowTitle(_currentPane->Type, _warehouse.lock()));
}

void InventoryWindow::HandlerTabClick(WindowTab& tab) {
    // A suspended help arrow skips both steps: the tab changes without a block check and the
    // running tutorial events go on.
    if (!HelpArrow().Suspended()) {
        if (Tutorial().BlockedByTutorialArrow()) {
            return;
        }
        Tutorial().AbortCurrentTutorialEvents();
    }
    SelectTab(*tab.node().Get<ShopWindowTab>());
}

void InventoryWindow::SelectTab(ShopWindowTab& tab) {
    for (const auto& [type, pane] : _panes) {
        pane->node().SetActive(type == tab.Type);
    }
    // On the first call there is neither a tab nor a pane to clear. Later, the old pane is emptied
    // before _currentPane moves on.
    if (_currentTab) {
        _currentPane->Clear();
        _currentTab->SetSelected(false);
    }
    _currentPane = _panes.at(tab.Type);
    _currentTab = tab;
    tab.SetSelected(true);
    Refresh();
    // The flag is swapped only when the collections tab is selected, so the warning comes at the
    // first such selection and not again.
    if (tab.Type == TAB_COLLECTION && !std::exchange(_collectionsWarningShown, true)) {
        NpcSays(NPC::SECRETARY, VantrelTexts::TXT_COLLECTIONS_DISABLE_WARNING);
    }
}

// Goes through HandlerTabClick, so the tutorial can refuse the change; a caller cannot count on
// the tab being current afterwards. An unknown name or the current tab does nothing.
void InventoryWindow::SwitchTab(std::string_view tab) {
    for (const auto& each : _tabs) {
        if (each->Type == tab && each != _currentTab) {
            HandlerTabClick(*each);
        }
    }
}

void InventoryWindow::ShowHelpArrow(MissionRequirement* requirement, const std::string& itemId,
                                    const std::string& tab) {
    const LibraryItemPtr item = Library::instance().getItemById(itemId);
    SwitchTab(tab.empty() ? checkTabForItem(item) : tab);
    // Null if the id is unknown or the pane, perhaps still the old one after a refused switch, has
    // no row for the item.
    engine::Node* row = item ? _currentPane->ScrollToItem(*item) : nullptr;
    if (!row || _currentPane->Type == TAB_COLLECTION) {
        return;
    }
    engine::ScrollView& list = _currentPane->ListScrollRect();
    const engine::Vec2 top = TutorialArrow::GetPosition(engine::Widget::Of(*row), RotationEnum::Top);
    // The position is given in the coordinates of the list's content, so it holds while the list
    // scrolls.
    HelpArrow().ShowOnScrollRect(requirement, list,
                                 engine::Widget::Of(list.content()).ToLocal(top) - engine::Vec2(0, 1),
                                 TargetTypeEnum::INVENTORY_ITEM, requirement && requirement->obligatory(),
                                 RotationEnum::Top, std::weak_ptr(item));
}

void InventoryWindow::InventoryItemClick(InventoryWindowItem& row) {
    const InventoryItem* entry = row.GetInventoryItem();
    const LibraryItemPtr item = entry ? Library::instance().getItemById(entry->libraryItemId) : nullptr;
    if (item && TargetChecker::Instance().Check(item, TargetTypeEnum::INVENTORY_ITEM)) {
        _currentPane->ScrollToItem(*item);
        StartTask(ShowPopup(row));
    }
}

// Takes a handle and asks for the entry again after the wait, as the row may have been emptied or
// removed by then. Waiting also means that the row's place is read after the scroll requested by
// InventoryItemClick.
engine::Task InventoryWindow::ShowPopup(engine::Handle<InventoryWindowItem> row) {
    co_await engine::EndOfFrame();
    if (InventoryItem* entry = row ? row->GetInventoryItem() : nullptr) {
        const bool help = HelpArrow().Suspended();
        // Active before Show, which triggers the animation, and before PlacePopup measures the
        // popup.
        _popupContainer->node().SetActive(true);
        _popup->Show(*entry, help, help ? HelpArrow().Requirement() : nullptr);
        PlacePopup(row->node());
    }
}

// Puts the popup beside the row, on the side toward the container's origin, and raises it if it
// would stick out below. With a width of 340 the shift is 200, so a row at x 150 puts the popup at
// -50 with the right pointer. With a height of 200, a row at y -250 and a lower edge at -300, the
// popup would reach -350; the lift is 50, and the pointers move down 50 to stay at the row's
// height.
void InventoryWindow::PlacePopup(engine::Node& row) {
    engine::Widget& popup = engine::Widget::Of(_popup->node());
    const engine::Vec2 size = popup.size();
    const engine::Vec2 beside = _popupContainer->ToLocal(engine::Widget::Of(row).ScreenRect().center());
    const bool toTheLeft = beside.x > 0.0f;
    const float shift = size.x / kPopupShiftDivisor;
    const float lift = std::max(0.0f, _popupContainer->rect().min.y - (beside.y - size.y / 2));
    popup.SetOffset(beside + engine::Vec2(toTheLeft ? -shift : shift, lift));
    _popup->SetArrows(toTheLeft ? InventoryPopup::ArrowsEnum::Right : InventoryPopup::ArrowsEnum::Left);
    _popup->SetArrowsOffset(-lift);
}

void InventoryWindow::HidePopup() {
    _popup->Hide();
    _popupContainer->node().SetActive(false);
}

void InventoryWindow::HandlerPopupMissClick() {
    if (Tutorial().BlockedByTutorialArrow()) {
        return;
    }
    Tutorial().AbortCurrentTutorialEvents();
    // Read before hiding; the dust is then attached to the window's node, as the popup's container
    // is inactive.
    const engine::Vec2 position = engine::Widget::Of(_popup->node()).ScreenPosition();
    HidePopup();
    DustEffect& dust = EffectFactory::Instance().GetDustEffect();
    dust.node().SetParent(&node());
    dust.node().SetLocalScale(kDustScale);
    engine::Widget::Of(dust.node()).SetIgnoreLayout().SetScreenPosition(position);
    dust.Show();
}

void InventoryWindow::PopupOnUseItem(InventoryItem& entry) {
    if (!PassesItemGate()) {
        return;
    }
    AudioManager::PlayClick();
    GameController& game = GameController::Current();
    // A running booster can be listed with none held, so the stock is checked again.
    if (game.getResourceValue(entry.id) > 0) {
        game.UseInventoryObject(entry, _popup->PointButtonUse());
    }
    HidePopup();
    Refresh();
}

void InventoryWindow::PopupOnSendItem(InventoryItem& entry) {
    if (!PassesItemGate()) {
        return;
    }
    AudioManager::PlayClick();
    OnCloseClick();
    HidePopup();
    const TripVOPtr trip = TransportManager::Current().getAvailableTripByCargoId(entry.libraryItemId);
    GameController::Current().FindGarageAndShowPopUp(trip, true, nullptr);
}

void InventoryWindow::PopupOnSellItem(InventoryItem& entry) {
    if (!PassesItemGate()) {
        return;
    }
    // The amount and the button's position come from the popup, so they are read before it is
    // hidden.
    GameController::Current().recycleObject(Library::instance().getItemById(entry.libraryItemId),
                                            _popup->CurrentValue(), _popup->PointButtonSell());
    HidePopup();
    Refresh();
    Close();
}

void InventoryWindow::UpgradeClickHandler() {
    // Null if the warehouse has gone since Initialize; the click then does nothing.
    const GameFieldObjectPtr warehouse = _warehouse.lock();
    if (warehouse && TargetChecker::Instance().Check(TargetTypeEnum::BuildingUpgradeButton)) {
        Close();
        GameController::Current().onUpgradeBuildingClicked(warehouse);
    }
}

void InventoryWindow::ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) {
    PointAtBuildingButton(requirement, _upgradeButton->node(), TargetTypeEnum::BuildingUpgradeButton,
                          obligatory, _warehouse.lock());
}

bool InventoryWindow::CanClose() const {
    return !Tutorial().BlockedByTutorialArrow() || HelpArrow().Suspended();
}

void InventoryWindow::beforeWindowShown() {
    // A popup left open when the window was last closed must not reappear with it.
    HidePopup();
    Refresh();
}

void InventoryWindow::afterWindowShown() {
    // Each request is taken out as it is used, so the next plain opening does not repeat it.
    if (std::exchange(NavShowArrow, false)) {
        ShowHelpArrow(std::exchange(NavMissionRequirement, nullptr).get(), std::exchange(NavItemId, {}),
                      std::exchange(NavToTab, {}));
    } else {
        Tutorial().UpdateSuspendedArrow();
    }
}

void InventoryWindow::beforeWindowHidden() {
    KillArrowOnInventoryItem();
}

} // namespace brumvale
