#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

#include <cstdint>

namespace brumvale {

namespace engine {
class Animator;
}

class RollingNumber;

/// The level on its star, and a bar of the way to the next. A click shows for a few seconds how much
/// experience that one takes.
class ExperienceCounter : public engine::Component {
public:
    enum class ExperienceStates { STATE_NONE, STATE_START, STATE_WAIT, STATE_STOP };

    static kit::Element Create();

    void SetLevel(int level);
    /// While the pop-up runs only the thresholds change.
    void UpdateExperience(int value, bool updateMinAndMax);
    /// Ends the pop-up and shows these at once.
    void Reset(int level, int value);
    void OnExperienceClick();
    /// Ends the pop-up at once.
    void Clear();

    ExperienceStates ExperienceState() const { return _state; }
    /// How much of the bar is filled, in 0..1.
    float Share() const;

private:
    void BuildFill(const kit::Element& bar);
    void BuildAnimations();
    void FindSpan(int value);
    engine::Task RunPopup();
    engine::Task EndPopup();
    void Restore();
    void Draw(std::int64_t value);
    void SetShare(float share);

    engine::Handle<engine::Label> _levelText;
    engine::Handle<engine::Label> _experienceText;
    engine::Handle<engine::Image> _center;
    engine::Handle<engine::Widget> _right;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<RollingNumber> _number;
    ExperienceStates _state = ExperienceStates::STATE_NONE;
    /// The last that it was told.
    int _experience = 0;
    int _experienceMin = 0;
    int _experienceMax = 0;
    /// Whether `_experienceMax` is the next level's threshold rather than the experience beyond the last one.
    bool _hasGoal = false;
};

} // namespace brumvale
