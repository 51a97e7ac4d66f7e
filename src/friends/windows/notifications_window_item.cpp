/*
 * Turns one notification into a row: who it is from, what it is about, and the buttons its type
 * calls for. Initialize looks up the friend and item, sets texts and buttons by type, and ends
 * with Refresh, which adds what depends on the friend's present limits. When the friend cannot be
 * sent anything now, a countdown block appears, and while it is visible the row listens for
 * refreshed player data. The window drives the seconds through RefreshTimer and asks for the
 * avatar through LoadAvatar.
 */
#include "friends/windows/notifications_window_item.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/game_constants.h"
#include "content/player/player_kind.h"
#include "content/player/player_list.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/events/vantrel_event.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/utils.h"
#include "friends/windows/player_avatar.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kRowWidth = 780.0f;
constexpr float kAvatarSize = 76.0f;
constexpr float kTextWidth = 300.0f;
// One width on every row, whether or not a countdown stands beside the buttons, so that they line up.
constexpr float kButtonsWidth = 250.0f;

} // namespace

void NotificationsWindowItem::Build() {
    using namespace kit;
    // The block is built as one unit so that its title and time are shown and hidden together. The
    // title wraps at 150, half the width of the main text.
    const Element timer = Column(Paragraph({}, kTextWidth / 2, skin::kCaption).Into(_timerTitleText),
                                 Text({}, skin::kHeading).Named("Timer").Into(_timerText))
                              .Gap(2)
                              .Named("TimerBlock")
                              .Into(_timerBlock);
    MountRow(node(), Strip(Disc(ItemIcon({}, kAvatarSize - 14).Into(_avatar), kAvatarSize),
                           Column(Text({}, skin::kHeading).Named("Name").Into(_titleText),
                                  Paragraph({}, kTextWidth).TextAlign(Align::Start).Into(_actionText),
                                  Text().Named("Item").Into(_itemText))
                               .Gap(2)
                               .Grow(),
                           ItemIcon({}, 64).Named("ItemIcon").Into(_itemIcon), timer,
                           Column(Button({}, Tone::Primary, {this, &NotificationsWindowItem::OnSendClick})
                                      .Named("SendButton")
                                      .Into(_sendButton),
                                  Button({}, Tone::Quiet, {this, &NotificationsWindowItem::OnCloseClick})
                                      .Named("DismissButton")
                                      .Into(_closeButton))
                               .Width(kButtonsWidth))
                         .Gap(skin::kGap)
                         .Width(kRowWidth));
}

void NotificationsWindowItem::Initialize(const NotificationVO& notification) {
    // Comes first because ShowTimerBlock subscribes only when the block is hidden; a block still
    // visible here would keep the state of the row's last use.
    HideTimerBlock();
    // Both buttons start hidden, and the branches below show those their type needs. A reused row
    // would otherwise keep the buttons of its former notification.
    _sendButton->node().SetActive(false);
    _closeButton->node().SetActive(false);
    _notification = notification;
    // An empty id is not looked up. Even a given id may find nothing, so the item and the friend
    // are tested for null before they are read.
    _libraryItem =
        notification.itemId.empty() ? nullptr : Library::instance().getItemById(notification.itemId);
    _itemIcon->Initialize();
    if (_libraryItem) {
        _itemIcon->Load(_libraryItem);
    }
    _friend =
        notification.userId.empty() ? nullptr : PlayerList::getInstance().getPlayerById(notification.userId);
    const std::string itemTitle =
        _libraryItem && !_libraryItem->title.empty() ? _libraryItem->title : Texts::TXT_EMPTY_STRING;
    _itemText->SetText(itemTitle);
    _titleText->SetText(_friend && !_friend->displayName.empty() ? _friend->displayName
                                                                 : Texts::TXT_EMPTY_STRING);
    _avatar->Initialize();
    // Stands in until LoadAvatar runs, and remains for a row without a friend.
    _avatar->LoadByResourceId(GameConstants::RESOURCE_PEOPLE);

    const std::string& type = notification.notificationType;
    const auto showSend = [this](bool shown, const std::string& title) {
        _sendButton->node().SetActive(shown);
        _sendButton->SetTitle(title);
    };
    const auto showClose = [this] {
        _closeButton->node().SetActive(true);
        _closeButton->SetTitle(Texts::TXT_BTN_CLOSE);
    };
    if (type == NotificationType::GIFT) {
        _actionText->SetText(Texts::TXT_NOTIFICATIONS_ACTION_GIFT);
        _itemIcon->node().SetActive(true);
        // A gift can be returned only to a real friend, so a virtual or unknown sender leaves just
        // the close button.
        showSend(_friend && !IsVirtual(*_friend), Texts::TXT_NOTIFICATIONS_SEND_BACK);
        showClose();
    } else if (type == NotificationType::REQUEST) {
        _actionText->SetText(Texts::TXT_NOTIFICATIONS_ASK_ITEM);
        _itemIcon->node().SetActive(true);
        // The title is left empty here because Refresh picks it by whether the request can be
        // answered now. Without a friend Refresh sets none, but then the button is hidden too.
        showSend(_friend != nullptr, {});
        showClose();
    } else if (type == NotificationType::REQUEST_ERROR) {
        _actionText->SetText(Texts::TXT_NOTIFICATIONS_REQUEST_ERROR_1);
        _itemText->SetText(Texts::TXT_NOTIFICATIONS_REQUEST_ERROR_2);
        _itemIcon->node().SetActive(false);
    } else if (type == NotificationType::GIFTSENT) {
        _actionText->SetText(Texts::TXT_NOTIFICATIONS_ACTION_GIFTSENT);
        _itemIcon->node().SetActive(true);
    } else if (type == NotificationType::INVITE_BONUS) {
        _actionText->SetText(Texts::TXT_NOTIFICATIONS_INVITE_BONUS);
        // The bonus may come without an item, and then the icon is hidden.
        _itemIcon->node().SetActive(_libraryItem != nullptr);
        showSend(true, Texts::TXT_BTN_OK);
    } else if (type == NotificationType::WAKE_BONUS) {
        _actionText->SetText(Texts::TXT_NOTIFICATIONS_WAKE_BONUS);
        // Replaces the item title set above, since a wake bonus can consist of several things.
        _itemText->SetText(BonusString());
        _itemIcon->node().SetActive(_libraryItem != nullptr);
        showSend(true, Texts::TXT_BTN_OK);
    } else {
        _itemIcon->node().SetActive(_libraryItem != nullptr);
    }
    // Must come last: it reads the stored notification and friend and may replace the send
    // button's title.
    Refresh();
}

