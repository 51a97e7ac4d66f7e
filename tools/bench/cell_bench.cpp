#include "field/geometry/cell.h"
#include "timing.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <unordered_set>

namespace brumvale {
namespace {

constexpr int kFewestCells = 16;
constexpr int kMostCells = 10'000;
/// Each set a little larger than the one before, so that the tables pass through every size they grow to.
constexpr double kGrowth = 1.07;
constexpr int kLookupRounds = 20;

enum class Shape { SquarePlot, Footprints, RoadLine, RoadTown };

/// So many cells of the shapes that the game keeps in sets and maps: a square of cells, the corners of 2x2
/// objects side by side, a straight road, and the roads of a town with a house on every fourth block.
std::vector<Cell> CellsOf(Shape shape, int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<Cell> cells;
    for (int i = 0; i < count; ++i) {
        const Cell block{i % side, i / side};
        switch (shape) {
        case Shape::SquarePlot:
            cells.push_back(block + Cell{30, 30});
            break;
        case Shape::Footprints:
            cells.push_back(block * 2 + Cell{30, 30});
            break;
        case Shape::RoadLine:
            cells.push_back({2 * i + 10, 60});
            break;
        case Shape::RoadTown:
            if (block.x < 2 || block.x % 2 == 0 || block.y % 2 == 0) {
                cells.push_back(block * 2 + Cell{20, 0});
            }
            break;
        }
    }
    return cells;
}

/// The cells that a lookup of each cell of the set passes in its bucket, on average.
double CellsPassed(const std::unordered_set<Cell>& set) {
    double passed = 0;
    for (size_t bucket = 0; bucket < set.bucket_count(); ++bucket) {
        const auto length = static_cast<double>(set.bucket_size(bucket));
        passed += length * (length + 1) / 2;
    }
    return passed / static_cast<double>(set.size());
}

/// Lookups in sets of cells of one shape at every size from a few cells to a large farm's. A lookup should
/// pass about one cell at any size: a worst figure well above that is a hash that crowds the shape together.
void CellSetLookups(benchmark::State& state) {
    const auto shape = static_cast<Shape>(state.range(0));
    std::vector<std::unordered_set<Cell>> sets;
    for (int count = kFewestCells; count <= kMostCells; count = static_cast<int>(count * kGrowth) + 1) {
        const std::vector<Cell> cells = CellsOf(shape, count);
        sets.emplace_back(cells.begin(), cells.end());
    }
    double worst = 0;
    double mean = 0;
    double lookups = 0;
    double seconds = 0;
    for (const auto& set : sets) {
        worst = std::max(worst, CellsPassed(set));
        mean += CellsPassed(set) / static_cast<double>(sets.size());
        lookups += static_cast<double>(set.size() * kLookupRounds);
    }
    for ([[maybe_unused]] auto round : state) {
        size_t found = 0;
        const double roundSeconds = SecondsOf([&] {
            for (const auto& set : sets) {
                for (int lookup = 0; lookup < kLookupRounds; ++lookup) {
                    for (const Cell cell : set) {
                        found += set.count(cell + Cell{lookup % 2, 0});
                    }
                }
            }
        });
        benchmark::DoNotOptimize(found);
        state.SetIterationTime(roundSeconds);
        seconds += roundSeconds;
    }
    state.counters["ns_a_lookup"] = seconds * 1e9 / (lookups * static_cast<double>(state.iterations()));
    state.counters["cells_passed_worst"] = worst;
    state.counters["cells_passed_mean"] = mean;
}

BENCHMARK(CellSetLookups)->ArgName("shape")->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace brumvale
