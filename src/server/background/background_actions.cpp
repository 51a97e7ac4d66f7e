/*
 * Runs the steps that follow the start of play as actions on one background queue.
 * StartBackgroundActions starts them in a fixed order, and each has to call finishAction to end
 * its turn. Most do their work and finish within onActionStart. The news and the announcements
 * instead may stay active while windows are open: they listen to AllWindowsClosed and take
 * themselves off that signal when they finish.
 */
#include "server/background/background_actions.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "foundation/actions/action_manager.h"
#include "foundation/storage/local_storage.h"
#include "gameplay/boosts/discounts.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "shop/billing/billing_proxy.h"
#include "shop/free_oil/free_oil_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr int kFirstDailyBonusLevel = 4;

// The fold over the comma operator runs from left to right, so the order of the template arguments
// is the order in which the actions are started.
template <class... Actions>
void Queue() {
    (ActionManager::instance().startAction(std::make_shared<Actions>(),
                                           VantrelGlobals::BACKGROUND_TASKS_QUEUE),
     ...);
}

PlayerSelf& Self() {
    return GameController::Current().playerSelf();
}

bool IsPastTutorials() {
    return Self().level >= VantrelGlobals::LEVEL_POST_TUTORIALS;
}

// The start time serves as the name of the period: a stored value equal to it means that this
// period was already shown, and a new start time makes the window due again. The value is stored
// before the window opens, so the next call returns false and the caller can move on.
bool ShowFreeOilIfNew() {
    const FreeOilManager& freeOil = GameController::Current().GetFreeOilManager();
    const std::string period = std::to_string(freeOil.StartTime());
    if (!freeOil.IsActive() ||
        LocalStorage::GetString(ActionShowNewsAndDiscounts::kFreeOilShownKey) == period) {
        return false;
    }
    LocalStorage::SetString(ActionShowNewsAndDiscounts::kFreeOilShownKey, period);
    UserInterface::Instance().ShowFreeOilWindow(freeOil.StartTime(), freeOil.Duration());
    return true;
}

void Announce(const Mission& mission) {
    // A mission need not have announcement messages, so the key is tested before the lookup.
    if (!mission.messages.contains(Message::AT_ANNOUNCEMENT_START)) {
        return;
    }
    for (const MessagePtr& message : mission.messages.at(Message::AT_ANNOUNCEMENT_START)) {
        UserInterface::Instance().ShowAnnouncementWindow(message->comix_url.value_or(""), message->message(),
                                                         mission.title);
    }
}

} // namespace

void StartBackgroundActions() {
    // The new missions come last, after the windows of the earlier steps have been offered.
    Queue<ActionCheckForBonusLink, ActionCheckPendingPurchase, ActionShowNotifications,
          ActionCheckForBonusMission, ActionCheckForDailyBonus, ActionShowNewsAndDiscounts,
          ActionShowAnnouncements, ActionShowFortuneWheelWindow, ActionStartNewMissions>();
}

void ActionCheckForBonusLink::onActionStart() {
    // Loops over a copy, so the loop stays valid if opening a window changes the player's pending
    // bonuses.
    for (const PendingBonusVO& bonus : std::vector(Self().pendingBonuses)) {
        VantrelGUI::instance().openPendingBonusWindow(bonus);
    }
    finishAction();
}

void ActionCheckPendingPurchase::onActionStart() {
    if (BillingProxy::Instance().Initialized()) {
        BillingProxy::Instance().ReadyToProcessPayments();
    }
    finishAction();
}

void ActionShowNotifications::onActionStart() {
    if (!VantrelGlobals::NOTIFICATIONS.empty()) {
        UserInterface::Instance().ShowNotificationsWindow();
    }
    finishAction();
}

void ActionCheckForDailyBonus::onActionStart() {
    const PlayerSelf& player = Self();
    const auto days = static_cast<int>(VantrelGlobals::DailyBonusTable.size());
    // A bonus is due while fewer were taken than days were played. The table repeats: with 7
    // entries and 9 bonuses taken, 9 % 7 + 1 gives day 3. Testing days > 0 keeps an empty table
    // from causing a division by zero.
    if (player.level >= kFirstDailyBonusLevel && player.bonusTakedDaily < player.daysrunning && days > 0) {
        GameController::Current().AddDailyBonusBadge(player.bonusTakedDaily % days + 1);
    }
    finishAction();
}

void ActionShowNewsAndDiscounts::onActionStart() {
    // Subscribed before the first window is shown, so its closing is not missed. Each closing then
    // calls the same method for the next window.
    WindowsManager::Instance().AllWindowsClosed.Add(
        {this, &ActionShowNewsAndDiscounts::showNextDiscountWindowOrFinish});
    showNextDiscountWindowOrFinish();
}

void ActionShowNewsAndDiscounts::showNextDiscountWindowOrFinish() {
    // The signal can arrive while the action is not running, and then it must neither open a
    // window nor finish.
    if (!isStarted()) {
        return;
    }
    // The order matters: discounts are asked for only when free oil showed nothing. Before the
    // tutorials are past, neither is tried and the action finishes at once.
    const bool shown =
        IsPastTutorials() &&
        (ShowFreeOilIfNew() || GameController::Current().discounts().showNextDiscountWindow(true));
    if (!shown) {
        finishAction();
    }
}

// Without this the signal would go on calling an action that has ended and may be gone.
void ActionShowNewsAndDiscounts::onActionFinish() {
    WindowsManager::Instance().AllWindowsClosed.RemoveAllOf(this);
}

void ActionShowAnnouncements::onActionStart() {
    engine::LogWarning("Announcements started");
    for (const MissionPtr& mission : MissionManager::Current().missionsAnnounced()) {
        Announce(*mission);
    }
    WindowsManager& windows = WindowsManager::Instance();
    // With no window open there may be no closing to wait for, so waiting would hold up the queue.
    if (windows.IsAnyWindowOpened()) {
        windows.AllWindowsClosed.Add({this, &Action::finishAction});
    } else {
        finishAction();
    }
}

void ActionShowAnnouncements::onActionFinish() {
    engine::LogWarning("Announcements finished");
    WindowsManager::Instance().AllWindowsClosed.RemoveAllOf(this);
}

void ActionShowFortuneWheelWindow::onActionStart() {
    if (VantrelGlobals::FORTUNE_WHEEL_ENABLED && IsPastTutorials()) {
        VantrelGUI::instance().openFortuneWheelWindow();
    }
    finishAction();
}

void ActionStartNewMissions::onActionStart() {
    MissionManager::Current().afterGameInitialized();
    finishAction();
}

} // namespace brumvale