// Lists the bonus as title and amount, skipping entries with no positive count or an unknown item.
// Wood 3, Stone 0 and Rope 2 give "Wood +3 ,  Rope +2".
std::string NotificationsWindowItem::BonusString() const {
    std::vector<std::string> parts;
    for (const PriceVO& entry : _notification.bonus) {
        const LibraryItemPtr item = Library::instance().getItemById(entry.item);
        if (entry.cnt > 0 && item) {
            parts.push_back(fmt::format("{} +{}", item->title, entry.cnt));
        }
    }
    return parts.empty() ? Texts::TXT_EMPTY_STRING : StringUtils::Join(parts, " ,  ");
}

// Brings the row in line with what the friend can be sent at this moment. It can show the
// countdown block but never hides it, so a caller who expects the limit to be lifted has to hide
// the block first.
void NotificationsWindowItem::Refresh() {
    const std::string& type = _notification.notificationType;
    if (!_friend) {
        return;
    }
    if (type == NotificationType::GIFT && !IsVirtual(*_friend) && !_friend->canSendGift()) {
        ShowTimerBlock(Texts::TXT_SEND_GIFT_FREE_GIFTS_TIMER);
    } else if (type == NotificationType::REQUEST) {
        const bool canAnswer = _friend->canSendResponseForRequest();
        // When the request cannot be answered directly, the button offers a gift instead, which
        // matches the choice the window makes in HandlerSendClick.
        _sendButton->SetTitle(canAnswer ? Texts::TXT_SEND_GIFT_BTN_SEND : Texts::TXT_NOTIFICATIONS_SEND_GIFT);
        if (!canAnswer) {
            ShowTimerBlock(Texts::TXT_NOTIFICATIONS_REQUSET_TIMER);
        }
    }
}

void NotificationsWindowItem::ShowTimerBlock(const std::string& title) {
    // A line break, as every window shows one, where EscapeLineBreak would leave a backslash before it.
    _timerTitleText->SetText(StringUtils::Replace(title, "\\n", "\n"));
    // The title is updated at each call, but the listener is added only as the block goes from
    // hidden to visible. Repeated calls to Refresh therefore leave a single subscription.
    if (!_timerBlock->activeSelf()) {
        _timerBlock->SetActive(true);
        VantrelDispatcher::addEventListener(VantrelEvent::ON_REFRESH_PLAYERS_RESPONCES,
                                            {this, &NotificationsWindowItem::OnRefreshPlayersResponces});
    }
}

void NotificationsWindowItem::HideTimerBlock() {
    // The counterpart of ShowTimerBlock: the listener goes together with the block, and a second
    // call does nothing.
    if (_timerBlock->activeSelf()) {
        _timerBlock->SetActive(false);
        VantrelDispatcher::removeEventListener(VantrelEvent::ON_REFRESH_PLAYERS_RESPONCES,
                                               {this, &NotificationsWindowItem::OnRefreshPlayersResponces});
    }
}

void NotificationsWindowItem::RefreshTimer(std::uint32_t secondsLeft) {
    if (_timerBlock->activeSelf()) {
        // At zero there is no time left to count, so the text asks for a restart of the game.
        _timerText->SetText(secondsLeft > 0 ? Utils::secondsLeftToHuman(secondsLeft)
                                            : Texts::TXT_SEND_GIFT_RESTART_GAME);
    }
}

void NotificationsWindowItem::LoadAvatar() {
    if (_friend) {
        LoadPlayerAvatar(*_avatar, *_friend);
    }
}

void NotificationsWindowItem::OnRefreshPlayersResponces(FEvent&) {
    // Hiding first lets the countdown disappear if the friend can be sent something again; if not,
    // Refresh shows it anew and subscribes again.
    HideTimerBlock();
    Refresh();
}

} // namespace brumvale
