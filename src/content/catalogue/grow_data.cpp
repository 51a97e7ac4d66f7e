/*
 * Reads the growth times, stage pictures and harvest bonus of a plant, and picks the picture for a
 * given growth. The threshold tables decide both how many pictures are read and which one is
 * shown, so an index into a table is also the index into `states`.
 */
#include "content/catalogue/grow_data.h"

#include "content/catalogue/xml_attributes.h"
#include "content/globals/game_constants.h"

#include <algorithm>

namespace brumvale {
namespace {

// The growth from which each stage is shown. A tree that bears again skips the seedling.
constexpr double kCropStages[] = {0, 0.5, 1};
constexpr double kTreeStages[] = {0, 0.25, 0.5, 0.75, 1};
constexpr double kRegrowingTreeStages[] = {0, 0, 0.3, 0.6, 1};

constexpr std::string_view kStageAttributes[] = {"url_1", "url_2", "url_3", "url_4", "url_5"};

/// Empty for a type that does not grow by stages.
std::span<const double> StagesOf(int plantType, bool regrowing) {
    switch (plantType) {
    case GameConstants::TYPE_PLANT_FIELD:
        return kCropStages;
    case GameConstants::TYPE_PLANT_TREE:
        return regrowing ? kRegrowingTreeStages : kTreeStages;
    default:
        return {};
    }
}

} // namespace

LibraryItemGrowData& LibraryItemGrowData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    plantType = attributes.Int("type");
    growTime = attributes.Double("growTime");
    witherTime = attributes.Double("witherTime");

    // Both tree tables have five entries, so passing false gives the right count for either. A
    // type without stages still gets one picture, from `url_1`.
    const size_t stageCount = std::max<size_t>(1, StagesOf(plantType, false).size());
    states.reserve(stageCount + 1);
    for (const std::string_view name : std::span(kStageAttributes).first(stageCount)) {
        const char* url = attributes.Find(name);
        if (!url) {
            // Stopping at the first gap keeps later pictures from sliding into an earlier stage's
            // index.
            break;
        }
        states.push_back({url});
    }
    if (const char* url = attributes.Find("url_withered")) {
        states.push_back({url});
    }

    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        if (name == "bonus") {
            bonus = PriceVO::parsePriceNode(child);
        }
    });
    return *this;
}

const LibraryItemGrowDataRow* LibraryItemGrowData::getRowByPercent(double growth, bool regrowing) const {
    const std::span<const double> stages = StagesOf(plantType, regrowing);
    // The thresholds ascend, so the number reached, less one, is the index. At growth 0.4 a new
    // tree has passed 0 and 0.25 and shows `states[1]`; a regrowing one has passed 0, 0 and 0.3
    // and shows `states[2]`. A type without stages reaches none and gives null.
    const auto reached = std::ranges::count_if(stages, [=](double from) { return growth >= from; });
    return reached > 0 && states.size() >= stages.size() ? &states[reached - 1] : nullptr;
}

} // namespace brumvale
