#pragma once

#include "content/fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

class Mission;

/// What the player tells their friends about an achievement, in whichever network.
struct SharePost {
    static SharePost OfLevelUp(int level);
    /// There is none of a mission without a title or an id, nor of a vehicle without a title.
    static std::optional<SharePost> OfMission(const Mission& mission);
    /// Each network has its own pictures of the vehicles.
    static std::optional<SharePost> OfVehicle(const LibraryItem& vehicle, std::string_view networkCode);

    std::string title;
    std::string text;
    std::string pictureUrl;
};

} // namespace brumvale
