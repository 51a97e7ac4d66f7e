/*
 * Builds the HUD for visiting a friend's field and keeps its reputation gauge, owner plate and
 * action canisters up to date. Build creates the elements and binds the handles, so it must run
 * before anything that shows a value. OnGameInitialized then loads the reputation icon and the
 * player's own level and points. Owner and actions are passed on to their panels, and clicks leave
 * as signals for others to act on.
 */
#include "friends/hud/friend_hud.h"

#include "content/globals/vantrel_globals.h"
#include "content/icons/asset_icon.h"
#include "content/player/player_self.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "friends/hud/field_owner_info_panel.h"
#include "friends/hud/friend_actions_icons_panel.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/hud_kit.h"
#include "ui/kit/skin.h"
#include "ui/widgets/marks.h"

#include <algorithm>

namespace brumvale {
namespace {

using namespace kit;

constexpr float kReputationWidth = 300.0f;
constexpr float kReputationIconSize = 56.0f;
constexpr float kSettingsSize = 66.0f;
constexpr float kGap = 12.0f;

} // namespace

// The conversion to IFriendHud needs the complete FriendHud class, which is known here; callers of
// UserInterface get by with the interface.
IFriendHud& UserInterface::GetFriendHud() {
    return Obtain<FriendHud>(HudLayer());
}

IFriendHud* UserInterface::FindFriendHud() const {
    return Find<FriendHud>();
}

// ---- building

void FriendHud::Build() {
    engine::Widget::Of(node()).Stretch();
    BuildOwnerPanel();
    BuildReputation();
    BuildButtons();
    // Collects the buttons from the node tree, so this has to follow the three builders: a button
    // added later would not react to SetHudEnabled. Running Build twice would add a second set of
    // elements and handles.
    for (engine::Button* button : node().GetAllBelow<engine::Button>()) {
        _buttons.emplace_back(button);
    }
    // Applies a state that was set before the buttons existed.
    SetHudEnabled(_hudEnabled);
}

void FriendHud::BuildOwnerPanel() {
    const Element owner = FieldOwnerInfoPanel::Create().Into(_ownerPanel);
    // The icon takes 0.72 of the key, 66 * 0.72 = 47.52, which leaves a rim around it.
    const Element settings = HudKey(Icon("hud/settings", kSettingsSize * 0.72f), kSettingsSize,
                                    {this, &FriendHud::OnSettingsClick})
                                 .Named("SettingsButton");
    Row(settings, owner)
        .Named("Owner")
        .Gap(kGap)
        .AlignItems(Align::Center)
        .Pin(anchor::kTopLeft, {kHudMargin, -kHudMargin})
        .Under(node());
}

void FriendHud::BuildReputation() {
    // The level on the heart, and the points on the bar towards the next level, in a gauge like the counters.
    const Element heart = ItemIcon({}, kReputationIconSize).Named("Heart").Into(_reputationIcon);
    const Element level = Number().Named("Level").Into(_reputationLevelText).Pin(anchor::kCenter, {0, 2});
    // The progress element serves two handles: the meter that is filled and the label that shows
    // the points. Its width is what the heart and two gaps leave of the gauge, 300 - 56 - 24 =
    // 220.
    const Element bar = Progress(Tone::Info)
                            .Named("Points")
                            .Into(_reputationSlider)
                            .Into(_reputationText)
                            .Size(kReputationWidth - kReputationIconSize - 2 * kGap, engine::kAuto)
                            .Pin(anchor::kRight, {-kGap, 2});
    const Element reputation =
        Gauge(Layers(heart, level).Size(kReputationIconSize).Into(_reputationBonusTarget), bar,
              kReputationWidth)
            .Named("Reputation");
    const Element actions = FriendActionsIconsPanel::Create().Into(_actionsPanel);
    Column(reputation, actions)
        .Named("Visit")
        .Gap(kGap)
        .AlignItems(Align::End)
        .Pin(anchor::kTopRight, {-kHudMargin, -kHudMargin})
        .Under(node());
}

void FriendHud::BuildButtons() {
    // The help finds the way home by the name of this group.
    Row(HudButton("hud/home", "TXT_BTN_HOME", {this, &FriendHud::OnHomeClick}, kHudMainButtonSize)
            .Named("HomeButton"))
        .Named("DefaultVisitMode")
        .Pin(anchor::kBottomRight, {-kHudMargin, kHudMargin + kHudCaptionDrop})
        .Under(node());
    // The path repeats the names given above, so renaming the group or the button breaks it. The
    // search starts at this node and works only once the row has been put under it.
    _homeBonusTarget = node().Find("DefaultVisitMode/HomeButton/Icon");
}

// ---- what it shows

void FriendHud::SetHudEnabled(bool enabled) {
    // The flag is stored even while there are no buttons, and Build uses it later. Handles whose
    // button is gone are skipped.
    _hudEnabled = enabled;
    for (const engine::Handle<engine::Button>& button : _buttons) {
        if (button) {
            button->SetInteractable(enabled);
        }
    }
}

void FriendHud::SetReputation(int points) {
    _reputation = points;
    RefreshReputationBar();
}

// The level comes before the bar, because it sets the maximum against which the bar measures the
// points.
void FriendHud::SetReputationLevel(std::uint32_t level) {
    _reputationLevel = level;
    RefreshReputationLevel();
    RefreshReputationBar();
}

void FriendHud::OnGameInitialized() {
    const GameController& game = GameController::Current();
    _reputationIcon->LoadByResourceId(VantrelGlobals::RESOURCE_REPUTATION);
    // The first call already draws the bar, still with the points held so far; the second settles
    // it with the current ones.
    SetReputationLevel(game.playerSelf().reputation);
    SetReputation(game.getResourceValue(VantrelGlobals::RESOURCE_REPUTATION));
}

void FriendHud::RefreshReputationLevel() {
    // Points count from zero within a level, so the bar shows them as a share of
    // pointsForNextLevel.
    _reputationMin = 0;
    _reputationMax = static_cast<int>(VantrelGlobals::getReputationObj(_reputationLevel).pointsForNextLevel);
    _reputationLevelText->SetText(std::to_string(_reputationLevel));
}

void FriendHud::RefreshReputationBar() {
    _reputationText->SetText(std::to_string(_reputation));
    // A level that asks for no points, as level 0 does, has no way to go: its bar stays empty.
    const int span = _reputationMax - _reputationMin;
    // The cast comes before the division, as integers would give 0 for any unfinished level. 30
    // points of 120 fill 0.25 of the bar.
    const float share =
        span > 0 ? static_cast<float>(_reputation - _reputationMin) / static_cast<float>(span) : 0;
    // Points outside the range change only the label: 150 of 120 reads "150", while the bar stays
    // full at 1.
    _reputationSlider->SetValue(std::clamp(share, 0.0f, 1.0f));
}

float FriendHud::ReputationShare() const {
    return _reputationSlider->value();
}

void FriendHud::Show() {
    node().SetActive(true);
}

// Only the node is switched off. The values stay, so Show brings back the last state unless it is
// set anew.
void FriendHud::Hide() {
    node().SetActive(false);
}

void FriendHud::InitializeOwnerPanel(const Player& owner) {
    _ownerPanel->Initialize(owner);
}

// Has to come before ActionPerformed on a visit: the panel's count starts at 0, where taking one
// away does nothing.
void FriendHud::InitializeActionsCount(int count) {
    _actionsPanel->Initialize(count);
}

void FriendHud::ActionPerformed() {
    _actionsPanel->HideLastAction();
}

int FriendHud::ActionsShown() const {
    return _actionsPanel->ActionsShown();
}

engine::Node* FriendHud::GetTargetTransform(BonusTargetType type) {
    // Every type other than Reputation goes to the icon of the Home button, including types added
    // later.
    return type == BonusTargetType::Reputation ? _reputationBonusTarget.get() : _homeBonusTarget.get();
}

void FriendHud::OnHomeClick() {
    // The HUD doesn't leave the field itself; that is up to whoever listens to the signal.
    HomeClick.Emit();
}

void FriendHud::OnSettingsClick() {
    SettingsClick.Emit();
}

} // namespace brumvale
