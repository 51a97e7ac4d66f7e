#pragma once

#include "content/fwd.h"
#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "gameplay/rewards/bonus_target_provider.h"
#include "ui/hud/i_friend_hud.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

namespace engine {
class Button;
class Label;
} // namespace engine

class AssetIcon;
class FieldOwnerInfoPanel;
class FriendActionsIconsPanel;
class ProgressMeter;

/// Whose field is visited, with the owner's face; one canister for each action still allowed on it; and the
/// player's reputation with a bar towards the next level. Its Home button leads back to the player's field.
/// Flying rewards land on the Home button, and reputation on its heart.
class FriendHud final : public IFriendHud, public IBonusTargetProvider {
public:
    void Build();

    void SetReputation(int points) override;
    void SetReputationLevel(std::uint32_t level) override;
    bool HudEnabled() const override { return _hudEnabled; }
    void SetHudEnabled(bool enabled) override;
    void OnGameInitialized() override;
    void Show() override;
    void Hide() override;
    void InitializeOwnerPanel(const Player& owner) override;
    void InitializeActionsCount(int count) override;
    void ActionPerformed() override;
    engine::Node* GetTargetTransform(BonusTargetType type) override;

    /// The share of the bar that is filled, in 0..1.
    float ReputationShare() const;
    /// The canisters shown.
    int ActionsShown() const;

private:
    void BuildOwnerPanel();
    void BuildReputation();
    void BuildButtons();
    void RefreshReputationLevel();
    void RefreshReputationBar();
    void OnHomeClick();
    void OnSettingsClick();

    engine::Handle<engine::Label> _reputationText;
    engine::Handle<engine::Label> _reputationLevelText;
    engine::Handle<ProgressMeter> _reputationSlider;
    engine::Handle<AssetIcon> _reputationIcon;
    engine::Handle<FieldOwnerInfoPanel> _ownerPanel;
    engine::Handle<FriendActionsIconsPanel> _actionsPanel;
    engine::Handle<engine::Node> _homeBonusTarget;
    engine::Handle<engine::Node> _reputationBonusTarget;
    int _reputation = 0;
    int _reputationMin = 0;
    int _reputationMax = 0;
    std::uint32_t _reputationLevel = 0;
    bool _hudEnabled = true;
    std::vector<engine::Handle<engine::Button>> _buttons;
};

} // namespace brumvale
