// Friends are not built yet: no visit ever begins.

#include "friends/hud/friend_hud.h"
#include "friends/visit/friend_field_controller.h"
#include "gameplay/controller/game_controller.h"
#include "server/session/vantrel.h"

namespace brumvale {

// Only raises the flag; nothing is released here.
void FriendFieldController::destroy() {
    _destroyed = true;
}
void FriendFieldController::update() {}
void FriendFieldController::UpdateTransportLights() {}
void FriendFieldController::OnViewPortClick(const GameFieldObjectPtr&) {}
void FriendFieldController::onFieldObjectAdded(const GameFieldObjectPtr&) {}
// Every resource reads as 0 here, whatever name is asked for.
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

// Agrees with friendFieldController below: no visit is reported, and no controller is given for
// one. The two answers have to change together, or a caller told of a visit would receive a null
// controller.
bool GameController::isVisitingFriend() const {
    return false;
}
// Callers must check for null before using the result.
FriendFieldController* GameController::friendFieldController() const {
    return nullptr;
}
void GameController::visitOtherField(const std::string&) {}
// The player is ignored, so the count is 0 for everybody.
std::uint32_t GameController::getNumOfActionsOnFriendField(const Player&) const {
    return 0;
}
void GameController::onBuildingFriendBonusCollect(const GameFieldObjectPtr&) {}

void Vantrel::HomeClickHandler() {}

} // namespace brumvale
