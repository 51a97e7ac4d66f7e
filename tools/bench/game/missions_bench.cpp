#include "bench/game/game.h"
#include "bench/game/game_benchmarks.h"

#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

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

/// Gives the player's game twenty started missions, five of them with a time limit, and five more announced,
/// as the launch would have restored them.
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

/// The game's step at 2,500 objects with twenty missions running, against one screen of blended pixels: it
/// should stay within 1.5 screens, as without missions.
void GameFrameWithMissions(benchmark::State& state) {
    const auto zoom = static_cast<Zoom>(state.range(0));
    Game game(kObjectsCompared);
    game.ZoomToEnd(zoom == kNearest ? kZoomNotches : -kZoomNotches);
    StartFixtureMissions();
    std::vector<double> steps;
    std::vector<double> screens;
    for (auto _ : state) {
        const auto [step, whole] = game.TimedFrame();
        steps.push_back(step);
        screens.push_back(game.Screen());
        state.SetIterationTime(whole);
    }
    const double screen = Median(screens);
    state.counters["missions_started"] =
        static_cast<double>(MissionManager::Current().missionStarted().size());
    state.counters["step_ms"] = Median(steps) * 1000.0;
    state.counters["step_vs_screen"] = Median(steps) / screen;
}

} // namespace

void RegisterMissionsBenchmarks() {
    BENCHMARK(GameFrameWithMissions)
        ->ArgName("far")
        ->Arg(kNearest)
        ->Arg(kFarthest)
        ->Iterations(kFrames)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace brumvale::bench
