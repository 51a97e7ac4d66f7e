#pragma once

#include "ui/window/window_with_close_button.h"
#include "windows/common/building_windows.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

class InventoryItem;
class InventoryPopup;
class InventoryWindowItem;
class InventoryWindowPane;
class ShopWindowTab;

/// The main warehouse: goods, packs and boosters, and the collections, whose tab has no button. The chosen
/// tab outlasts its closing.
class InventoryWindow : public WindowWithCloseButton, public IWindowFieldObjectUpgrade {
public:
    static constexpr const char* TAB_MISC = "tab_misc";
    static constexpr const char* TAB_BOOSTERS = "tab_boosters";
    /// What the shop's storage tab lists; this window has no pane for it.
    static constexpr const char* TAB_FIELD = "tab_field";
    static constexpr const char* TAB_COLLECTION = "tab_collection";

    /// Empty for null.
    static std::string checkTabForItem(const LibraryItemPtr& libraryItem);
    static std::string GetWindowTitle(std::string_view tabType, const GameFieldObjectPtr& warehouse);

    void Build() override;
    /// Before every opening.
    void Initialize();
    void Refresh();
    void SwitchTab(std::string_view tab);
    /// Goes to the tab, or else to the item's, and points at the item. Any of the three may be missing.
    void ShowHelpArrow(MissionRequirement* requirement, const std::string& itemId, const std::string& tab);

    GameFieldObjectPtr GetGameFieldObject() const override { return _warehouse.lock(); }
    void UpgradeClickHandler() override;
    void ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) override;

    bool CanClose() const override;
    void beforeWindowShown() override;
    void afterWindowShown() override;
    void beforeWindowHidden() override;

    // With NavShowArrow, the arguments of a ShowHelpArrow that follows the next showing.
    std::string NavToTab;
    engine::Handle<MissionRequirement> NavMissionRequirement;
    std::string NavItemId;
    bool NavShowArrow = false;

private:
    kit::Element BuildPopup();
    void HandlerTabClick(WindowTab& tab);
    void SelectTab(ShopWindowTab& tab);
    void InventoryItemClick(InventoryWindowItem& row);
    engine::Task ShowPopup(engine::Handle<InventoryWindowItem> row);
    void PlacePopup(engine::Node& row);
    void HidePopup();
    void HandlerPopupMissClick();
    void PopupOnUseItem(InventoryItem& entry);
    void PopupOnSendItem(InventoryItem& entry);
    void PopupOnSellItem(InventoryItem& entry);

    std::vector<engine::Handle<ShopWindowTab>> _tabs;
    std::map<std::string, engine::Handle<InventoryWindowPane>> _panes;
    engine::Handle<ButtonWithText> _upgradeButton;
    engine::Handle<engine::Widget> _popupContainer;
    engine::Handle<InventoryPopup> _popup;
    engine::Handle<ShopWindowTab> _currentTab;
    engine::Handle<InventoryWindowPane> _currentPane;
    std::weak_ptr<GameFieldObject> _warehouse;
    bool _collectionsWarningShown = false;
};

} // namespace brumvale
