/*
 * Builds the shop window and steers it to a tab, an item or a garage's vehicle. The ways in store
 * their wish in the Nav fields, and NavigateTo reads it, selects the tab and then the item, and
 * clears it, either when the window is shown or at once if it is already in the stack. SelectTab
 * empties the list and fills it again, while SetSelectedLibraryItem keeps the info panel, the two
 * action buttons and the highlighted card in step. Cards, slots and info icons come from pools and
 * go back there before the next content is laid out.
 */
#include "shop/window/shop_window.h"

#include "content/catalogue/library.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/oil/oil_refiller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "shop/window/level_up_handler.h"
#include "shop/window/shop_listing.h"
#include "shop/window/shop_window_tab.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

// The title is held as a pointer, so the table can be constexpr while TitleOf reads the text as it
// stands at the time of the call.
struct TabLook {
    const char* name;
    const char* icon;
    const std::string* title;
};

// The order here is the order of the tabs in the window and of _tabs. kFallbackTab is an index
// into it, now the houses, so inserting or moving a row can change the fallback.
constexpr TabLook kTabs[] = {
    {ShopWindow::TabFarm, "icons/farming", &VantrelTexts::TXT_SHOP_TAB_FARM},
    {ShopWindow::TabHouses, "icons/residence", &VantrelTexts::TXT_SHOP_TAB_HOUSES},
    {ShopWindow::TabProduction, "icons/production", &VantrelTexts::TXT_SHOP_TAB_PRODUCTION},
    {ShopWindow::TabCommerce, "icons/commerce", &VantrelTexts::TXT_SHOP_TAB_COMMERCE},
    {ShopWindow::TabTransport, "icons/transport", &VantrelTexts::TXT_SHOP_TAB_TRANSPORT},
    {ShopWindow::TabElectricity, "icons/energy_medium", &VantrelTexts::TXT_SHOP_TAB_ELECTRICITY},
    {ShopWindow::TabMunicipal, "icons/government", &VantrelTexts::TXT_SHOP_TAB_MUNICIPAL},
    {ShopWindow::TabDecor, "shop/tab_decoration", &VantrelTexts::TXT_SHOP_TAB_DECOR},
    {ShopWindow::TabMisc, "shop/tab_supplies", &VantrelTexts::TXT_SHOP_TAB_MISC},
    {ShopWindow::TabSpecial, "shop/tab_boosters", &VantrelTexts::TXT_SHOP_TAB_BOOSTERS},
    {ShopWindow::TabWarehouse, "hud/warehouse", &VantrelTexts::TXT_INVENTORY_BUILDINGS_TITLE},
};
/// Stands in for a name that no tab has.
constexpr std::size_t kFallbackTab = 1;
constexpr float kInfoHeight = 128.0f;

// Without a tab, or with one that the table does not know, the window bears the shop's general
// title.
const std::string& TitleOf(const ShopWindowTab* tab) {
    for (const TabLook& look : kTabs) {
        if (tab && tab->Type == look.name) {
            return *look.title;
        }
    }
    return VantrelTexts::TXT_SHOP_TITLE;
}

kit::Element Counter(kit::Element icon, kit::Element value, float width) {
    return kit::Row(value, icon.Pin(engine::anchor::kLeft, {-12, 0}))
        .Frame(skin::kDarkPlate)
        .Pad({34, 0, 14, 0})
        .Size(width, 42);
}

// The row of icons must stay a direct child of this column: ShowFacts hides an empty group by
// switching off the row's parent, which takes the title along.
kit::Element FactGroup(engine::Handle<engine::Label>& title, engine::Handle<engine::Node>& icons) {
    using namespace kit;
    return Column(Text({}, skin::Plain(20, skin::kDarkInk)).Into(title), Row().Gap(18).Height(56).Into(icons))
        .Frame(skin::kCard)
        .Pad({22, 9, 22, 13})
        .Gap(2);
}

// A shop already in the stack moves to the new target at once. One still waiting in the queue
// needs nothing, since beforeWindowShown will call NavigateTo and the Nav fields keep the wish
// until then.
void OpenOrNavigate(ShopWindow& shop, WindowsManager& windows) {
    if (windows.IsWindowInStack(shop)) {
        shop.NavigateTo();
    } else if (!windows.IsWindowInQueue(shop)) {
        windows.OpenMain(shop);
    }
}

} // namespace

