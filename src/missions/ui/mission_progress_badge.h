#pragma once

#include "engine/scene/component.h"
#include "missions/fwd.h"

#include <string_view>

namespace brumvale {

/// Slides out beside the missions button when a mission has advanced.
class MissionProgressBadge : public engine::Component {
public:
    void Show(std::string_view text, const MissionPtr& mission);
};

} // namespace brumvale
