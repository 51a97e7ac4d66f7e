/*
 * Builds the waterline as smooth curves and tells land from sea by them. Spline turns control
 * points into a line whose points each know the way to the sea; CoastLine makes one afresh for a
 * row, while the harbour and island lines are built at first use and kept. SegmentsIn deals these
 * lines out by sector. CrossingsAt cuts them with a row, and IsSea and IsOpenWater decide by
 * counting the cuts.
 */
#include "fieldview/ground/shoreline.h"

#include "content/globals/vantrel_globals.h"
#include "field/geometry/iso_math.h"
#include "fieldview/ground/sector_map.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brumvale::Shoreline {
namespace {

using engine::Vec2;
using Line = std::vector<Point>;

constexpr float kSectorSize = IsoMath::SectorSize;
constexpr float kCoastWaterline = 54.0f;
// Negative, so Offshore moves inland: a coast at x 54 changes from land to sea at 53.3.
constexpr float kMidBeach = -0.7f;
constexpr float kOpenWaterClearance = 2.4f;

/// How far each kind of coast bulges out to sea, at a quarter, a half and three quarters of its sector.
constexpr std::array<std::array<float, 3>, SectorMap::kCoastKinds> kCoastBulges{{{0.5f, 1.0f, 0.4f},
                                                                                 {0.45f, 0.2f, -0.15f},
                                                                                 {-0.2f, 0.15f, 0.5f},
                                                                                 {0.2f, 0.55f, 0.3f},
                                                                                 {0.3f, -0.25f, 0.25f}}};

/// A smooth line, with the sea on the side of greater x where y rises. It begins near the second control
/// point and ends near the last but one; three controls in a straight, even row fix an end exactly.
Line Spline(const std::vector<Vec2>& controls, int repeats) {
    const int segments = repeats * kSegmentsPerRepeat;
    // A uniform cubic B-spline: each span blends four neighbouring controls, so at least four are
    // needed.
    const int spans = static_cast<int>(controls.size()) - 3;
    Line line;
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i * spans) / static_cast<float>(segments);
        // At the last point `along` equals `spans`; the clamp keeps it in the last span, with t =
        // 1, instead of reading past the controls.
        const int span = std::min(static_cast<int>(along), spans - 1);
        const float t = along - static_cast<float>(span);
        const float s = 1.0f - t;
        const Vec2* p = &controls[span];
        const Vec2 at = (s * s * s * p[0] + (3 * t * t * t - 6 * t * t + 4) * p[1] +
                         (3 * s * s * s - 6 * s * s + 4) * p[2] + t * t * t * p[3]) /
                        6.0f;
        // Twice the curve's derivative; the factor drops out when the normal is brought to length
        // 1.
        const Vec2 heading =
            -s * s * p[0] + (3 * t * t - 4 * t) * p[1] - (3 * s * s - 4 * s) * p[2] + t * t * p[3];
        line.push_back({at, engine::Normalized({heading.y, -heading.x})});
    }
    return line;
}

// Three zero offsets at either end pin the line to x 54 at both borders of the sector, so
// neighbouring rows join whatever their kinds. The controls start one step before the sector; nine
// of them make six spans, which fill its side exactly.
Line CoastLine(int row) {
    const auto& bulges = kCoastBulges[SectorMap::CoastKindOf(row)];
    const std::array offsets{0.0f, 0.0f, 0.0f, bulges[0], bulges[1], bulges[2], 0.0f, 0.0f, 0.0f};
    const float step = kSectorSize / static_cast<float>(offsets.size() - 3);
    std::vector<Vec2> controls;
    for (const float offset : offsets) {
        const float y =
            static_cast<float>(row) * kSectorSize + (static_cast<float>(controls.size()) - 1.0f) * step;
        controls.emplace_back(kCoastWaterline + offset, y);
    }
    return Spline(controls, 1);
}

/// Follows the edge of the field's "water" area.
const Line& HarborLine() {
    static const Line line =
        Spline({{54, -17.5f},    {54, -16},      {54, -14.5f},  {52.9f, -12.7f}, {50.4f, -11.7f},
                {47.6f, -10.2f}, {44.9f, -8.6f}, {43, -6},      {42.9f, -2.8f},  {43.1f, 0.4f},
                {42.8f, 3.6f},   {43.1f, 6.6f},  {44.8f, 9.6f}, {46.7f, 12.6f},  {48.8f, 15.6f},
                {51.1f, 18.2f},  {53.1f, 20.4f}, {54, 22.4f},   {54, 24},        {54, 25.6f}},
               7);
    return line;
}