ShopWindow& UserInterface::GetShopWindow() {
    return SingleWindow<ShopWindow>();
}

bool UserInterface::IsShopWindowInStack() {
    return Windows().IsWindowInStack(GetShopWindow());
}

bool UserInterface::IsShopWindowOnTop() {
    // A null pointer stays null through the cast, so the answer is false when there is no window
    // on top.
    return dynamic_cast<ShopWindow*>(Windows().WindowOnTop()) != nullptr;
}

void UserInterface::ShowShopWindow(const std::string& itemId, MissionRequirement* requirement, bool showArrow,
                                   bool inventory) {
    // The target is stored before the window opens or navigates, because NavigateTo reads it and
    // then clears it.
    GetShopWindow().Initialize(itemId, requirement, showArrow, inventory);
    OpenOrNavigate(GetShopWindow(), Windows());
}

void UserInterface::ShowShopWindowOnTab(const std::string& tabName) {
    GetShopWindow().InitializeWithTabName(tabName);
    OpenOrNavigate(GetShopWindow(), Windows());
}

void UserInterface::ShowShopWindowFromGarage(int garageType) {
    GetShopWindow().InitializeWithGarageType(garageType);
    Windows().OpenIfNotOnTop(GetShopWindow(), false);
}

void ShopWindow::Build() {
    using namespace kit;
    const Element dialog = TabbedDialog({}, BuildTabs(), Column(BuildList(), BuildInfoPanel()).Gap(8));
    BuildCounters(dialog);
    Mount(dialog);
}

kit::Element ShopWindow::BuildTabs() {
    const kit::Element row = kit::Row();
    for (const TabLook& look : kTabs) {
        row.Add(ShopWindowTab::Create(look.name, look.icon).Into(_tabs));
        // Into has just appended the new tab to _tabs, so the last entry is the one made in this
        // round.
        _tabs.back()->Click.Add({this, &ShopWindow::TabOnClick});
    }
    return row;
}

kit::Element ShopWindow::BuildInfoPanel() {
    using namespace kit;
    constexpr float kAboutWidth = 440.0f;
    constexpr float kButtonWidth = 210.0f;
    const auto action = [](Tone tone, engine::Callback onClick) {
        // Both buttons start hidden and without a title; Initialize sets the titles and
        // SetSelectedLibraryItem decides which one shows.
        return Button({}, tone, std::move(onClick)).Size(kButtonWidth, 76).Hidden();
    };
    const Element about =
        Column(Heading().Into(_itemTitle), Paragraph({}, kAboutWidth, skin::Plain(18)).Into(_itemTooltip))
            .Gap(0)
            .Justify(Align::Center)
            .Pad({skin::kGap, 0})
            .MaxSize(kAboutWidth);
    const Element facts = Element::Create("Facts").With<engine::ScaleToFit>().Fill().Add(
        Row(about, FactGroup(_produceTitle, _produceIcons).Named("Produces"),
            FactGroup(_requireTitle, _requireIcons).Named("Requires")));
    // Buy and use share one place as layers. That works because SetSelectedLibraryItem never
    // switches both on.
    const Element info =
        Row(Element::Create("FactsRoom").Height(kInfoHeight - skin::kGap).Grow().Add(facts),
            Layers(action(Tone::Primary, {this, &ShopWindow::OnBuyClick}).Named("BuyButton").Into(_buyButton),
                   action(Tone::Info, {this, &ShopWindow::OnUseClick}).Named("UseButton").Into(_useButton))
                .Width(kButtonWidth));
    return Layers(Text({}, skin::Plain(23, skin::kFaintInk)).Into(_infoPlaceholder),
                  info.Named("Info").Fill({20, 0}).Into(_infoBlock).Hidden())
        .Frame(skin::kWell)
        .Height(kInfoHeight);
}

