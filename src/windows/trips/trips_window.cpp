/*
 * Runs a window of three tabs, where selecting a tab deselects the old one, sets the title and
 * initializes the new tab's pane with the stored filters. Build comes first, then an Initialize
 * call, which clears the old filters and stores the new ones before it selects a tab, because the
 * selection is what hands them to the pane. Once shown, the window takes up a suspended help arrow
 * and starts a loop that updates the vehicles pane's timers until ResetTask stops it. Scrolling
 * and arrows cast the selected tab's pane, so they reach an element only while the matching tab is
 * selected.
 */
#include "windows/trips/trips_window.h"

#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "foundation/sound/audio_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"
#include "windows/trips/trips_window_pane_collection.h"
#include "windows/trips/trips_window_pane_trips.h"
#include "windows/trips/trips_window_pane_vehicles.h"

namespace brumvale {
namespace {

using TabEnum = TripsWindowTab::TabEnum;

tutorial::TutorialManager& Tutorial() {
    return tutorial::TutorialManager::Instance();
}

} // namespace

void UserInterface::ShowTripsWindow(const std::string& tabName) {
    auto& window = SingleWindow<TripsWindow>();
    // Done before the window opens, so that it comes up with its tab already chosen.
    window.Initialize(tabName, nullptr, true);
    Windows().OpenMain(window);
}

kit::Element TripsWindowTab::Create(std::string type, TabEnum tabType, std::string_view icon,
                                    engine::Node& pane) {
    auto& tab = engine::Node::Create(std::move(type)).Add<TripsWindowTab>();
    tab._tabType = tabType;
    // The node must already carry a WindowTabPane, as the result of Get is dereferenced at once.
    tab._pane = *pane.Get<WindowTabPane>();
    return kit::TabFor(tab, icon).MinSize(112);
}

void TripsWindowTab::Select(bool selected) {
    SetSelected(selected);
    if (_pane) {
        _pane->SetSelected(selected);
    }
}

void TripsWindow::Build() {
    using namespace kit;
    const Element panes = Layers();
    // The panes are made before the tabs, because each tab takes its pane's node when it is
    // created.
    _paneTrips = TemplatesList::Instantiate<TripsWindowPaneTrips>(panes.node());
    _paneVehicles = TemplatesList::Instantiate<TripsWindowPaneVehicles>(panes.node());
    _paneCollection = TemplatesList::Instantiate<TripsWindowPaneCollection>(panes.node());
    const Element tabs = Row();
    tabs.Add(
        TripsWindowTab::Create(TabTrips, TabEnum::Trips, "trips/tab_trips", _paneTrips->node()).Into(_tabs),
        TripsWindowTab::Create(TabGarage, TabEnum::Garage, "trips/tab_garage", _paneVehicles->node())
            .Into(_tabs),
        TripsWindowTab::Create(TabCollection, TabEnum::Collection, "trips/tab_collection",
                               _paneCollection->node())
            .Into(_tabs));
    Mount(TabbedDialog({}, tabs.Named("Tabs"), panes));
}

void TripsWindow::Initialize(bool tabsVisible) {
    // The handlers are added, not set, so this part runs once: a second pass would make one tap
    // call TabOnClick twice.
    if (!_initialized) {
        _initialized = true;
        SetTitle(VantrelTexts::TXT_TRIPS_TITLE);
        for (const engine::Handle<TripsWindowTab>& tab : _tabs) {
            tab->Click.Add({this, &TripsWindow::TabOnClick});
            tab->Select(false);
        }
    }
    SetTabsVisible(tabsVisible);
    // Runs on every call, so that the special trip of an earlier opening does not carry over.
    // Callers store their own filters after this.
    Clear();
}

void TripsWindow::Clear() {
    _filterVehicle.reset();
    _gameFieldObject.reset();
    _filterRecipe.reset();
    _dynamicType.clear();
    _dynamicCount = 0;
}

void TripsWindow::Initialize(const std::string& tabName, const VehicleVOPtr& filterVehicle,
                             bool tabsVisible) {
    Initialize(tabsVisible);
    _filterVehicle = filterVehicle;
    // Comes after the filter is stored, since selecting the tab passes it to the pane.
    SetSelectedTabName(tabName.empty() ? TabTrips : tabName);
}

void TripsWindow::InitializeWithSpecialTrip(const VehicleVOPtr& vehicle,
                                            const GameFieldObjectPtr& gameFieldObject,
                                            const RecipeNewPtr& recipe, const std::string& dynamicType,
                                            int dynamicCount) {
    Initialize(false);
    _filterVehicle = vehicle;
    _gameFieldObject = gameFieldObject;
    _filterRecipe = recipe;
    _dynamicType = dynamicType;
    _dynamicCount = dynamicCount;
    SetSelectedTabName(TabTrips);
}

void TripsWindow::SetTabsVisible(bool visible) {
    for (const engine::Handle<TripsWindowTab>& tab : _tabs) {
        tab->node().SetActive(visible);
    }
}

// Selecting the tab that is already selected goes through all the steps again and so initializes
// its pane with the current filters. Null leaves no tab selected and the title empty.
void TripsWindow::SetSelectedTab(TripsWindowTab* tab) {
    if (_selectedTab) {
        _selectedTab->Select(false);
    }
    _selectedTab = tab;
    if (!tab) {
        SetTitle({});
        return;
    }
    tab->Select(true);
    SetTitle(GetTitleByTab(tab->TabType()));
    WindowTabPane* pane = tab->Pane();
    if (auto* trips = dynamic_cast<TripsWindowPaneTrips*>(pane)) {
        // The recipe is what marks a special trip: without one, only the vehicle filter reaches
        // the pane.
        if (_filterRecipe) {
            // An empty type is passed as no type at all, not as an empty string.
            const std::optional<std::string> dynamicType =
                _dynamicType.empty() ? std::nullopt : std::optional(_dynamicType);
            // The vehicle and the building are held weakly, so either arrives as null if it has
            // gone in the meantime.
            trips->Initialize(_filterVehicle.lock(), _gameFieldObject.lock(), _filterRecipe, dynamicType,
                              _dynamicCount);
        } else {
            trips->Initialize(_filterVehicle.lock());
        }
    } else if (auto* vehicles = dynamic_cast<TripsWindowPaneVehicles*>(pane)) {
        vehicles->Initialize();
    } else if (auto* collection = dynamic_cast<TripsWindowPaneCollection*>(pane)) {
        collection->Initialize();
    }
}

std::string TripsWindow::SelectedTabName() const {
    return _selectedTab ? _selectedTab->Type : std::string();
}

// A name that no tab has finds null, which deselects the current tab and empties the title.
void TripsWindow::SetSelectedTabName(std::string_view name) {
    SetSelectedTab(GetTabByName(name));
}

TabEnum TripsWindow::SelectedTabEnum() const {
    return _selectedTab ? _selectedTab->TabType() : TabEnum::None;
}

// None matches no tab made in Build, so it clears the selection.
void TripsWindow::SetSelectedTabEnum(TabEnum type) {
    SetSelectedTab(GetTabByEnum(type));
}

TripsWindowTab* TripsWindow::GetTabByName(std::string_view name) const {
    for (const engine::Handle<TripsWindowTab>& tab : _tabs) {
        if (tab->Type == name) {
            return tab.get();
        }
    }
    return nullptr;
}

TripsWindowTab* TripsWindow::GetTabByEnum(TabEnum type) const {
    for (const engine::Handle<TripsWindowTab>& tab : _tabs) {
        if (tab->TabType() == type) {
            return tab.get();
        }
    }
    return nullptr;
}

std::string TripsWindow::GetTitleByTab(TabEnum type) {
    switch (type) {
    case TabEnum::Trips:
        return VantrelTexts::TXT_TRIPS_TITLE;
    case TabEnum::Collection:
        return VantrelTexts::TXT_COLLECTION_TITLE;
    // Covers the garage, and None as well.
    default:
        return VantrelTexts::TXT_VEHICLES_TITLE;
    }
}

void TripsWindow::TabOnClick(WindowTab& tab) {
    // Sounds even when the tab is then refused.
    AudioManager::PlayClick();
    auto* ours = dynamic_cast<TripsWindowTab*>(&tab);
    if (ours && CanPressTabButton(*ours)) {
        Tutorial().AbortCurrentTutorialEvents();
        SetSelectedTab(ours);
    }
}

// While the tutorial arrow blocks input, only the tab it points at can be pressed; pressing
// another brings up the vignette instead.
bool TripsWindow::CanPressTabButton(const TripsWindowTab& tab) const {
    if (!Tutorial().BlockedByTutorialArrow() || HelpArrow().TargetNode() == &tab.node()) {
        return true;
    }
    UserInterface::Instance().ShowVignetteOnArrowObject();
    return false;
}

bool TripsWindow::CanClose() const {
    if (!TargetChecker::Instance().Check(TargetTypeEnum::CloseButton)) {
        UserInterface::Instance().ShowVignetteOnArrowObject();
        return false;
    }
    // The base window's own conditions still apply once the tutorial lets the close button
    // through.
    return WindowWithCloseButton::CanClose();
}

// Does not switch tabs: with a tab other than the garage selected, or none, it only logs a
// warning.
void TripsWindow::ScrollToVehicle(const VehicleVOPtr& vehicle) {
    if (auto* pane = _selectedTab ? dynamic_cast<TripsWindowPaneVehicles*>(_selectedTab->Pane()) : nullptr) {
        pane->ScrollToVehicle(vehicle);
    } else {
        engine::LogWarning("Cannot scroll to the vehicle because the pane has incorrect type");
    }
}

void TripsWindow::ScrollToTrip(const TripVOPtr& trip) {
    if (auto* pane = _selectedTab ? dynamic_cast<TripsWindowPaneTrips*>(_selectedTab->Pane()) : nullptr) {
        pane->ScrollToTrip(trip);
    } else {
        engine::LogWarning("Cannot scroll to the trip because the pane has incorrect type");
    }
}

bool TripsWindow::OnTopAndActive() const {
    return WindowsManager::Instance().IsWindowOnTopAndActive(*this);
}

// Points at the vehicle at once if the window is on top and the garage is selected. If the window
// is not on top, the arrow is suspended with the vehicle as its context, for afterWindowShown to
// pick up. On top with another tab selected, nothing happens.
void TripsWindow::ShowHelpArrowOnElement(const VehicleVOPtr& vehicle, MissionRequirement* requirement) {
    if (!vehicle) {
        return;
    }
    if (!OnTopAndActive()) {
        HelpArrow().ShowSuspended(requirement, engine::Handle<engine::Component>(*this),
                                  TargetTypeEnum::Vehicle, std::weak_ptr(vehicle));
    } else if (auto* pane =
                   _selectedTab ? dynamic_cast<TripsWindowPaneVehicles*>(_selectedTab->Pane()) : nullptr) {
        pane->showHelpArrowOn(vehicle, requirement, false);
    }
}

void TripsWindow::ShowHelpArrowOnElement(const TripVOPtr& trip, MissionRequirement* requirement) {
    if (!trip) {
        return;
    }
    if (!OnTopAndActive()) {
        // The arrow gets only a weak reference, so waiting for the window does not keep the trip
        // alive.
        HelpArrow().ShowSuspended(requirement, engine::Handle<engine::Component>(*this),
                                  TargetTypeEnum::TripItem, std::weak_ptr(trip));
    } else if (auto* pane =
                   _selectedTab ? dynamic_cast<TripsWindowPaneTrips*>(_selectedTab->Pane()) : nullptr) {
        pane->showHelpArrowOn(trip, requirement);
    }
}

void TripsWindow::beforeWindowShown() {
    // Held back while the window comes in; afterWindowShown deals with it once the elements can be
    // pointed at.
    HelpArrow().SetSuspended(true);
}

void TripsWindow::afterWindowShown() {
    Refresh();
    // A loop that is still running is kept, since a second one beside it would update the timers
    // twice as often.
    if (!_updateTimersRoutine || !_updateTimersRoutine->running()) {
        _updateTimersRoutine = StartTask(UpdateTimers());
    }
    TutorialArrow& arrow = HelpArrow();
    // The target type tells which class the stored context has, and so which overload repeats the
    // suspended request. Another kind of target is left to the arrow itself.
    if (arrow.Mode() == TutorialArrow::ModeEnum::Suspended && arrow.TargetType() == TargetTypeEnum::Vehicle) {
        ShowHelpArrowOnElement(arrow.ContextAs<VehicleVO>(), arrow.Requirement());
    } else if (arrow.Mode() == TutorialArrow::ModeEnum::Suspended &&
               arrow.TargetType() == TargetTypeEnum::TripItem) {
        ShowHelpArrowOnElement(arrow.ContextAs<TripVO>(), arrow.Requirement());
    } else {
        arrow.UpdateSuspended();
    }
}

void TripsWindow::afterWindowHidden() {
    HelpArrow().UpdateSuspended();
}

void TripsWindow::Refresh() {
    // A pane that is not refreshable is passed over, as is a window with no tab selected.
    if (auto* refreshable = _selectedTab ? dynamic_cast<IRefreshable*>(_selectedTab->Pane()) : nullptr) {
        refreshable->Refresh();
    }
}

void TripsWindow::ResetTask() {
    if (_updateTimersRoutine) {
        _updateTimersRoutine->Stop();
    }
    // Emptied so that the next afterWindowShown starts a new loop.
    _updateTimersRoutine.reset();
}

// Never ends by itself. The pane is looked up again on each pass, so the loop idles on the other
// tabs and picks up the garage within about a second of its selection.
engine::Task TripsWindow::UpdateTimers() {
    for (;;) {
        if (auto* pane =
                _selectedTab ? dynamic_cast<TripsWindowPaneVehicles*>(_selectedTab->Pane()) : nullptr) {
            pane->UpdateTimers();
        }
        co_await engine::Seconds(1.0f);
    }
}

} // namespace brumvale