/// Encloses the field's island areas.
const Line& IslandLine() {
    static const Line line = [] {
        // It begins on the far side, where no surf would be cut in two.
        std::vector<Vec2> ring{{67.8f, 21.2f}, {71.6f, 20.6f}, {75.4f, 22},    {79, 19.4f}, {82.4f, 22},
                               {85.8f, 21.8f}, {88, 23.8f},    {87.9f, 27},    {87.9f, 31}, {87.9f, 35},
                               {88, 38.9f},    {85, 40.2f},    {81.5f, 38.7f}, {78, 40},    {74.5f, 39.9f},
                               {71, 40},       {68.6f, 37},    {68.2f, 33},    {67.8f, 29}, {66.8f, 25}};
        // Repeating the first three controls closes the ring. They are copied out first, because a
        // vector must not insert a range of its own elements.
        const std::vector<Vec2> lead(ring.begin(), ring.begin() + 3);
        ring.insert(ring.end(), lead.begin(), lead.end());
        return Spline(ring, 9);
    }();
    return line;
}

bool IsHarborRow(int row) {
    return SectorMap::kHarbor.Contains({SectorMap::kCoastX, row});
}

void AddSegments(const Line& line, Cell sector, std::vector<Segment>& segments) {
    for (int i = 0; i + 1 < std::ssize(line); ++i) {
        if (IsoMath::Floor((line[i].at + line[i + 1].at) * 0.5f / kSectorSize) == sector) {
            segments.push_back({line[i], line[i + 1], i % kSegmentsPerRepeat});
        }
    }
}

void AddCrossings(const Line& line, float y, std::vector<float>& crossings) {
    Vec2 from = line.front().Offshore(kMidBeach);
    for (const Point& point : line) {
        const Vec2 to = point.Offshore(kMidBeach);
        // A point exactly at `y` counts as below it, so a line passing through gives one crossing,
        // and one that only touches gives none or two. Level segments never pass, which keeps
        // InverseLerp from dividing by zero.
        if ((from.y <= y) != (to.y <= y)) {
            crossings.push_back(engine::Lerp(from.x, to.x, engine::InverseLerp(from.y, to.y, y)));
        }
        from = to;
    }
}

// Each crossing flips land and sea. With crossings at 53.3, 68 and 88, x 60 has one to its left
// and is sea; 75 has two and is land.
bool IsSea(Vec2 point) {
    return std::ranges::count_if(CrossingsAt(point.y), [&](float x) { return x < point.x; }) % 2 == 1;
}

} // namespace

std::vector<Segment> SegmentsIn(Cell sector) {
    std::vector<Segment> segments;
    if (SectorMap::kHarbor.Contains(sector)) {
        AddSegments(HarborLine(), sector, segments);
    } else if (sector.x == SectorMap::kCoastX) {
        AddSegments(CoastLine(sector.y), sector, segments);
    } else if (VantrelGlobals::ISLAND_ENABLED && SectorMap::kIsland.Contains(sector)) {
        AddSegments(IslandLine(), sector, segments);
    }
    return segments;
}

std::vector<float> CrossingsAt(float y) {
    const auto row = static_cast<int>(std::floor(y / kSectorSize));
    std::vector<float> crossings;
    if (IsHarborRow(row)) {
        AddCrossings(HarborLine(), y, crossings);
    }
    // Rows without a harbour crossing take the straight coast, so there is always at least one
    // crossing to count.
    if (crossings.empty()) {
        crossings.push_back(kCoastWaterline + kMidBeach);
    }
    if (VantrelGlobals::ISLAND_ENABLED && SectorMap::kIsland.Contains({SectorMap::kIsland.corner.x, row})) {
        AddCrossings(IslandLine(), y, crossings);
    }
    // The island's crossings come in the order of its ring, not by x.
    std::ranges::sort(crossings);
    return crossings;
}

bool IsOpenWater(Vec2 point) {
    // The four points around must all be sea. Beside the straight coast that means x above 55.7,
    // as 55.7 - 2.4 = 53.3.
    constexpr float kReach = kOpenWaterClearance;
    return IsSea(point + Vec2(kReach, 0.0f)) && IsSea(point - Vec2(kReach, 0.0f)) &&
           IsSea(point + Vec2(0.0f, kReach)) && IsSea(point - Vec2(0.0f, kReach));
}

} // namespace brumvale::Shoreline