void ShopWindow::BuildCounters(kit::Element dialog) {
    using namespace kit;
    using namespace engine::anim;
    constexpr float kIconSize = 46.0f;
    constexpr float kTop = -34.0f;
    const auto value = [](engine::Handle<engine::Label>& label) {
        return Text({}, skin::Outlined(21)).Into(label);
    };
    dialog.Add(Row(Counter(Icon("icons/gold_medium", kIconSize).Into(_coinsIcon), value(_coinsText), 142)
                       .Named("Coins"),
                   Row(Counter(Icon(skin::kMoneyIcon, kIconSize).Into(_moneyIcon), value(_moneyText), 108)
                           .Named("Money"),
                       RoundButton(skin::kPlus, Tone::Primary, {this, &ShopWindow::OnBankClick}, 42)
                           .Named("BankButton"))
                       .Gap(2))
                   .Gap(20)
                   .Pin(anchor::kTopLeft, {60, kTop}),
               Counter(Icon(skin::kOilIcon, kIconSize).Into(_oilIcon), value(_oilText), 150)
                   .Named("Oil")
                   .Pin(anchor::kTopRight, {-110, kTop}));
    // The "show" trigger is set in GetTargetTransform. The icon swells to 1.3 times its size
    // within 0.12 seconds and is back to normal at 0.3.
    Animate(*_oilIcon, {State("Bounce", Scale({{0, 1}, {0.12f, 1.3f}, {0.3f, 1}})).On("show")});
}

void ShopWindow::Initialize() {
    // A filled _cards marks a window that is already set up, so each way in can call this first
    // without creating the pools again.
    if (_cards) {
        return;
    }
    SetTitle(VantrelTexts::TXT_SHOP_TITLE);
    _infoPlaceholder->SetText(VantrelTexts::TXT_SHOP_INFO_PLACEHOLDER);
    _produceTitle->SetText(VantrelTexts::TXT_TOOLTIP_SHOP_PRODUCES);
    _requireTitle->SetText(VantrelTexts::TXT_TOOLTIP_SHOP_TAKE);
    _buyButton->SetTitle(VantrelTexts::TXT_SHOP_BTN_BUY);
    _useButton->SetTitle(VantrelTexts::TXT_BTN_USE);
    CreatePools();
}

void ShopWindow::Initialize(const std::string& itemId, MissionRequirement* requirement, bool showArrow,
                            bool inventoryItem) {
    Initialize();
    NavMissionRequirement = requirement;
    NavShowArrow = showArrow;
    // One of the two ids is filled and the other emptied, and NavigateTo tells a shop item from a
    // stored one by which it finds. For "barn" with inventoryItem set, NavItemId is empty and
    // NavInventoryItemId is "barn".
    NavItemId = inventoryItem ? std::string() : itemId;
    NavInventoryItemId = inventoryItem ? itemId : std::string();
}

void ShopWindow::InitializeWithTabName(const std::string& tabName) {
    Initialize();
    NavToTab = tabName;
}

void ShopWindow::InitializeWithGarageType(int garageType) {
    InitializeWithTabName(TabTransport);
    requiredGarageType = garageType;
    // If no vehicle fits, the transport tab opens without a selected item. If one does, it is
    // selected without an arrow.
    if (const LibraryItemPtr vehicle = FirstVehicleForGarage(garageType, GameController::Current())) {
        NavItemId = vehicle->id;
        NavShowArrow = false;
    }
}

void ShopWindow::NavigateTo() {
    engine::LogInfo("ShopWindow.NavigateTo()");
    Initialize();
    const bool stored = NavItemId.empty();
    const LibraryItemPtr item = Library::instance().getItemById(stored ? NavInventoryItemId : NavItemId);
    if (item && stored) {
        NavToTab = TabWarehouse;
    } else if (item && item->shopData) {
        // The item's own default tab replaces one asked for by name, so that the item can be found
        // in the list. An item without shop data leaves the wish as it is.
        NavToTab = item->shopData->getDefaultTab().value_or("");
    }

    // With no tab to go to, the first visit lands on the houses, and a later one stays on the tab
    // that was open and refreshes its items.
    if (!NavToTab.empty()) {
        SelectTab(&GetTabByName(NavToTab), item);
    } else if (!_selectedTab) {
        SelectTab(&GetTabByName(TabHouses), item);
    } else {
        RefreshItems();
    }
    // This has to follow the choice of the tab, because SelectTab drops the selection and sends
    // the cards back to their pool. The arrow comes last, as the selection decides which button it
    // can point at.
    if (item) {
        ScrollToItem(item);
        SetSelectedLibraryItem(item);
        if (NavShowArrow) {
            PointAtButtonFor(item);
        }
    }

    // A wish holds for one navigation; left in place, it would steer the next plain opening of the
    // shop too. The garage type is not among these, since it lasts until the window is hidden.
    NavShowArrow = false;
    NavMissionRequirement = nullptr;
    NavToTab.clear();
    NavItemId.clear();
    NavInventoryItemId.clear();
}

