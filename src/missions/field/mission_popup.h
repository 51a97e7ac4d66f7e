#pragma once

#include "engine/core/delegate.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "missions/fwd.h"

namespace brumvale {

/// The marker over a building that carries a field mission. It takes taps itself.
class MissionPopup : public engine::Component {
public:
    void Initialize(const MissionPtr& mission, engine::Callback onTap, engine::SpritePtr icon);
    /// Shows whether the mission's requirements are fulfilled.
    void UpdateState();
};

} // namespace brumvale
