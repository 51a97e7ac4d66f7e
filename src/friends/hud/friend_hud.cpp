#include "friends/hud/friend_hud.h"

#include "content/catalogue/library.h"
#include "content/globals/vantrel_globals.h"
#include "content/icons/asset_icon.h"
#include "content/player/player.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "ui/hud/hud_kit.h"
#include "ui/kit/skin.h"
#include "ui/widgets/marks.h"

#include <algorithm>

namespace brumvale {
namespace {

using namespace kit;

constexpr float kAvatarSize = 64.0f;
constexpr float kOwnerTextWidth = 250.0f;
constexpr float kReputationWidth = 300.0f;
constexpr float kReputationIconSize = 56.0f;
constexpr float kActionIconSize = 50.0f;
constexpr float kSettingsSize = 66.0f;
constexpr float kGap = 12.0f;
constexpr const char* kActionItem = "item_oil_canister";
constexpr const char* kDefaultAvatar = "hud/avatar";

} // namespace

// ---- building

void FriendHud::Build() {
    engine::Widget::Of(node()).Stretch();
    BuildOwnerPanel();
    BuildReputation();
    BuildButtons();
    for (engine::Button* button : node().GetAllBelow<engine::Button>()) {
        _buttons.emplace_back(button);
    }
    SetHudEnabled(_hudEnabled);
}

void FriendHud::BuildOwnerPanel() {
    const Element avatar = Layers(Icon(kDefaultAvatar, kAvatarSize), ItemIcon({}, kAvatarSize).Into(_avatar));
    const Element owner = Row(Disc(avatar, kAvatarSize + 12),
                              Paragraph({}, kOwnerTextWidth, skin::kSmallNumber).Into(_ownerText))
                              .Named("FieldOwner")
                              .Frame(skin::kDarkPlate)
                              .Pad({10, 8, 18, 8})
                              .Gap(kGap);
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
    const Element actions = Row();
    for (int i = 0; i < kActionSlots; ++i) {
        actions.Add(Disc(ItemIcon({}, kActionIconSize).Into(_actionIcons), kActionIconSize + 8)
                        .Named("Action")
                        .Into(_actions));
    }
    Column(reputation, actions.Named("Actions").Gap(6))
        .Named("Visit")
        .Gap(kGap)
        .AlignItems(Align::End)
        .Pin(anchor::kTopRight, {-kHudMargin, -kHudMargin})
        .Under(node());
}

void FriendHud::BuildButtons() {
    HudButton("hud/home", "TXT_BTN_HOME", {this, &FriendHud::OnHomeClick}, kHudMainButtonSize)
        .Named("HomeButton")
        .Pin(anchor::kBottomRight, {-kHudMargin, kHudMargin + kHudCaptionDrop})
        .Under(node());
    _homeBonusTarget = node().Find("HomeButton/Icon");
}

// ---- what it shows

void FriendHud::SetHudEnabled(bool enabled) {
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

void FriendHud::SetReputationLevel(std::uint32_t level) {
    _reputationLevel = level;
    RefreshReputationLevel();
    RefreshReputationBar();
}

void FriendHud::OnGameInitialized() {
    const GameController& game = GameController::Current();
    _reputationIcon->LoadByResourceId(VantrelGlobals::RESOURCE_REPUTATION);
    SetReputationLevel(game.playerSelf().reputation);
    SetReputation(game.getResourceValue(VantrelGlobals::RESOURCE_REPUTATION));
}

void FriendHud::RefreshReputationLevel() {
    _reputationMin = 0;
    _reputationMax = static_cast<int>(VantrelGlobals::getReputationObj(_reputationLevel).pointsForNextLevel);
    _reputationLevelText->SetText(std::to_string(_reputationLevel));
}

void FriendHud::RefreshReputationBar() {
    _reputationText->SetText(std::to_string(_reputation));
    // A level that asks for no points, as level 0 does, has no way to go: its bar stays empty.
    const int span = _reputationMax - _reputationMin;
    const float share =
        span > 0 ? static_cast<float>(_reputation - _reputationMin) / static_cast<float>(span) : 0;
    _reputationSlider->SetValue(std::clamp(share, 0.0f, 1.0f));
}

float FriendHud::ReputationShare() const {
    return _reputationSlider->value();
}

void FriendHud::Show() {
    node().SetActive(true);
}

void FriendHud::Hide() {
    node().SetActive(false);
}

void FriendHud::InitializeOwnerPanel(const Player& owner) {
    _ownerText->SetText(
        StringUtils::Replace(VantrelTexts::Get("TXT_CURR_FARM_OWNER"), "{1}", "\n" + owner.displayName));
    RefreshAvatar(owner.avatarURL());
}

void FriendHud::RefreshAvatar(const std::optional<std::string>& url) {
    // A friend without a face shows the default one, not the last friend's.
    _avatar->Initialize();
    if (url && !url->empty()) {
        _avatar->Load(*url);
    }
}

void FriendHud::InitializeActionsCount(int count) {
    _actionsLeft = count;
    for (int i = 0; i < std::ssize(_actions); ++i) {
        _actions[i]->SetActive(i < count);
        _actionIcons[i]->Load(Library::instance().getItemById(kActionItem));
    }
}

void FriendHud::ActionPerformed() {
    if (_actionsLeft > 0) {
        --_actionsLeft;
        if (_actionsLeft < std::ssize(_actions)) {
            _actions[_actionsLeft]->SetActive(false);
        }
    }
}

int FriendHud::ActionsShown() const {
    return static_cast<int>(
        std::ranges::count_if(_actions, [](const auto& slot) { return slot->activeSelf(); }));
}

engine::Node* FriendHud::GetTargetTransform(BonusTargetType type) {
    return type == BonusTargetType::Reputation ? _reputationBonusTarget.get() : _homeBonusTarget.get();
}

void FriendHud::OnHomeClick() {
    HomeClick.Emit();
}

void FriendHud::OnSettingsClick() {
    SettingsClick.Emit();
}

} // namespace brumvale
