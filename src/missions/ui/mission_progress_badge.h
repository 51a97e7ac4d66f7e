#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "missions/fwd.h"

namespace brumvale::engine {
class Animator;
}

#include <memory>
#include <string_view>

namespace brumvale {

/// Slides out beside the missions button when a mission has advanced, and slides back a little later. A tap
/// on it opens the mission.
class MissionProgressBadge : public engine::Component {
public:
    void Build();
    void Show(std::string_view text, const MissionPtr& mission);
    void OnClick();

private:
    engine::Task HideLater();

    engine::Handle<engine::Label> _reqText;
    engine::Handle<engine::Animator> _animator;
    std::weak_ptr<Mission> _mission;
};

} // namespace brumvale