ShopWindowTab& ShopWindow::GetTabByName(std::string_view name) const {
    // The field's tab has no button of its own here and leads to the warehouse. An unknown name is
    // logged and answered with the fallback, so the caller gets a tab in either case.
    const std::string_view wanted = name == TAB_FIELD ? TabWarehouse : name;
    for (const auto& tab : _tabs) {
        if (tab->Type == wanted) {
            return *tab;
        }
    }
    engine::LogError("Tab with name {} not found", name);
    return *_tabs.at(kFallbackTab);
}

void ShopWindow::PointAtButtonFor(const LibraryItemPtr& item) {
    // The same test as in SetSelectedLibraryItem, so the arrow goes to the button that is shown
    // for the item. If that one is hidden, the item can be neither used nor bought, and there is
    // nothing to point at.
    const bool usable = GameController::Current().CanUseItem(item);
    engine::Node& button = usable ? _useButton->node() : _buyButton->node();
    if (!button.activeSelf()) {
        return;
    }
    MissionRequirement* requirement = NavMissionRequirement.get();
    // From the side: above the button stand the cards, whose prices and locks an arrow from above hid.
    HelpArrow().ShowOnGui(requirement, &button,
                          usable ? TargetTypeEnum::ShopUseButton : TargetTypeEnum::ShopBuyButton,
                          IsTutorialStep(requirement), RotationEnum::Left, std::weak_ptr(item));
}

ShopWindowTab* ShopWindow::SelectedTab() const {
    return _selectedTab.get();
}

void ShopWindow::SetSelectedTab(ShopWindowTab* tab) {
    SelectTab(tab, nullptr);
}

// Passing null leaves the list empty, with no tab selected and the general title. Choosing the
// current tab again is fine: it is switched off and on, and its items are added anew.
void ShopWindow::SelectTab(ShopWindowTab* tab, const LibraryItemPtr& shown) {
    // The selection goes first, while the selected card is still in use; afterwards the card may
    // be handed out for another item.
    SetSelectedLibraryItem(nullptr);
    _tabItems.clear();
    _list->SetPosition(0.0f);
    _cards->ReturnToCacheAll();
    _emptySlots->ReturnToCacheAll();
    _buySlots->ReturnToCacheAll();
    if (_selectedTab) {
        _selectedTab->SetSelected(false);
    }
    _selectedTab = tab;
    _catalogue = Library::instance();
    SetTitle(TitleOf(tab));
    if (!tab) {
        return;
    }

    tab->SetSelected(true);
    if (tab->Type == TabWarehouse) {
        AddWarehouseItems();
    } else {
        AddItemsForTab(tab->Type);
    }
    _firstIndex.reset();
    if (shown) {
        // Placed after the tab's items have been added and before OnScrollChanged, so that call
        // already finds the list at the item asked for.
        _list->SetPosition(PositionOf(shown));
    }
    OnScrollChanged();

    LevelUpHandler& news = LevelUpHandler::Instance();
    // Opening a tab counts as having looked at its news. With 5 new items in all and 3 in this
    // tab, the shop button falls to 2 and the tab's badge is emptied.
    if (news.GetCountOfNewItemsForTab(tab->Type) >= 1) {
        news.ResetNewItemsForTab(tab->Type);
        tab->SetBadgeValue({});
    }
}

