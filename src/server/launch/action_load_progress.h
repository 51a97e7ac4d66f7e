#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "server/launch/launch_step.h"

#include <memory>

namespace brumvale {

/// Asks the server for the player's saved progress and spreads it over the session, in phases between which
/// a frame can be drawn. Then it loads the progress of the missions that all players share. A damaged entry
/// of a section is logged and left out; a reply that cannot be read at all stops the launch.
class ActionLoadProgress final : public LaunchStep {
public:
    explicit ActionLoadProgress(GameField& gameField) : _gameField(gameField) {}

    /// Takes over the balance; anything but an object changes nothing.
    static void ParseSettings(const Json& settings);
    /// Reads the player's counters. Throws on a missing key and on a text that is no number.
    static void ParseProfile(const Json& profile, PlayerSelf& playerSelf);
    /// Hands the counts of all players to the missions; a reply without them changes none.
    static void ParseGlobalMissionsProgress(const Json& response);

    void onActionFinish() override;

private:
    enum Phase {
        kIdle = -1,
        kSettings,
        kProfile,
        kInventory,
        kVehicles,
        kMissions,
        kFriendsActions,
        kObjects,
        kExtras
    };

    void Start() override;
    void Update() override;
    void onResponseLoadPacket(const Json& response);
    void ReadPhase();
    void loadGlobalMissionsProgress();
    void onLoadGlobalMissionsProgress(const Json& response);

    GameField& _gameField;
    std::shared_ptr<const Json> _response;
    int _phaseIdx = kIdle;
    Stopwatch _globalMissionsStopwatch;
};

} // namespace brumvale
