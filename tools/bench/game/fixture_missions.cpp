#include "bench/game/fixture_missions.h"

#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <memory>
#include <string>

namespace brumvale::bench {
namespace {

constexpr int kMissionsActive = 20;
constexpr int kMissionsWithTimeLimit = 5;
constexpr int kMissionsAnnounced = 5;

/// A mission in the middle of the story: it waits for harvests, flour and houses, none of which come while
/// the frames are measured, so that nothing goes to the server.
std::string FixtureMission(int index, bool timed) {
    return fmt::format(R"(<mission id="bench_{}" title="Bench" {}>
        <req id="s1" type="start"/>
        <req id="f1" type="harvestById" value="wheat" cnt="1000"/>
        <req id="f2" type="produceById" value="item_flour" cnt="1000"/>
        <req id="f3" type="placeObjectById" value="house_1" cnt="1000"/>
        <generate id="g1" when="onHarvest" item="item_flour" chance="10" filter="wheat"/></mission>)",
                       index, timed ? R"(timeout="86400")" : "");
}

} // namespace

void StartFixtureMissions() {
    MissionManager& missions = MissionManager::Current();
    for (int index = 0; index < kMissionsActive + kMissionsAnnounced; ++index) {
        const std::string text = FixtureMission(index, index < kMissionsWithTimeLimit);
        pugi::xml_document document;
        document.load_string(text.c_str());
        const auto mission = std::make_shared<Mission>();
        mission->parseFromXML(document.first_child(), MissionRequirementFactory());
        missions.RegisterMission(mission);
        if (index < kMissionsActive) {
            missions.setMissionStarted(mission, true, false);
        } else {
            missions.setMissionAnnounced(mission, true);
        }
    }
}

} // namespace brumvale::bench
