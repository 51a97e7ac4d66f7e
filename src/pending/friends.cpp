// The friends' gifts, requests and notifications are not built yet.

#include "gameplay/controller/game_controller.h"
#include "pending/not_open_yet.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

void GameController::AskForItem(std::string_view) {
    UserInterface::Instance().ShowFriendsWindow();
}

void UserInterface::ShowFriendsWindow() {
    SayNotOpenYet();
}
void UserInterface::ShowSendGiftsWindow(const PlayerPtr&, bool) {}
void UserInterface::ShowAskForItemFriendsWindow(const LibraryItemPtr&, int,
                                                engine::Delegate<const std::vector<std::string>&>) {}
void UserInterface::ShowNotificationsWindow(const std::vector<NotificationVO>&) {}
void UserInterface::ShowNotificationsWindow() {}

} // namespace brumvale
