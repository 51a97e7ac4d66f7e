#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "gameplay/rewards/bonus_target_provider.h"
#include "ui/fwd.h"
#include "ui/hud/i_home_hud.h"
#include "ui/hud/panels/home_hud_build.h"
#include "ui/hud/panels/home_hud_build_road.h"
#include "ui/hud/panels/home_hud_select.h"

#include <vector>

namespace brumvale {

namespace engine {
class Animator;
}

class ExperienceCounter;
class GameEventButton;
class HomeHudQuickPlant;
class InfoPanel;
class MissionProgressBadge;
class OilCounter;
class RollingNumber;
class SafeHudElement;
class SlidingPanel;
class SmallHelpArrow;
class TripTimer;

/// The counters, buttons and mode panels over the player's own field. Help finds its buttons by their paths,
/// such as "UseMode/ShopButton". It is laid out in home_hud_layout.cpp.
class HomeHud : public engine::Component, public IHomeHud, public IBonusTargetProvider {
public:
    void Build();

    void Show() override;
    void Hide() override;
    void OnGameInitialized() override;
    bool HudEnabled() const override { return _hudEnabled; }
    void SetHudEnabled(bool enabled) override;

    void SetCoins(std::int64_t value) override;
    void SetReal(std::int64_t value) override;
    void SetLevel(int level) override;
    void UpdateExperience(int value, bool updateMinAndMax) override;
    /// The HUD shows neither of these two.
    void UpdatePopulation(int /*value*/, int /*max*/) override {}
    void UpdateEnergy(int /*value*/, int /*max*/) override {}
    void UpdateOil(int value, int max, std::uint32_t secondsLeft) override;
    void SetFreeOilFinishTime(std::uint32_t finishTime) override;
    void UpdateMissionsBadge(const std::string& text) override;
    void UpdateShopBadge(const std::string& text) override;
    void SetSafeEnabled(bool enabled) override;
    void UpdateSafeValue(int amount) override;

    ModeEnum Mode() const override { return _mode; }
    void SetMode(ModeEnum mode) override;
    HomeHudBuild& GetHomeHudBuild() const override { return *_buildMode; }
    HomeHudBuildRoad& GetHomeHudBuildRoad() const override { return *_buildModeRoad; }
    HomeHudSelect& GetHomeHudSelect() const override { return *_buildModeSelect; }
    void OnObjectInHandPositionUpdated(const GameFieldObjectPtr& object) override;
    void OnCameraTranslate() override;
    void OnLateFrame() override;
    /// Where the buttons along the bottom of the screen are, in screen pixels; none while they are hidden.
    std::vector<engine::Rect> BottomButtonsOnScreen() const;
    /// The same of the buttons down the left side, the settings button first.
    std::vector<engine::Rect> SideButtonsOnScreen() const;
    /// Where the counters along the top are.
    std::vector<engine::Rect> CountersOnScreen() const;

    void OnMissionPreComplete(const MissionPtr& mission) override;
    void OnMissionProgress(const MissionPtr& mission) override;
    void OnMissionStarted(const MissionPtr& mission) override;
    void OnMissionStartedAtLoad(const MissionPtr& mission) override;
    void ShowMissionsButtonPopupEffeft() override;
    void ShowGameEventButton(std::string_view iconObjectId, std::string_view progressText) override;
    void HideGameEventButton() override;

    void ShowTripTimer(const VehicleVOPtr& vehicle) override;
    void ShowInfoPanel(const std::optional<std::string>& text, const std::string& actionText = {},
                       engine::Callback callback = {}) override;

    engine::Node* GetTargetTransform(BonusTargetType type) override;

