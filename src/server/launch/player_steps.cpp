/*
 * Fills the player list with the neighbour, the signed-in player and the friends. The social step
 * is a chain: LoadSelfInfo leads to OnSelfInfo, which asks for the friends, and OnFriends sorts
 * the list and finishes the step.
 */
#include "server/launch/player_steps.h"

#include "content/globals/vantrel_globals.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "content/texts/vantrel_texts.h"
#include "gameplay/controller/game_controller.h"
#include "server/social/social_manager.h"

namespace brumvale {

std::shared_ptr<PlayerVirtual> ActionInitializeVirtualPlayers::NPC001() {
    const PlayerList* players = PlayerList::instance();
    // instance() is a pointer that may be null, unlike the reference from getInstance() through
    // which players are added. The cast also gives null when the id belongs to a player of another
    // class.
    return players
               ? std::dynamic_pointer_cast<PlayerVirtual>(players->getPlayerById(VantrelGlobals::NPC001_UID))
               : nullptr;
}

void ActionInitializeVirtualPlayers::updateNPCNames() {
    if (const auto neighbour = NPC001()) {
        neighbour->updateName(VantrelTexts::TXT_NPC001_FIRST_NAME, VantrelTexts::TXT_NPC001_LAST_NAME);
    }
}

void ActionInitializeVirtualPlayers::Start() {
    if (VantrelGlobals::NEIGHBOR_ENABLED) {
        PlayerList::getInstance().addPlayer(std::make_shared<PlayerVirtual>(
            VantrelGlobals::NPC001_UID, VantrelTexts::TXT_NPC001_FIRST_NAME,
            VantrelTexts::TXT_NPC001_LAST_NAME, VantrelGlobals::NPC001_AVATAR_URL));
    }
    finishAction();
}

void ActionInitializeVirtualPlayers::onActionFinish() {
    engine::LogInfo("InitializeVirtualPlayers OK");
    MoveBarTo(LaunchProgress::kVirtualPlayers);
}

void ActionSocialInitialize::Start() {
    // The answer comes through a callback, so it needs an Attempt of its own for an error in it to
    // fail the step.
    SocialManager::instance().LoadSelfInfo(
        {this, [this](const UserInfoPtr& info) { Attempt([&] { OnSelfInfo(info); }); }});
}

void ActionSocialInitialize::OnSelfInfo(const UserInfoPtr& info) {
    // The controller's own player object goes into the list, whereas each friend gets a new one.
    const PlayerSelfPtr& self = GameController::Current().sharedPlayerSelf();
    self->setSocialUserInfo(info);
    self->inGame = true;
    PlayerList::getInstance().addPlayer(self);
    SocialManager::instance().LoadFriends(
        {this, [this](const std::vector<UserInfoPtr>& friends) { Attempt([&] { OnFriends(friends); }); }});
}

void ActionSocialInitialize::OnFriends(const std::vector<UserInfoPtr>& friends) {
    PlayerList& players = PlayerList::getInstance();
    for (const UserInfoPtr& info : friends) {
        const auto player = std::make_shared<Player>();
        player->setSocialUserInfo(info);
        player->inGame = info->isAppFriend;
        players.addPlayer(player);
    }
    // Sorted once, after the last friend has been added. An empty friends list still gets here, so
    // the step finishes.
    players.sortPlayers();
    finishAction();
}

void ActionSocialInitialize::onActionFinish() {
    engine::LogInfo("SocialInitialize OK");
    MoveBarTo(LaunchProgress::kSocial);
}

} // namespace brumvale
