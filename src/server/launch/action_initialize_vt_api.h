#pragma once

#include "server/launch/launch_step.h"

#include <deque>
#include <string>

namespace brumvale {

/// Opens the session with the game server, takes over its modules, content version and time, and then asks
/// what it knows of each player in the list, a batch at a time.
class ActionInitializeVTApi final : public LaunchStep {
public:
    static constexpr size_t kFriendsPerBatch = 50;

    void onActionFinish() override;

private:
    void Start() override;
    void onResponseInitPacket(const Json& response);
    void LoadFriends();
    void LoadFriendsInGame();
    void LoadFriendsDataCallback(const Json& response);
    void LoadFriendsNotInGame();
    void LoadFriendsNotInGameCallback(const Json& response);

    /// The user ids that are still to be asked about.
    std::deque<std::string> _friendsList;
    std::deque<std::string> _friendsNotInGame;
};

} // namespace brumvale
