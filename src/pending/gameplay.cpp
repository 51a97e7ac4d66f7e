// The controller's part in trips, missions and visits to friends, none of which is built yet.

#include "gameplay/controller/game_controller.h"
#include "server/session/vantrel.h"
#include "ui/facade/user_interface.h"
#include "windows/inventory/warehouse.h"

namespace brumvale {

// Refuses in every case, without looking at trips or vehicles.
bool CanSendGoods() {
    return false;
}
void GameController::OnCargoSelected(const Vehicle&, const TripVOPtr&) {}
void GameController::TrySendItemWithoutDialog(const TripVOPtr&, const Vehicle&, bool) {}
void GameController::FindGarageAndShowPopUp(const TripVOPtr&, bool, MissionRequirement*) {}
void GameController::collectGuestVehicle(const Vehicle&) {}
void GameController::TryCancelTripByCargoId(const std::optional<std::string>&) {}
void GameController::ShowVehiclesStatePopups(bool) {}
void GameController::OnVehiclesWaitingForActionChanged() {}
void GameController::handlerTripsChanged() {}

void GameController::handlerMissionStarted(const FEvent&) {}
void GameController::handlerMissionStartedAtLoad(const FEvent&) {}
void GameController::handlerMissionProgress(const FEvent&) {}
void GameController::handlerMissionFinished(const FEvent&) {}
void GameController::handlerMissionTimeout(const FEvent&) {}
void GameController::UpdateMissionsBadge() {}
// The empty string does not depend on the item, so a caller gets no reason to display.
std::string GameController::getClosedBeforeMissionCompleteText(const LibraryItem&) const {
    return {};
}

// Has to stay in step with friendFieldController below, which returns null: a true here would send
// callers to a controller that does not exist.
bool GameController::isVisitingFriend() const {
    return false;
}
FriendFieldController* GameController::friendFieldController() const {
    return nullptr;
}
// The item asked for is not used: whatever it is, the same friends window opens, with no word of
// what is wanted.
void GameController::AskForItem(std::string_view) {
    UserInterface::Instance().ShowFriendsWindow();
}
// Gives 0 for any player, so no action on a friend's field is ever counted.
std::uint32_t GameController::getNumOfActionsOnFriendField(const Player&) const {
    return 0;
}
void GameController::onBuildingFriendBonusCollect(const GameFieldObjectPtr&) {}

void Vantrel::HomeClickHandler() {}

} // namespace brumvale
