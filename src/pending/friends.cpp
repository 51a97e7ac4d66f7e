// Friends are not built yet: no visit ever begins.

#include "friends/hud/friend_hud.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/controller/game_controller.h"
#include "pending/not_open_yet.h"
#include "server/session/vantrel.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

void FriendFieldController::destroy() {
    _destroyed = true;
}
void FriendFieldController::update() {}
void FriendFieldController::UpdateTransportLights() {}
void FriendFieldController::OnViewPortClick(const GameFieldObjectPtr&) {}
void FriendFieldController::onFieldObjectAdded(const GameFieldObjectPtr&) {}
int FriendFieldController::getResourceValue(std::string_view) const {
    return 0;
}

void FriendHud::SetReputation(int) {}
void FriendHud::SetReputationLevel(std::uint32_t) {}
void FriendHud::SetHudEnabled(bool) {}
void FriendHud::OnGameInitialized() {}
void FriendHud::Show() {}
void FriendHud::Hide() {}
void FriendHud::InitializeOwnerPanel(const Player&) {}
void FriendHud::InitializeActionsCount(int) {}

bool GameController::isVisitingFriend() const {
    return false;
}
FriendFieldController* GameController::friendFieldController() const {
    return nullptr;
}
void GameController::AskForItem(std::string_view) {
    UserInterface::Instance().ShowFriendsWindow();
}
std::uint32_t GameController::getNumOfActionsOnFriendField(const Player&) const {
    return 0;
}
void GameController::onBuildingFriendBonusCollect(const GameFieldObjectPtr&) {}

void Vantrel::HomeClickHandler() {}

void UserInterface::ShowFriendsWindow() {
    SayNotOpenYet();
}
void UserInterface::ShowSendGiftsWindow(const PlayerPtr&, bool) {}
void UserInterface::ShowAskForItemFriendsWindow(const LibraryItemPtr&, int,
                                                engine::Delegate<const std::vector<std::string>&>) {}
void UserInterface::ShowNotificationsWindow(const std::vector<NotificationVO>&) {}
void UserInterface::ShowNotificationsWindow() {}

} // namespace brumvale
