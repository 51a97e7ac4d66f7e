#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "fieldview/life/unit_direction.h"

#include <string>

namespace brumvale {

/// What an animal is doing, with the trigger of its animation.
struct UnitState {
    static const UnitState Idle, Walk, Run, Attack, Jump, Tilt, Work;
    static const std::array<UnitState, 7> All;

    bool operator==(const UnitState&) const = default;

    std::string_view name;
    int value;
    std::string_view animation;
};

inline constexpr UnitState UnitState::Idle{"idle", 0, "Idle"};
inline constexpr UnitState UnitState::Walk{"walk", 1, "Walk"};
inline constexpr UnitState UnitState::Run{"run", 2, "Run"};
inline constexpr UnitState UnitState::Attack{"attack", 3, "Attack"};
inline constexpr UnitState UnitState::Jump{"jump", 4, "Jump"};
inline constexpr UnitState UnitState::Tilt{"tilt", 5, "Tilt"};
inline constexpr UnitState UnitState::Work{"work", 6, "Work"};
inline constexpr std::array<UnitState, 7> UnitState::All{Idle, Walk, Run, Attack, Jump, Tilt, Work};

/// The body of an animal: it turns smoothly and plays the animation of its state. The angle is only a number;
/// what is seen is the picture that was drawn for the nearest heading.
class UnitTemplate : public engine::Component {
public:
    /// The animations made from the pictures "animals/<kind>/..."; none when there are no such pictures.
    static engine::AnimatorController LoadAnimations(const std::string& kind, float jumpSeconds);
    /// A new body on a new child of `parent`.
    static UnitTemplate& Create(const std::string& kind, engine::AnimatorController animations,
                                engine::Node& parent);

    const UnitState& state() const { return _state; }
    void setState(const UnitState& state);
    const UnitDirection& direction() const { return _direction; }
    /// Turns over the next frames, or at once while it cannot be seen.
    void setDirection(const UnitDirection& direction);
    bool IsRotating() const { return _rotating; }
    float currentAngle() const { return _currentAngle; }
    /// The UnitDirection value that is nearest to the current angle.
    int heading() const;
    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    void StartAnimation(std::string_view name);

    void OnEnable() override { StartAnimation(_state.animation); }
    void OnDisable() override;

private:
    engine::Task OnRotating();

    UnitState _state = UnitState::Idle;
    UnitDirection _direction = UnitDirection::NN;
    engine::Handle<engine::Animator> _animator;
    float _targetAngle = 0.0f;
    float _currentAngle = 0.0f;
    bool _rotating = false;
    bool _visible = true;
};

} // namespace brumvale
