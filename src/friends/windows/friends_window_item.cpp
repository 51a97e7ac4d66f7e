/*
 * Shows one player as a card in the friends list and passes taps on to the window. Build creates
 * the parts, SetPlayer fills them for a player, and OnShow loads the avatar later. The row decides
 * which buttons are visible, but leaves the action itself to whoever listens to Click,
 * GiftCallback and WakeCallback. Because rows are reused, SetPlayer has to set again whatever an
 * earlier player may have changed.
 */
#include "friends/windows/friends_window_item.h"

#include "content/player/player_kind.h"
#include "content/texts/vantrel_texts.h"
#include "friends/windows/player_avatar.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr float kRowWidth = 210.0f;
constexpr float kAvatarSize = 92.0f;
constexpr const char* kNoLevel = "...";

} // namespace

void FriendsWindowItem::Build() {
    using namespace kit;
    const Element marks = Row(Icon(skin::kTick, 30).Named("HelpIcon").Into(_helpIcon),
                              Caption("Zzz").Named("IdleIcon").Into(_idleIcon));
    const Element avatar =
        Layers(Disc(ItemIcon({}, kAvatarSize - 16).Into(_avatarIcon), kAvatarSize),
               Pill(Number().Named("Level").Into(_levelText)).Pin(anchor::kBottomRight, {8, -6}));
    MountRow(node(), Card(avatar, Text({}, skin::kHeading).Named("Name").Into(_titleText), marks,
                          Column(Button({}, Tone::Gold, {this, &FriendsWindowItem::OnGiftClick})
                                     .Named("GiftButton")
                                     .Into(_buttonGift),
                                 Button({}, Tone::Info, {this, &FriendsWindowItem::OnWakeClick})
                                     .Named("WakeButton")
                                     .Into(_buttonWake)),
                          Spacer())
                         .Width(kRowWidth)
                         .OnClick({this, &FriendsWindowItem::OnClick})
                         .Into(_background));
}

// The player must not be null: it is read here without a check. The tests of _player elsewhere
// cover a row that has not been filled yet.
void FriendsWindowItem::SetPlayer(const PlayerPtr& player) {
    // Only prepares the icon for the new player; the picture itself comes with OnShow.
    _avatarIcon->Initialize();
    _buttonGift->SetTitle(VantrelTexts::TXT_BTN_GIFT);
    _buttonWake->SetTitle(VantrelTexts::TXT_TOOLTIP_BUTTON_WAKE);
    // A row that woke its last friend left its button disabled.
    _buttonWake->SetInteractable(true);
    _player = player;
    _titleText->SetText(player->getDisplayName(" "));
    SetLevel(player->level);
    _helpIcon->SetActive(player->numOfFriendActionsToday > 0);
    SetIdleIcon(player->sleeping);
    if (!player->inGame) {
        SetNotInGamePlayer(true);
    }
    // These two lines come after SetIdleIcon and SetNotInGamePlayer, which also switch the
    // buttons, and so have the last word. A sleeping friend ends with the wake button alone,
    // whatever was set before.
    _buttonGift->node().SetActive(CanSendGift());
    _buttonWake->node().SetActive(CanWakeUp());
    SetActivePlayer(IsSelf(*player));
}

void FriendsWindowItem::OnShow() {
    if (_player) {
        LoadPlayerAvatar(*_avatarIcon, *_player);
    }
}

// The null test stands first because the others read the player. Virtual players, the player's own
// row and sleepers are ruled out before the friend's own gift limit is asked.
bool FriendsWindowItem::CanSendGift() const {
    return _player && !IsVirtual(*_player) && !IsSelf(*_player) && !_player->sleeping &&
           _player->canSendGift();
}

bool FriendsWindowItem::CanWakeUp() const {
    return _player && _player->sleeping;
}

engine::Node& FriendsWindowItem::GiftButton() const {
    return _buttonGift->node();
}

engine::Node& FriendsWindowItem::WakeButton() const {
    return _buttonWake->node();
}

void FriendsWindowItem::OnClick() {
    Click.Emit(_player);
}

void FriendsWindowItem::OnGiftClick() {
    if (GiftCallback) {
        GiftCallback(_player);
    }
}

void FriendsWindowItem::OnWakeClick() {
    if (WakeCallback) {
        WakeCallback(_player);
    }
    // Stays disabled after the tap, so the same button cannot send a second wake-up; the next
    // SetPlayer enables it again.
    _buttonWake->SetInteractable(false);
}

void FriendsWindowItem::SetLevel(int level) {
    // Levels below 1 count as unknown: 0 shows the dots, 1 shows "1".
    _levelText->SetText(level < 1 ? kNoLevel : std::to_string(level));
}

void FriendsWindowItem::SetIdleIcon(bool sleeping) {
    _idleIcon->SetActive(sleeping);
    _buttonWake->node().SetActive(sleeping);
}

void FriendsWindowItem::SetNotInGamePlayer(bool notInGame) {
    kit::Element(*_background).Frame(notInGame ? skin::kCardLocked : skin::kCard);
    _buttonGift->node().SetActive(!notInGame);
    _buttonWake->node().SetActive(!notInGame);
}

void FriendsWindowItem::SetActivePlayer(bool self) {
    kit::Element(*_background).Frame(self ? skin::kCardSelected : skin::kCard);
}

} // namespace brumvale
