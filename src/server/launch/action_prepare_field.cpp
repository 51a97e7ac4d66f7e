/*
 * Prepares the field before saved objects are put on it: it registers tags for cells and shores,
 * then asks for land at each special territory's corner. The areas are fixed tables of rectangles,
 * turned into point, line and mask checkers on the field's tag rules. The city park and the island
 * depend on global switches, which must be set before this step starts. All the work is done
 * within Start, which finishes the step itself.
 */
#include "server/launch/action_prepare_field.h"

#include "content/globals/vantrel_globals.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/layout/special_territories.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"

namespace brumvale {
namespace {

/// Two opposite cells that both belong to it.
struct Area {
    int x1;
    int y1;
    int x2;
    int y2;
};

constexpr Cell kBigBeach{40, 6};
// Each line runs along a single column, so x1 equals x2 in every entry.
constexpr std::pair<const char*, Area> kShoreLines[] = {
    {TagCheckers::TAG_COAST_A, {52, 24, 52, 50}},   {TagCheckers::TAG_COAST_B, {41, -7, 41, 5}},
    {TagCheckers::TAG_COAST_C, {52, -50, 52, -17}}, {TagCheckers::TAG_PORT_A, {50, 24, 50, 50}},
    {TagCheckers::TAG_PORT_B, {40, -8, 40, 1}},     {TagCheckers::TAG_PORT_C, {50, -50, 50, -22}}};

constexpr Area kCityPark[] = {{-40, 48, -25, 63}};
constexpr Area kUniversity[] = {{-40, -48, -25, -41}};
// Corners are included, so {43, -7, 44, 6} is 2 columns by 14 rows, 28 cells.
constexpr Area kHarbourWater[] = {{43, -7, 44, 6},   {45, -8, 46, 9},   {47, -9, 48, 12}, {49, -11, 50, 15},
                                  {51, -12, 52, 17}, {53, -13, 53, 20}, {54, -16, 55, 23}};
constexpr Area kHarbourCoast[] = {
    {41, 0, 41, 5},     {42, -8, 42, 7},    {43, -9, 44, -8},   {45, -10, 46, -9},  {47, -11, 48, -10},
    {49, -13, 50, -12}, {51, -14, 52, -13}, {53, -16, 53, -14}, {46, -11, 46, -11}, {48, -12, 48, -12},
    {52, -16, 52, -15}, {43, 7, 44, 8},     {44, 9, 44, 10},    {45, 10, 46, 12},   {46, 13, 48, 13},
    {47, 14, 48, 15},   {48, 16, 48, 16},   {49, 16, 50, 17},   {50, 18, 50, 18},   {51, 18, 52, 20},
    {52, 21, 53, 23}};
// The rectangles may overlap: cell (71, 33) lies both in {71, 33, 71, 38} and in {70, 32, 72, 34}.
// Their union is what counts, so a changed outline may need edits in more than one entry.
constexpr Area kLockedIsland[] = {{73, 25, 82, 37}, {73, 38, 78, 38}, {83, 25, 86, 37}, {87, 24, 87, 37},
                                  {72, 39, 79, 39}, {83, 39, 87, 39}, {79, 38, 83, 38}, {86, 38, 87, 38},
                                  {84, 38, 85, 38}, {72, 24, 86, 24}, {72, 25, 72, 38}, {71, 22, 71, 31},
                                  {71, 33, 71, 38}, {70, 22, 70, 30}, {70, 33, 70, 37}, {69, 22, 69, 29},
                                  {69, 33, 69, 34}, {68, 22, 68, 25}, {72, 23, 76, 23}, {72, 22, 73, 22},
                                  {80, 23, 85, 23}, {70, 32, 72, 34}, {78, 21, 79, 24}};
// Fills the gap that the locked areas leave in row 39, between columns 79 and 83.
constexpr Area kIslandWater[] = {{80, 39, 82, 39}};

constexpr engine::Color kDebugGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr engine::Color kDebugBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kDebugYellow{1.0f, 1.0f, 0.0f, 1.0f};

void Extend(TagCheckerMask& mask, std::span<const Area> areas) {
    for (const Area& area : areas) {
        mask.addRectangleArea(area.x1, area.y1, area.x2, area.y2);
    }
}

TagCheckerMask& AddMask(TagCheckers& rules, const char* tag, std::span<const Area> areas) {
    const auto mask = std::make_shared<TagCheckerMask>(tag);
    Extend(*mask, areas);
    rules.addChecker(mask);
    // The local pointer ends with this call, so the reference is good only as long as the rules
    // keep the mask. The caller relies on that when it sets colours and adds the island's areas.
    return *mask;
}

} // namespace

void ActionPrepareField::Start() {
    addTags();
    for (const Cell corner : GetSpecialTerritoriesCoordinates()) {
        addFieldObject(FieldItems::kLand, corner, Place::IfFree);
    }
    finishAction();
}

void ActionPrepareField::addTags() {
    TagCheckers& rules = _field.taggedSectors();
    rules.addChecker(std::make_shared<TagCheckerPoint>(TagCheckers::TAG_BIG_BEACH, kBigBeach.x, kBigBeach.y));
    for (const auto& [tag, line] : kShoreLines) {
        rules.addChecker(std::make_shared<TagCheckerLine>(tag, line.x1, line.y1, line.x2, line.y2));
    }

    // With the park switched off the span is empty, but both masks that use it are still
    // registered. The blocked mask has to exist in any case, since the island may be added to it
    // below. With the park on, its cells are both blocked and tagged as park.
    const auto park = VantrelGlobals::CITY_PARK_ENABLED ? std::span(kCityPark) : std::span<const Area>();
    TagCheckerMask& blocked = AddMask(rules, TagCheckers::TAG_BLOCKED, park);
    TagCheckerMask& water = AddMask(rules, TagCheckers::TAG_WATER, kHarbourWater);
    TagCheckerMask& coast = AddMask(rules, TagCheckers::TAG_COAST, kHarbourCoast);
    AddMask(rules, TagCheckers::TAG_UNIVERSITY, kUniversity);
    AddMask(rules, TagCheckers::TAG_CITYPARK, park);
    blocked.DebugColor = kDebugGrey;
    water.DebugColor = kDebugBlue;
    coast.DebugColor = kDebugYellow;

    // The ground's state and the tags change together: the island is set to locked, its land joins
    // the blocked cells, and its strip of water joins the harbour's mask.
    if (VantrelGlobals::ISLAND_ENABLED) {
        Game::Facade::GetGameGround()->SetIslandState(GameGround::IslandStateEnum::Locked);
        Extend(blocked, kLockedIsland);
        Extend(water, kIslandWater);
    }
    // Comes last, so that the areas shown include the cells added for the island and use the debug
    // colours set above.
    if (VantrelGlobals::SHOW_TAGGED_AREAS) {
        rules.showTaggedSectors(*_field.containerParticles());
    }
}

void ActionPrepareField::onActionFinish() {
    engine::LogInfo("PrepareField OK");
    MoveBarTo(LaunchProgress::kPreparedField);
}

} // namespace brumvale
