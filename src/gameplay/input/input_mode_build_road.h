#pragma once

#include "engine/scene/scene.h"
#include "gameplay/input/i_input_mode.h"

namespace brumvale {

/// Road drawing: hands the road builder each tap, and every cell that a drag passes over.
class InputModeBuildRoad final : public IInputMode, public engine::System {
public:
    static InputModeBuildRoad& Instance() { return engine::Scene::Get<InputModeBuildRoad>(); }

    void OnPointerClick(const Event& event) override;
    void OnBeginDrag(const Event& event) override;
    void OnDrag(const Event& event) override;

private:
    void StartAt(engine::Vec2 screenPoint);

    /// The iso point that the builder was last given.
    engine::Vec3 _lastPoint{0.0f};
};

} // namespace brumvale
