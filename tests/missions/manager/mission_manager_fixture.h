#pragma once

#include "gameplay/common/report.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "support/game_test.h"

#include <pugixml.hpp>

namespace brumvale {

/// A game on the starting farm with a manager of its own, into which a test registers small missions and
/// then launches it as the launch chain does.
class MissionManagerTest : public GameTest {
protected:
    MissionManagerTest() : missions(MissionManager::CreateInstance()) {
        log.TakeWarnings("MissionManager instance already exists");
        missions.addEventListener(MissionManagerEvent::MISSION_PROGRESS,
                                  [this](FEvent&) { ++progressEvents; });
    }

    /// Reads the mission with the game's own requirement classes, and registers it.
    MissionPtr Register(std::string_view xml) {
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
        const auto mission = std::make_shared<Mission>();
        mission->parseFromXML(document.first_child(), MissionRequirementFactory());
        missions.RegisterMission(mission);
        return mission;
    }

    /// What the launch does once the missions are read: the stored progress, the start of the game and the
    /// pass that starts what is due. The packets of all that are forgotten.
    void Launch(const OrderedMap<std::string, std::string>& progress = {}) {
        missions.setMissionListLoaded();
        missions.loadMissionsProgress(progress);
        missions.onGameInitialized();
        missions.afterGameInitialized();
        Sent();
    }

    void Tick(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) {
            missions.update();
        }
    }

    static MissionRequirement& Requirement(const MissionPtr& mission, std::string_view id) {
        return *mission->requirementsById.at(std::string(id));
    }

    /// The game clock in whole seconds.
    static double Now() { return UnixNow(); }

    MissionManager& missions;
    int progressEvents = 0;
};

} // namespace brumvale
