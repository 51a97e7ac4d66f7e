#pragma once

#include "engine/core/signal.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "transport/fwd.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

class HomeHudBuild;
class HomeHudBuildRoad;
class HomeHudSelect;

/// What the game asks of the interface that lies over the player's own field. The HUD decides nothing: it
/// shows what it is told and reports clicks.
class IHomeHud {
public:
    /// Which controls are shown below the counters.
    enum class ModeEnum { Use, BuildSelect, Build, BuildRoad, QuickPlant };

    engine::Signal<> ShopClick;
    engine::Signal<> SettingsClick;
    engine::Signal<> MoveToWarehouseClick;
    engine::Signal<> MissionsClick;
    engine::Signal<> TripsClick;
    engine::Signal<> EditClick;
    engine::Signal<> FriendsClick;
    engine::Signal<> BankClick;
    engine::Signal<> FuelClick;
    engine::Signal<> RoadsClick;
    engine::Signal<> InventoryClick;
    engine::Signal<> SafeClick;
    engine::Signal<> EventClick;

    virtual void Show() = 0;
    /// It keeps every value while hidden.
    virtual void Hide() = 0;
    /// Fills every counter from the player's state.
    virtual void OnGameInitialized() = 0;

    virtual bool HudEnabled() const = 0;
    /// Switches all buttons on or off. Either way the game-event button is hidden.
    virtual void SetHudEnabled(bool enabled) = 0;

    // ---- counters

    virtual void SetCoins(std::int64_t value) = 0;
    /// The premium currency.
    virtual void SetReal(std::int64_t value) = 0;
    virtual void SetLevel(int level) = 0;
    /// With `updateMinAndMax` the bar's span becomes that of the level in which the value lies.
    virtual void UpdateExperience(int value, bool updateMinAndMax) = 0;
    virtual void UpdatePopulation(int value, int max) = 0;
    virtual void UpdateEnergy(int value, int max) = 0;
    /// The seconds to the next unit are shown as given, not counted down; 0 hides them.
    virtual void UpdateOil(int value, int max, std::uint32_t secondsLeft) = 0;
    /// A unix second; 0 when free oil has ended.
    virtual void SetFreeOilFinishTime(std::uint32_t finishTime) = 0;
    virtual void UpdateMissionsBadge(const std::string& text) = 0;
    virtual void UpdateShopBadge(const std::string& text) = 0;
    virtual void SetSafeEnabled(bool enabled) = 0;
    virtual void UpdateSafeValue(int amount) = 0;

    // ---- modes

    virtual ModeEnum Mode() const = 0;
    /// Applies the mode, even if it is the current one.
    virtual void SetMode(ModeEnum mode) = 0;
    void SetUseMode() { SetMode(ModeEnum::Use); }
    void SetBuildSelectMode() { SetMode(ModeEnum::BuildSelect); }
    void SetBuildMode() { SetMode(ModeEnum::Build); }
    void SetBuildRoadMode() { SetMode(ModeEnum::BuildRoad); }
    void SetQuickPlantMode() { SetMode(ModeEnum::QuickPlant); }

    virtual HomeHudBuild& GetHomeHudBuild() const = 0;
    virtual HomeHudBuildRoad& GetHomeHudBuildRoad() const = 0;
    virtual HomeHudSelect& GetHomeHudSelect() const = 0;
    /// These two keep the build panel above the object in hand.
    virtual void OnObjectInHandPositionUpdated(const GameFieldObjectPtr& object) = 0;
    virtual void OnCameraTranslate() = 0;

    // ---- missions and events

    virtual void OnMissionPreComplete(const MissionPtr& mission) = 0;
    virtual void OnMissionProgress(const MissionPtr& mission) = 0;
    virtual void OnMissionStarted(const MissionPtr& mission) = 0;
    virtual void OnMissionStartedAtLoad(const MissionPtr& mission) = 0;
    virtual void ShowMissionsButtonPopupEffeft() = 0;
    /// The icon is that of a catalogue item.
    virtual void ShowGameEventButton(std::string_view iconObjectId, std::string_view progressText) = 0;
    virtual void HideGameEventButton() = 0;

    // ---- notices

    /// Without a vehicle that has time left, the timer is hidden.
    virtual void ShowTripTimer(const VehicleVOPtr& vehicle) = 0;
    /// A strip with a text and one action. No text hides it.
    virtual void ShowInfoPanel(const std::optional<std::string>& text, const std::string& actionText = {},
                               engine::Callback callback = {}) = 0;

protected:
    ~IHomeHud() = default;
};

} // namespace brumvale
