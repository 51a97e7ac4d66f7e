#include "../../tests/support/plain_depth_sort.h"
#include "content/catalogue/library.h"
#include "content/reset.h"
#include "engine/scene/scene.h"
#include "field/game_field.h"
#include "field/geometry/iso_math.h"
#include "field/grow_manager.h"
#include "field/object/game_field_object.h"
#include "fieldview/depth/corner_index.h"
#include "foundation/display/display_tree.h"
#include "foundation/util/string_utils.h"
#include "timing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

namespace brumvale {
namespace {

constexpr std::string_view kCatalogue = R"(<library>
<item id="opened_territory" url="land.png" title="Land"><field sizeX="8" sizeY="8" sizeZ="0" layer="legal"/></item>
<item id="wheat" url="3.png" title="Wheat"><field sizeX="2" sizeY="2" sizeZ="1"/>
  <growData type="1" growTime="100" url_1="1.png" url_2="2.png" url_3="3.png"/></item>
<item id="road_2x2" url="road.png" title="Road"><field sizeX="2" sizeY="2" sizeZ="0"/><road url1="road.png"/></item>
<item id="house" url="house.png" title="House"><field sizeX="2" sizeY="2" sizeZ="3"/>
  <building type="1" buildingTime="10" withoutRoad="1"/></item>
<item id="tree" url="tree.png" title="Tree"><field sizeX="1" sizeY="1" sizeZ="3"/></item>
</library>)";

constexpr int kSmallFarm = 500;
constexpr int kPlacementsTested = 20'000;
constexpr int kCellsToAnObject = 9;

/// The saved lines of a square farm with a crop, a road, a house or a tree on each 2x2 block, in no order.
std::vector<std::string> SavedFarm(int count, int side) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const char* const kinds[] = {"wheat|{}|{}|10|0", "road_2x2|{}|{}", "house|{}|{}|3|0", "tree|{}|{}"};
        const Cell cell = Cell{i % (side / 2), i / (side / 2)} * 2;
        lines.push_back(fmt::format(fmt::runtime(kinds[i % std::size(kinds)]), cell.x, cell.y));
    }
    CellRect{{}, {side, side}}.ForEach([&](Cell cell) {
        if (cell == IsoMath::Sector(cell)) {
            lines.push_back(fmt::format("opened_territory|{}|{}", cell.x, cell.y));
        }
    });
    std::shuffle(lines.begin(), lines.end(), std::mt19937(count));
    return lines;
}

struct FarmTimes {
    double loadEach = INFINITY;
    double placement = INFINITY;

    /// Loads a farm of that many objects in a scene of its own, and keeps the times if they are the best yet.
    void Measure(int count);
};

void FarmTimes::Measure(int count) {
    const engine::Scene scene;
    ResetContent();
    Library::instance().Load(kCatalogue);
    DisplayTree::InitializeFlashStage();
    const auto field = DisplayTree::stage()->addChild(std::make_shared<GameField>());
    const int side = 2 * static_cast<int>(std::ceil(std::sqrt(count)));
    const std::vector<std::string> lines = SavedFarm(count, side);

    const double load = SecondsOf([&] {
        std::uint32_t id = 0;
        for (const std::string& line : lines) {
            const std::vector<std::string> fields = StringUtils::Split(line, '|');
            const auto object = std::make_shared<GameFieldObject>(Library::instance().getItemById(fields[0]));
            field->parseAndAddObject(object, ++id, fields);
            if (object->growData()) {
                GrowManager::instance().registerGrowingObject(object);
            }
        }
        field->sort();
    });
    loadEach = std::min(loadEach, load / count);

    // As when it is dragged across the farm, row after row. The drag is timed the second time, so that on
    // either farm it finds in the cache what a drag finds: the farm that it crosses, not what loading left.
    const auto house = std::make_shared<GameFieldObject>(Library::instance().getItemById("house"));
    const auto drag = [&] {
        for (int i = 0; i < kPlacementsTested; ++i) {
            house->setCell({i % side, i / side % side});
            benchmark::DoNotOptimize(field->canPlaceObject(house, false));
        }
    };
    drag();
    placement = std::min(placement, SecondsOf(drag) / kPlacementsTested);
}

/// Loading should cost about the same for each object on any farm, and so should testing one placement: both
/// ratios to the farm of 500 should stay near 1.
void LoadFarm(benchmark::State& state) {
    FarmTimes small;
    FarmTimes large;
    for ([[maybe_unused]] auto round : state) {
        small.Measure(kSmallFarm);
        large.Measure(static_cast<int>(state.range(0)));
        state.SetIterationTime(large.loadEach * static_cast<double>(state.range(0)));
    }
    state.counters["load_each_vs_500"] = large.loadEach / small.loadEach;
    state.counters["placement_vs_500"] = large.placement / small.placement;
}

/// The heap that a CornerIndex of the records takes; the sort holds two at most, and little else.
double IndexBytes(const std::vector<IsoObjectComparable>& records) {
    const auto used = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    std::vector<CornerIndex::Corner> corners;
    for (const IsoObjectComparable& record : records) {
        corners.push_back({record.coordX, record.coordY, static_cast<int>(corners.size())});
    }
    const std::size_t before = used();
    const CornerIndex index(corners, static_cast<int>(corners.size()));
    return static_cast<double>(used() - before);
}

/// At 2,500 objects the sort should be at least 10 times as fast as comparing all pairs, and its memory for
/// each object should not grow with the farm.
void DepthSort(benchmark::State& state) {
    const auto records = RandomFootprints(static_cast<int>(state.range(0)), kCellsToAnObject, 1);
    double fastest = INFINITY;
    double fastestPlain = INFINITY;
    for ([[maybe_unused]] auto round : state) {
        fastest = std::min(fastest, SecondsOf([&] { benchmark::DoNotOptimize(BackToFront(records)); }));
        fastestPlain =
            std::min(fastestPlain, SecondsOf([&] { benchmark::DoNotOptimize(PlainDepthSort(records)); }));
        state.SetIterationTime(fastest);
    }
    state.counters["times_faster_than_all_pairs"] = fastestPlain / fastest;
    state.counters["index_bytes_each"] = IndexBytes(records) / static_cast<double>(records.size());
}

BENCHMARK(LoadFarm)->Arg(2500)->Arg(10'000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DepthSort)->Arg(625)->Arg(2500)->Arg(5000)->Iterations(5)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace brumvale
