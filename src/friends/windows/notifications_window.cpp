/*
 * Shows the notifications as rows and removes each one when it is answered or dismissed.
 * Initialize replaces the rows and starts listening for sent gifts and answers; a task started in
 * afterWindowShown then refreshes the countdowns each second until the window hides. A row whose
 * answer is under way is kept in _lastClickedItem, and the event that reports the sending takes it
 * off the list. If the gift window is abandoned, that memory is dropped and the row stays.
 */
#include "friends/windows/notifications_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/events/vantrel_dispatcher.h"
#include "foundation/events/vantrel_event.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/time/time_manager.h"
#include "friends/windows/send_gifts_window.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// Leaves 20 units beside the rows, which are 780 wide.
constexpr float kListWidth = 800.0f;
constexpr float kListHeight = 420.0f;

} // namespace

void UserInterface::ShowNotificationsWindow(const std::vector<NotificationVO>& notifications) {
    auto& window = SingleWindow<NotificationsWindow>();
    window.Initialize(notifications);
    Windows().OpenMain(window);
}

void UserInterface::ShowNotificationsWindow() {
    // With nothing to report, no window is opened.
    if (!VantrelGlobals::NOTIFICATIONS.empty()) {
        ShowNotificationsWindow(VantrelGlobals::NOTIFICATIONS);
    }
}

void NotificationsWindow::Build() {
    using namespace kit;
    const Element list = ScrollColumn(kListWidth, kListHeight).Named("Notifications");
    Mount(Dialog({}, list));
    _itemsCache.Attach(node(), list.Get<engine::ScrollView>().content());
}

void NotificationsWindow::Initialize(const std::vector<NotificationVO>& notifications) {
    SetTitle(VantrelTexts::TXT_NOTIFICATIONS_TITLE);
    // The rows of an earlier launch would otherwise be shown again.
    for (NotificationsWindowItem* row : Rows()) {
        // Rows() returns a copy of the list, so rows can be removed while it is walked. Forget is
        // used and not RemoveNotification, which would close the window once the last old row was
        // gone.
        Forget(*row);
    }
    _lastClickedItem = {};
    for (const NotificationVO& notification : notifications) {
        NotificationsWindowItem& row = _itemsCache.Append("Notification");
        // Each Add here is matched by a Remove in Forget; without that, a reused row would answer
        // one tap twice.
        row.Send.Add({this, &NotificationsWindow::HandlerSendClick});
        row.Close.Add({this, &NotificationsWindow::HandlerCloseClick});
        row.Initialize(notification);
    }
    // These sources outlive a single showing, so the window subscribes to them once and later
    // calls skip this block.
    if (!_eventsListeners) {
        _eventsListeners = true;
        VantrelDispatcher::addEventListener(VantrelEvent::ON_GIFT_SEND,
                                            {this, &NotificationsWindow::handlerOnSendResponce});
        VantrelDispatcher::addEventListener(VantrelEvent::ON_SEND_RESPONCE_FOR_ASK,
                                            {this, &NotificationsWindow::handlerOnSendResponce});
        UserInterface::Instance().SingleWindow<SendGiftsWindow>().Abandoned.Add(
            {this, &NotificationsWindow::OnSendGiftsAbandoned});
    }
}

void NotificationsWindow::afterWindowShown() {
    // Without this test a repeated call would start a second countdown beside the first.
    if (!_countDown.running()) {
        _countDown = StartTask(CountDown());
    }
    for (NotificationsWindowItem* row : Rows()) {
        row->LoadAvatar();
    }
}

void NotificationsWindow::beforeWindowHidden() {
    _countDown.Stop();
}

void NotificationsWindow::ResetTask() {
    _countDown.Stop();
}

// Has no end of its own and runs until Stop is called. It refreshes before the first wait, so the
// countdowns need not stay blank for a second.
engine::Task NotificationsWindow::CountDown() {
    while (true) {
        RefreshItemsTimers();
        co_await engine::Seconds(1.0f);
    }
}

void NotificationsWindow::RefreshItemsTimers() {
    const std::uint32_t secondsLeft = TimeManager::Instance().TimeToNextMidnight();
    for (NotificationsWindowItem* row : Rows()) {
        row->RefreshTimer(secondsLeft);
    }
}

void NotificationsWindow::RefreshItems() {
    for (NotificationsWindowItem* row : Rows()) {
        row->Refresh();
    }
}

void NotificationsWindow::HandlerSendClick(NotificationsWindowItem& row) {
    AudioManager::PlayClick();
    const std::string& type = row.Notification().notificationType;
    if (type == NotificationType::GIFT) {
        if (row.Friend()) {
            OpenSendGifts(row);
        }
    } else if (type == NotificationType::REQUEST) {
        if (!row.Friend() || !row.LibraryItem()) {
            return;
        }
        // Remembered before anything is sent, since handlerOnSendResponce ignores an event when no
        // row is remembered.
        _lastClickedItem = row;
        if (row.Friend()->canSendResponseForRequest()) {
            GameController::Current().onSendResponseForAsk(row.Friend(), row.LibraryItem());
        } else {
            OpenSendGifts(row);
        }
    } else {
        // The remaining kinds have nothing to send, so their button simply puts the row away.
        _lastClickedItem = {};
        RemoveNotification(row);
    }
}

void NotificationsWindow::OpenSendGifts(NotificationsWindowItem& row) {
    _lastClickedItem = row;
    UserInterface::Instance().ShowSendGiftsWindow(row.Friend(), true);
}

void NotificationsWindow::HandlerCloseClick(NotificationsWindowItem& row) {
    AudioManager::PlayClick();
    RemoveNotification(row);
}

void NotificationsWindow::handlerOnSendResponce(FEvent& event) {
    NotificationsWindowItem* row = _lastClickedItem.get();
    const auto* sent = dynamic_cast<const VantrelEvent*>(&event);
    // Only an answer to the remembered row's friend puts that row away.
    if (!row || !sent || !sent->player || !row->Friend() ||
        sent->player->userId() != row->Friend()->userId()) {
        return;
    }
    _lastClickedItem = {};
    RemoveNotification(*row);
    // The sending may have used up what the friend can get today, so other rows of the same friend
    // may now need a countdown. If the last row has just gone, the loop finds nothing.
    RefreshItems();
}

// Without this, a later gift to the same friend from elsewhere would take away a row that was
// never answered.
void NotificationsWindow::OnSendGiftsAbandoned() {
    _lastClickedItem = {};
}

void NotificationsWindow::Forget(NotificationsWindowItem& row) {
    row.Send.Remove({this, &NotificationsWindow::HandlerSendClick});
    row.Close.Remove({this, &NotificationsWindow::HandlerCloseClick});
    // Hiding the block also ends the row's own event subscription, so a pooled row is not called
    // any more.
    row.HideTimerBlock();
    _itemsCache.Remove(row);
}

void NotificationsWindow::RemoveNotification(NotificationsWindowItem& row) {
    Forget(row);
    if (Rows().empty()) {
        OnCloseClick();
    }
}

} // namespace brumvale
