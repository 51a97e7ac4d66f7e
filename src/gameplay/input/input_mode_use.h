#pragma once

#include "engine/scene/scene.h"
#include "gameplay/input/i_input_mode.h"

namespace brumvale {

/// Normal play: a drag pans the camera, a tap goes to the object or the ground under it, and a press may
/// become a hold.
class InputModeUse final : public IInputMode, public engine::System {
public:
    static InputModeUse& Instance() { return engine::Scene::Get<InputModeUse>(); }

    /// The help arrow keeps the camera on its target.
    static bool BlockedByTutorial();
    /// How far the camera must move for the field to follow the pointer.
    static engine::Vec3 GetWorldDelta(const Event& event);

    void Finished() override;
    void OnPointerDown(const Event& event) override;
    void OnPointerUp(const Event& event) override;
    void OnPointerClick(const Event& event) override;
    void OnBeginDrag(const Event& event) override;
    void OnDrag(const Event& event) override;
    void OnEndDrag(const Event& event) override;
};

} // namespace brumvale
