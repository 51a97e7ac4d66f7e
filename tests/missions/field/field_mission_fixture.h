#pragma once

#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "support/game_test.h"

#include <pugixml.hpp>

namespace brumvale {

/// Reads the mission with the game's own requirement classes.
inline MissionPtr ReadMission(std::string_view xml) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
    const auto mission = std::make_shared<Mission>();
    mission->parseFromXML(document.first_child(), MissionRequirementFactory());
    return mission;
}

/// Reads the mission, and marks it started without the manager's knowing.
inline MissionPtr StartedMission(std::string_view xml) {
    const MissionPtr mission = ReadMission(xml);
    mission->state = Mission::STATE_STARTED;
    return mission;
}

/// A started mission that asks for harvests of wheat, and pays 40 coins.
inline MissionPtr FarmingMission(std::string_view id, std::string_view attributes = {}) {
    return StartedMission(fmt::format(R"(<mission id="{}" npc="farmer" {}>
                                           <req id="s1" type="level" cnt="1"/>
                                           <req id="f1" type="level" cnt="1"/>
                                           <req id="f2" type="harvestById" value="wheat" cnt="3"/>
                                           <bonus><row item="item_coin" cnt="40"/></bonus>
                                         </mission>)",
                                      id, attributes));
}

/// The starting farm, with missions to put on it.
class FieldMissionTest : public GameTest {
protected:
    static MissionPtr Started(std::string_view xml) { return StartedMission(xml); }
    static MissionPtr Farming(std::string_view id, std::string_view attributes = {}) {
        return FarmingMission(id, attributes);
    }
};

} // namespace brumvale
