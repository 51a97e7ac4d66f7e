#pragma once

#include "foundation/core/singleton.h"
#include "missions/fwd.h"

namespace brumvale {

/// Follows the player through the game events, each a chain of missions.
class GameEventsManager : public Singleton<GameEventsManager> {
public:
    /// Forgets all events, before the missions are read.
    void Initialize();
    /// Finds the current event and shows its button.
    void OnGameStarted();
    void OnMissionsChange();
    /// Opens the window of the current chapter.
    void ShowEventProgress();

    // Called by the mission manager as it registers each mission.
    void AddMission(const MissionPtr& mission);
};

} // namespace brumvale