// The item is held by value: the calls below may change the selection that the caller's pointer came from.
void ShopWindow::SetSelectedLibraryItem(LibraryItemPtr item) { // NOLINT(performance-unnecessary-value-param)
    _selectedLibraryItem = item;
    _infoPlaceholder->node().SetActive(!item);
    _infoBlock->SetActive(item != nullptr);
    // The icons of the item before go back first, because ShowFacts draws on the same pool and
    // would otherwise add to them.
    _infoIcons->ReturnToCacheAll();
    if (item) {
        ShowFacts(*item);
    }
    const bool usable = item && GameController::Current().CanUseItem(item);
    _useButton->node().SetActive(usable);
    // Use takes precedence: an item that could be used and bought shows the use button. One that
    // allows neither, or no item at all, leaves both hidden.
    _buyButton->node().SetActive(item && !usable && GameController::Current().CanBuyItem(item));
    SetSelectedItem(CardOf(item));
}

void ShopWindow::SetSelectedItem(ShopWindowItem* card) {
    // The card before loses its highlight unless it is chosen again. With null the highlight is
    // simply removed, as when the selected item has no card.
    if (_selectedItem && _selectedItem.get() != card) {
        _selectedItem->SetSelected(false);
    }
    _selectedItem = card;
    if (card) {
        card->SetSelected(true);
    }
}

void ShopWindow::ShowFacts(const LibraryItem& item) {
    const auto fill = [this](engine::Node& row, const std::vector<ShopItemFacts::Fact>& facts) {
        row.parent()->SetActive(!facts.empty());
        for (const ShopItemFacts::Fact& fact : facts) {
            ShopWindowInfoIcon& icon = _infoIcons->GetFromCache();
            // An icon from the pool may still carry what it showed for another item.
            icon.Reset();
            icon.node().SetParent(&row);
            icon.SetResourceId(fact.resourceId);
            icon.SetText(fact.text);
        }
    };
    const ShopItemFacts facts(item);
    _itemTitle->SetText(item.title);
    _itemTooltip->SetText(item.tooltip.value_or(""));
    _itemTooltip->node().SetActive(!_itemTooltip->text().empty());
    // This title varies with the kind of item, so it is set each time; the one above the
    // requirements is fixed in Initialize.
    _produceTitle->SetText(facts.produceTitle);
    fill(*_produceIcons, facts.produced);
    fill(*_requireIcons, facts.required);
}

void ShopWindow::RefreshResources() {
    const GameController& game = GameController::Current();
    _coinsText->SetText(std::to_string(game.getResourceValue(VantrelGlobals::RESOURCE_COINS)));
    _moneyText->SetText(std::to_string(game.getResourceValue(VantrelGlobals::RESOURCE_MONEY)));
    _oilText->SetText(fmt::format("{}/{}", game.getResourceValue(VantrelGlobals::RESOURCE_OIL),
                                  game.GetOilRefiller().MaxValue()));
}

void ShopWindow::RefreshTabsBadges() {
    for (const auto& tab : _tabs) {
        tab->SetBadgeValue(std::to_string(LevelUpHandler::Instance().GetCountOfNewItemsForTab(tab->Type)));
    }
}

engine::Node* ShopWindow::GetTargetTransform(BonusTargetType type) {
    switch (type) {
    case BonusTargetType::Money:
        return _moneyIcon.get();
    case BonusTargetType::Coins:
        return _coinsIcon.get();
    case BonusTargetType::Oil:
        // Asking for the oil counter also starts its bounce, so this call is more than a lookup.
        // Targets other than these three have no counter in the shop and yield null.
        _oilIcon->Get<engine::Animator>()->SetTrigger("show");
        return _oilIcon.get();
    default:
        return nullptr;
    }
}

bool ShopWindow::CanClose() const {
    return TargetChecker::Instance().Check(TargetTypeEnum::CloseButton);
}

void ShopWindow::beforeWindowShown() {
    Initialize();
    RefreshResources();
    // The badges are written before NavigateTo, whose SelectTab then empties the one of the tab it
    // opens; the other way round this would write over it.
    RefreshTabsBadges();
    NavigateTo();
}

void ShopWindow::afterWindowShown() {
    HelpArrow().UpdateSuspended();
}

void ShopWindow::afterWindowHidden() {
    // The garage's wish ends with this visit, so that the next opening from elsewhere is not bound
    // to it.
    requiredGarageType = GarageType::NOT_GARAGE;
    HelpArrow().UpdateSuspended();
}

} // namespace brumvale