    /// The handlers of the HUD's buttons: each raises its event.
    void OnShopClick() { ShopClick.Emit(); }
    void OnSettingsClick() { SettingsClick.Emit(); }
    void OnTripsClick() { TripsClick.Emit(); }
    void OnEditClick() { EditClick.Emit(); }
    void OnFriendsClick() { FriendsClick.Emit(); }
    void OnBankClick() { BankClick.Emit(); }
    void OnFuelClick() { FuelClick.Emit(); }
    void OnRoadsClick() { RoadsClick.Emit(); }
    void OnInventoryClick() { InventoryClick.Emit(); }
    void OnSafeClick() { SafeClick.Emit(); }
    void OnEventClick() { EventClick.Emit(); }

    /// These four raise their event as a button would; the HUD's layout has no buttons of its own for them.
    void OnMoveToWarehouseClick() { MoveToWarehouseClick.Emit(); }
    void OnDestroyClick() { DestroyClick.Emit(); }
    void OnConfirmBuildClick() { ConfirmBuildClick.Emit(); }
    void OnCancelBuildClick() { CancelBuildClick.Emit(); }

    engine::Signal<> DestroyClick;
    engine::Signal<> ConfirmBuildClick;
    engine::Signal<> CancelBuildClick;

    engine::Handle<engine::Node> ShopButton;
    engine::Handle<engine::Node> MissionsButton;
    /// Where a reward flies that has no other place.
    engine::Handle<engine::Node> InventoryButton;
    engine::Handle<engine::Node> RoadsButton;
    engine::Handle<engine::Node> FriendsButton;

private:
    void BuildCounters();
    /// Has the letters of the windows that open from here made ahead, so that the first opening is quick.
    void PrepareWindowGlyphs();
    /// Once the game is ready and the HUD shows; a HUD hidden meanwhile carries on when it shows again.
    void StartMakingShopAhead();
    /// Builds the shop before it is first opened, a part a frame, so that its opening frame does no more than
    /// that of the next opening.
    engine::Task MakeShopAhead();
    void BuildUseMode();
    void BuildSideButtons();
    void BuildPanels();
    void BuildAnimations();
    void ApplyMode();

    void OnMissionsClick();
    void ShowProgressBadge(const std::string& text, const MissionPtr& mission);
    /// Whether the HUD is in the mode that has the missions button; if not, it lets go of the small arrow.
    bool CanPointAtMissions();
    void ShowMissionsButton(const Mission& mission);
    void HighlightMission(const Mission& mission);
    void ShowSmallHelpArrow(engine::Node& target);
    void ReleaseSmallHelpArrow();
    void RefreshSmallHelpArrow();

    ModeEnum _mode = ModeEnum::Use;
    bool _hudEnabled = true;
    bool _shopMadeAhead = false;
    bool _gameInitialized = false;
    engine::TaskHandle _makingShopAhead;
    std::vector<engine::Handle<engine::Button>> _buttons;
    engine::Handle<engine::Animator> _animator;

    engine::Handle<ExperienceCounter> _experience;
    engine::Handle<OilCounter> _oil;
    engine::Handle<RollingNumber> _coins;
    engine::Handle<RollingNumber> _real;

    engine::Handle<SlidingPanel> _useMode;
    engine::Handle<SlidingPanel> _sideButtons;
    engine::Handle<HomeHudSelect> _buildModeSelect;
    engine::Handle<HomeHudBuild> _buildMode;
    engine::Handle<HomeHudBuildRoad> _buildModeRoad;
    engine::Handle<HomeHudQuickPlant> _quickPlantPanel;

    engine::Handle<Badge> _missionsBadge;
    engine::Handle<Badge> _shopBadge;
    engine::Handle<engine::Node> _missionButtonHilighter;
    engine::Handle<SmallHelpArrow> _smallHelpArrow;
    engine::Handle<MissionProgressBadge> _missionProgressBadge;
    engine::Handle<engine::Node> _eventButton;
    engine::Handle<GameEventButton> _gameEventButton;
    engine::Handle<engine::Node> _safeButton;
    engine::Handle<SafeHudElement> _safeHudElement;
    engine::Handle<TripTimer> _tripTimer;
    engine::Handle<InfoPanel> _infoPanel;
};

} // namespace brumvale
