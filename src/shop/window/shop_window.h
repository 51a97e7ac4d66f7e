#pragma once

#include "content/fwd.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/cache.h"
#include "foundation/geometry/point.h"
#include "gameplay/rewards/bonus_target_provider.h"
#include "shop/window/shop_window_info_icon.h"
#include "shop/window/shop_window_item.h"
#include "ui/tutorial/target_type.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

class CustomLayoutGroup;
class MissionRequirement;
class ShopWindowTab;

/// The construction shop: what can be bought, and what waits in the second warehouse. The chosen tab and item
/// outlast its closing. A tab's row is virtual: a few cards are bound to whichever items are in view.
class ShopWindow : public WindowWithCloseButton, public IBonusTargetProvider {
public:
    static constexpr const char* TabWarehouse = "warehouse";
    static constexpr const char* TabHouses = "houses";
    static constexpr const char* TabProduction = "production";
    static constexpr const char* TabCommerce = "commerce";
    static constexpr const char* TabFarm = "farm";
    static constexpr const char* TabTransport = "transport";
    static constexpr const char* TabElectricity = "electricity";
    static constexpr const char* TabMunicipal = "municipal";
    static constexpr const char* TabDecor = "decoration";
    static constexpr const char* TabMisc = "misc";
    static constexpr const char* TabSpecial = "special";
    /// Another name of TabWarehouse.
    static constexpr const char* TAB_FIELD = "tab_field";

    engine::Signal<> BankClick;
    /// Also after a purchase that was refused.
    engine::Signal<const LibraryItemPtr&> BuyClick;
    engine::Signal<const LibraryItemPtr&> UseClick;

    void Build() override;

    // ---- where to open: each notes a target, which NavigateTo applies and forgets

    void Initialize();
    void Initialize(const std::string& itemId, MissionRequirement* requirement, bool showArrow,
                    bool inventoryItem);
    void InitializeWithTabName(const std::string& tabName);
    /// Until the window is hidden, it sells no vehicle of another kind of garage.
    void InitializeWithGarageType(int garageType);
    void NavigateTo();
    /// Makes ahead, a part at each call, what the first opening would make: the pools and the cards that a
    /// row is filled with. False once all are made.
    bool MakeAhead();

    // ---- the selection; each may be null

    ShopWindowTab* SelectedTab() const;
    /// Lists and sorts the tab's items anew.
    void SetSelectedTab(ShopWindowTab* tab);
    const LibraryItemPtr& SelectedLibraryItem() const { return _selectedLibraryItem; }
    void SetSelectedLibraryItem(LibraryItemPtr item);
    /// The card of the selected item, while one shows it.
    ShopWindowItem* SelectedItem() const { return _selectedItem.get(); }
    void SetSelectedItem(ShopWindowItem* card);

    void RefreshItems();
    void RefreshResources();
    void RefreshTabsBadges();

    void OnBuyClick();
    void OnUseClick();
    void OnBankClick();

    engine::Node* GetTargetTransform(BonusTargetType type) override;
    bool CanClose() const override;
    void beforeWindowShown() override;
    void afterWindowShown() override;
    void afterWindowHidden() override;

private:
    // ---- shop_window.cpp: the layout, navigation and the info panel
    kit::Element BuildTabs();
    kit::Element BuildList();
    kit::Element BuildInfoPanel();
    void BuildCounters(kit::Element dialog);
    ShopWindowTab& GetTabByName(std::string_view name) const;
    /// As SetSelectedTab, with the row put where it shows `shown`, so that no card is bound to the items at
    /// the start of the row only to be bound again to those around it.
    void SelectTab(ShopWindowTab* tab, const LibraryItemPtr& shown);
    void PointAtButtonFor(const LibraryItemPtr& item);
    void ShowFacts(const LibraryItem& item);

    // ---- shop_window_row.cpp: the cards
    void CreatePools();
    void AddItemsForTab(const std::string& tabName);
    void AddWarehouseItems();
    void PutInRow(engine::Node& element, int index);
    void OnScrollChanged();
    /// As many as it takes to fill the view, the last perhaps in part.
    int VisibleCards() const;
    /// With the spares, for a view of that length.
    static int CardsInRow(float viewLength);
    /// Binds the card at this place in the row to its item, or hides it past the end of the list.
    void BindPlace(int place, bool bindAll);
    /// One a frame, until the row has its spares.
    engine::Task MakeSpareCards();
    /// The position of the row that shows the item first, as far as the row goes.
    float PositionOf(const LibraryItemPtr& item) const;
    void ScrollToItem(const LibraryItemPtr& item);
    ShopWindowItem* CardOf(const LibraryItemPtr& item) const;

    // ---- shop_window_clicks.cpp
    void TabOnClick(WindowTab& tab);
    void ShopItemOnClick(ShopWindowItem& card);
    void BuySlotOnClick();
    std::optional<Point> SelectedCardCentre() const;
    void RefreshAfterTrade(const LibraryItemPtr& item);

    std::vector<engine::Handle<ShopWindowTab>> _tabs;
    engine::Handle<engine::ScrollView> _list;
    engine::Handle<CustomLayoutGroup> _layoutGroup;
    engine::Handle<engine::Label> _infoPlaceholder;
    engine::Handle<engine::Node> _infoBlock;
    engine::Handle<engine::Label> _itemTitle;
    engine::Handle<engine::Label> _itemTooltip;
    engine::Handle<engine::Label> _produceTitle;
    engine::Handle<engine::Label> _requireTitle;
    engine::Handle<engine::Node> _produceIcons;
    engine::Handle<engine::Node> _requireIcons;
    engine::Handle<ButtonWithText> _buyButton;
    engine::Handle<ButtonWithText> _useButton;
    engine::Handle<engine::Label> _coinsText;
    engine::Handle<engine::Label> _moneyText;
    engine::Handle<engine::Label> _oilText;
    engine::Handle<engine::Node> _coinsIcon;
    engine::Handle<engine::Node> _moneyIcon;
    engine::Handle<engine::Node> _oilIcon;

    std::optional<Cache<ShopWindowItem>> _cards;
    std::optional<Cache<ShopWindowItemEmpty>> _emptySlots;
    std::optional<Cache<ShopWindowItemBuySlot>> _buySlots;
    std::optional<Cache<ShopWindowInfoIcon>> _infoIcons;

    engine::Handle<ShopWindowTab> _selectedTab;
    LibraryItemPtr _selectedLibraryItem;
    engine::Handle<ShopWindowItem> _selectedItem;
    LibraryItemList _tabItems;
    /// The catalogue that the row was filled from; a new session has another.
    engine::Handle<Library> _catalogue;
    /// Of the last layout pass; without an index, every card is bound anew.
    std::optional<int> _firstIndex;
    float _viewportWidth = 0.0f;
    engine::TaskHandle _spareCards;
    int _cardsMade = 0;

    std::string NavToTab;
    engine::Handle<MissionRequirement> NavMissionRequirement;
    std::string NavItemId;
    std::string NavInventoryItemId;
    bool NavShowArrow = false;
    int requiredGarageType = 0;
};

} // namespace brumvale
