#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "shop/window/shop_window_tab.h"
#include "transport/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

class TripsWindowPaneCollection;
class TripsWindowPaneTrips;
class TripsWindowPaneVehicles;

/// A tab of the trips window, which knows which of the three it is and shows its pane while selected.
class TripsWindowTab : public ShopWindowTab {
public:
    enum class TabEnum { None, Trips, Garage, Collection };

    static kit::Element Create(std::string type, TabEnum tabType, std::string_view icon, engine::Node& pane);

    TabEnum TabType() const { return _tabType; }
    WindowTabPane* Pane() const { return _pane.get(); }
    void Select(bool selected);

private:
    TabEnum _tabType = TabEnum::None;
    engine::Handle<WindowTabPane> _pane;
};

/// The overview of transport, in three tabs: the trips that the vehicles can make, the player's vehicles with
/// their states and the buttons that move each on, and every kind of vehicle with how many are owned. It only
/// shows the model's state; the game controller acts.
class TripsWindow : public WindowWithCloseButton, public IRefreshable, public IResetable {
public:
    static constexpr const char* TabTrips = "trips";
    static constexpr const char* TabGarage = "garage";
    static constexpr const char* TabCollection = "collection";

    void Build() override;
    /// Clears the filter and the special trip.
    void Initialize(bool tabsVisible);
    /// An empty name opens the trips.
    void Initialize(const std::string& tabName, const VehicleVOPtr& filterVehicle, bool tabsVisible);
    /// Lists only the trip that the recipe makes for the vehicle and the building, without tabs.
    void InitializeWithSpecialTrip(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& gameFieldObject,
                                   const RecipeNewPtr& recipe, const std::string& dynamicType,
                                   int dynamicCount);

    TripsWindowTab* SelectedTab() const { return _selectedTab.get(); }
    void SetSelectedTab(TripsWindowTab* tab);
    std::string SelectedTabName() const;
    void SetSelectedTabName(std::string_view name);
    TripsWindowTab::TabEnum SelectedTabEnum() const;
    void SetSelectedTabEnum(TripsWindowTab::TabEnum type);
    TripsWindowTab* GetTabByName(std::string_view name) const;
    TripsWindowTab* GetTabByEnum(TripsWindowTab::TabEnum type) const;
    static std::string GetTitleByTab(TripsWindowTab::TabEnum type);
    void SetTabsVisible(bool visible);

    void ScrollToVehicle(const VehicleVOPtr& vehicle);
    void ScrollToTrip(const TripVOPtr& trip);
    void ShowHelpArrowOnElement(const VehicleVOPtr& vehicle, MissionRequirement* requirement);
    void ShowHelpArrowOnElement(const TripVOPtr& trip, MissionRequirement* requirement);

    void TabOnClick(WindowTab& tab);
    bool CanPressTabButton(const TripsWindowTab& tab) const;

    bool CanClose() const override;
    void beforeWindowShown() override;
    void afterWindowShown() override;
    void beforeWindowHidden() override { ResetTask(); }
    void afterWindowHidden() override;
    /// A tap beside the window does not close it.
    void onFaderClick() override {}
    void Refresh() override;
    void ResetTask() override;

private:
    void Clear();
    engine::Task UpdateTimers();
    bool OnTopAndActive() const;

    std::vector<engine::Handle<TripsWindowTab>> _tabs;
    engine::Handle<TripsWindowPaneTrips> _paneTrips;
    engine::Handle<TripsWindowPaneVehicles> _paneVehicles;
    engine::Handle<TripsWindowPaneCollection> _paneCollection;
    bool _initialized = false;
    engine::Handle<TripsWindowTab> _selectedTab;
    std::weak_ptr<VehicleVO> _filterVehicle;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    RecipeNewPtr _filterRecipe;
    std::string _dynamicType;
    int _dynamicCount = 0;
    std::optional<engine::TaskHandle> _updateTimersRoutine;
};

} // namespace brumvale
