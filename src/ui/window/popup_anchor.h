#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "field/fwd.h"

#include <functional>
#include <optional>

namespace brumvale {

/// Keeps a pop-up window standing on something, its tail pointing there. The window's own rectangle follows
/// the target anywhere, so that the camera can be panned to fit it; what is drawn stays on the screen.
class PopupAnchor : public engine::Component {
public:
    /// The top of the object, as it stands now.
    void PointAt(const GameFieldObject& object);
    void PointAtWorld(engine::Vec2 worldPoint);

    void OnEnable() override { Follow(); }
    void OnLateFrame() override { Follow(); }

private:
    void Follow();
    void KeepOnScreen();

    /// In screen pixels; none when there is no target, or it has gone.
    std::function<std::optional<engine::Vec2>()> _target;
};

} // namespace brumvale
