#pragma once

// The steps that fill the player list.

#include "content/player/player.h"
#include "server/launch/launch_step.h"

namespace brumvale {

/// Adds the neighbour whom the game plays.
class ActionInitializeVirtualPlayers final : public LaunchStep {
public:
    /// Null outside a session, and when the neighbour is switched off.
    static std::shared_ptr<PlayerVirtual> NPC001();
    /// Gives the neighbour the name that the current texts have.
    static void updateNPCNames();

    void onActionFinish() override;

private:
    void Start() override;
};

/// Adds the signed-in player and their friends, as the social network knows them.
class ActionSocialInitialize final : public LaunchStep {
public:
    void onActionFinish() override;

private:
    void Start() override;
    void OnSelfInfo(const UserInfoPtr& info);
    void OnFriends(const std::vector<UserInfoPtr>& friends);
};

} // namespace brumvale
