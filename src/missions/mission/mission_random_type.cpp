/*
 * Sorts random missions into groups by the ending of their id.
 */
#include "missions/mission/mission_random_type.h"

#include "foundation/util/collections_utils.h"

#include <array>
#include <utility>

namespace brumvale {

MissionRandomType MissionParser::ParseRandomType(std::string_view missionId) {
    constexpr std::array<std::pair<std::string_view, MissionRandomType>, 4> kSuffixes{{
        {"_a", MissionRandomType::SuffixA},
        {"_b", MissionRandomType::SuffixB},
        {"_c", MissionRandomType::SuffixC},
        {"_d", MissionRandomType::SuffixD},
    }};
    // The match is case-sensitive and needs the whole suffix: "fair_b" gives SuffixB, while
    // "fair_B" and "fair_e" fall through to Normal.
    for (const auto& [suffix, type] : kSuffixes) {
        if (missionId.ends_with(suffix)) {
            return type;
        }
    }
    return MissionRandomType::Normal;
}

void RandomMissionsGroup::UnregisterMission(const MissionPtr& mission) {
    // A mission registered twice stays listed once after this.
    CollectionsUtils::RemoveFirst(_missions, mission);
}

} // namespace brumvale
