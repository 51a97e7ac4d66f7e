#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"

namespace brumvale {

/// Darkens the screen except for a round hole that closes in on a target and follows it. It takes no input.
/// Activate its node before showing it; it deactivates itself once it has faded.
class RoundVingetteController : public engine::Component {
public:
    static constexpr float showAnimationFrames = 60.0f;

    /// Leaves it inactive.
    void Build();

    /// The target is a widget or a node of the field. `speed` is by how many screen heights the hole shrinks.
    void Show(engine::Node& target, float speed, bool moveCamera);
    /// On a point of the world.
    void Show(engine::Vec3 position);
    void Hide();

    engine::Node* Target() const { return _target.get(); }
    void SetTargetPosition(engine::Vec3 position);
    static engine::Rect RectTransformToScreenSpace(engine::Widget& rectangle);

    void OnFrame() override;

private:
    enum class Action { None, Showing, Hiding };

    void Begin(Action action, float frames);
    void FollowTarget();
    void SetDarkness(float alpha);
    void Close();

    engine::Handle<engine::Node> _target;
    engine::Handle<engine::Widget> _uiTarget;
    engine::Handle<engine::Node> _tempObject;
    engine::MaterialPtr _vingetteMaterial;
    Action _action = Action::None;
    float _showAnimationFramesCounter = 0.0f;
    float _speed = 1.0f;
};

} // namespace brumvale
