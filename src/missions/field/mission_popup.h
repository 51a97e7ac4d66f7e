#pragma once

#include "engine/core/delegate.h"
#include "engine/input/pointer.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "missions/fwd.h"

#include <memory>

namespace brumvale {

/// The marker over a building that carries a field mission: a bubble like the field's state bubbles, with the
/// mission's picture while it runs and a tick once its requirements are fulfilled. Its node stands where the
/// tip of the bubble's tail points. A tap calls back whoever placed it, who knows the mission. It takes taps
/// itself.
class MissionPopup : public engine::Component, public engine::PointerHandler {
public:
    /// The longer side of a picture in the bubble's disc.
    static constexpr float kIconSide = 34.0f;
    /// From the tip of the bubble's tail to the middle of its disc.
    static constexpr engine::Vec3 kDiscCentre{0.0f, 35.0f, 0.0f};

    void Build();
    /// Without a picture the one shown before stays.
    void Initialize(const MissionPtr& mission, engine::Callback onTap, engine::SpritePtr icon);
    /// Shows whether the mission's requirements are fulfilled.
    void UpdateState();

    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Click; }
    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    engine::Handle<engine::SpriteView> _missionIcon;
    engine::Handle<engine::Node> _completeIcon;
    std::weak_ptr<Mission> _mission;
    engine::Callback _callback;
};

} // namespace brumvale
