#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>

namespace brumvale {

namespace engine {
class Animator;
}

/// Slides its node onto the screen and off it again. From the moment it is hidden the pointer passes through;
/// the node is deactivated once it has left.
class SlidingPanel : public engine::Component {
public:
    static constexpr float kHideSeconds = 0.16f;

    /// `away` leads off the screen. With a path, only that descendant moves.
    explicit SlidingPanel(engine::Vec2 away, std::string path = {}) : _away(away), _path(std::move(path)) {}

    /// Showing what is shown already changes nothing. Out of sight it does not slide.
    void SetShown(bool shown);
    /// Slides away but stays active, for a drag that began in it.
    void Retract();

    void OnCreate() override;
    void OnStart() override { _seen = true; }
    void OnDisable() override { DeactivateIfHidden(); }

private:
    enum class Phase { Shown, Retracted, Hidden };

    void Enter(Phase phase);
    void DeactivateIfHidden();

    engine::Vec2 _away;
    std::string _path;
    Phase _phase = Phase::Shown;
    /// It has been on the screen for a frame.
    bool _seen = false;
    engine::Handle<engine::Animator> _animator;
};

} // namespace brumvale
