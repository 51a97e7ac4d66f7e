#pragma once

#include "engine/core/delegate.h"
#include "engine/input/pointer.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "missions/fwd.h"

#include <memory>

namespace brumvale {

/// The marker over a building that carries a field mission: the mission's picture while it runs, a tick once
/// its requirements are fulfilled. A tap calls back whoever placed it, who knows the mission. It takes taps
/// itself.
class MissionPopup : public engine::Component, public engine::PointerHandler {
public:
    /// Pictures wider than this are scaled down to it.
    static constexpr float kMostIconWidth = 64.0f;
    static constexpr float kIconScale = 1.1f;
    static constexpr engine::Vec3 kScaledIconPosition{0.3f, 7.0f, 0.0f};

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
