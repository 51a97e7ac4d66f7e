// Friends are not built yet: no visit ever begins.

#include "friends/hud/friend_hud.h"
#include "friends/visit/friend_field_controller.h"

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

} // namespace brumvale
