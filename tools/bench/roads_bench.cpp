#include "content/catalogue/library.h"
#include "content/reset.h"
#include "engine/scene/scene.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "timing.h"
#include "transport/transport_manager.h"

#include <benchmark/benchmark.h>

#include <random>

namespace brumvale {
namespace {

constexpr std::string_view kCatalogue = R"(<library>
<item id="road_2x2" url="road.png" title="Road"><field sizeX="2" sizeY="2" sizeZ="0"/><road url1="road.png"/></item>
<item id="house" url="house.png" title="House"><field sizeX="2" sizeY="2" sizeZ="3"/>
  <building type="1" buildingTime="10" withoutRoad="1"/></item>
</library>)";

constexpr int kSmallTown = 500;

/// A square town beside the main road, in no order: a house on every fourth block, and roads between.
GameFieldObjects Town(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    GameFieldObjects objects;
    for (int i = 0; i < count; ++i) {
        const Cell block{i % side, i / side};
        const bool house = block.x >= 2 && block.x % 2 == 1 && block.y % 2 == 1;
        objects.push_back(
            std::make_shared<GameFieldObject>(Library::instance().getItemById(house ? "house" : "road_2x2")));
        objects.back()->setCell(block * 2 + Cell{TransportManager::MAIN_ROAD_1_X, 0});
    }
    std::shuffle(objects.begin(), objects.end(), std::mt19937(count));
    return objects;
}

/// The time that the road graph and the buildings' connections take for each object of a load.
double SecondsForEach(int count) {
    const engine::Scene scene;
    ResetContent();
    Library::instance().Load(kCatalogue);
    const auto field = std::make_shared<GameField>();
    TransportManager transport("drives");
    transport.setGameField(field);
    double seconds = 0;
    for (const GameFieldObjectPtr& object : Town(count)) {
        field->addObject(object);
        seconds += SecondsOf([&] {
            object->isRoad() ? transport.addRoad(object, true) : field->checkBuildingForRoads(object);
        });
    }
    return seconds / count;
}

/// Connecting should cost about the same for each object in any town: the ratio should stay near 1.
void ConnectRoads(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double small = INFINITY;
    double large = INFINITY;
    for ([[maybe_unused]] auto round : state) {
        small = std::min(small, SecondsForEach(kSmallTown));
        large = std::min(large, SecondsForEach(count));
        state.SetIterationTime(large * count);
    }
    state.counters["connect_each_vs_500"] = large / small;
}

BENCHMARK(ConnectRoads)
    ->Arg(2500)
    ->Arg(10'000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale
