/*
 * Builds an animal's body and shows it in the right animation and heading. setState triggers a
 * clip, while setDirection sets a target angle that the OnRotating task approaches over several
 * frames. The flipbooks ask for heading() whenever they draw, so a turn changes the pictures
 * without a change of clip. Both paths meet in StartAnimation, which needs the animator that
 * Create attaches.
 */
#include "fieldview/life/unit_template.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "fieldview/daylight/materials_manager.h"
#include "fieldview/ground/ground_layer.h"
#include "fieldview/life/animated_sprites.h"
#include "foundation/core/game.h"

#include <fmt/format.h>

#include <cmath>

namespace brumvale {
namespace {

constexpr float kDegreesPerHeading = 360.0f / UnitDirection::kCount;
/// The grid is turned against the view by this share of a heading.
constexpr float kGridTurn = 0.33f;
// The share of the remaining angle that is turned per second, so a turn slows down towards its
// end.
constexpr float kTurnRate = 5.0f;
// In degrees. The slowing turn would take long to arrive exactly, so the rest is jumped.
constexpr float kTurnedWithin = 1.0f;

constexpr float kIdleSeconds = 3.0f;
constexpr float kStrideSeconds = 0.5f;

/// Shows the frames of the heading that the body has at the moment.
engine::Track TurningFlipbook(const std::string& kind, const char* clip, float seconds) {
    // Indexed by the direction's `value`, the same number that heading() returns.
    std::array<std::vector<engine::SpritePtr>, UnitDirection::kCount> headings;
    for (const UnitDirection& direction : UnitDirection::All) {
        headings[direction.value] = LoadFrames(fmt::format("animals/{}/{}_{}_", kind, clip, direction.name));
    }
    return {"", seconds, [headings, seconds](engine::Node& node, float time, float) {
                const auto* body = node.Get<UnitTemplate>();
                const auto& frames = headings[body ? body->heading() : 0];
                if (!frames.empty()) {
                    const auto frame =
                        static_cast<std::size_t>(time / seconds * static_cast<float>(frames.size()));
                    // The remainder wraps the end of the clip: with 8 frames, a time equal to
                    // `seconds` gives 8 and so frame 0. A heading without frames keeps the sprite
                    // shown before.
                    node.Get<engine::SpriteView>()->SetSprite(frames[frame % frames.size()]);
                }
            }};
}

} // namespace

engine::AnimatorController UnitTemplate::LoadAnimations(const std::string& kind, float jumpSeconds) {
    using engine::anim::State;
    // A kind without pictures gets an empty controller.
    if (LoadFrames("animals/" + kind + "/").empty()) {
        return {};
    }
    const engine::Track stride = TurningFlipbook(kind, "walk", kStrideSeconds);
    return {State("Idle", TurningFlipbook(kind, "idle", kIdleSeconds)).Loop().OffsetBy("offset").Initial(),
            State("Walk", stride).Loop().OffsetBy("offset"), State("Rotate", stride).Loop(),
            State("Jump", TurningFlipbook(kind, "jump", jumpSeconds)).Loop()};
}

UnitTemplate& UnitTemplate::Create(const std::string& kind, engine::AnimatorController animations,
                                   engine::Node& parent) {
    engine::Node& node = parent.AddChild(kind);
    auto& view = node.Add<engine::SpriteView>();
    PutOnLayer(view, GroundLayer::Standing);
    if (const auto materials = Game::Facade::GetMaterialsManager()) {
        view.SetMaterial(materials->GameFieldObjectMaterial());
    }
    auto& animator = node.Add<engine::Animator>(std::move(animations));
    auto& body = node.Add<UnitTemplate>();
    // Must be set before StartAnimation, which does nothing without an animator.
    body._animator = animator;
    body.StartAnimation(body._state.animation);
    return body;
}

void UnitTemplate::setState(const UnitState& state) {
    // Setting the same state again does not restart its clip.
    if (std::exchange(_state, state) != state) {
        StartAnimation(state.animation);
    }
}

void UnitTemplate::StartAnimation(std::string_view name) {
    if (_animator) {
        // Keeps the animals of one kind out of step.
        _animator->SetFloat("offset", engine::RandomValue());
        _animator->SetTrigger(std::string(name));
    }
}

void UnitTemplate::setDirection(const UnitDirection& direction) {
    _direction = direction;
    // Brought into -180 to 180 degrees: NN gives 0.33 * 45 = 14.85, and NW gives 329.85, which
    // becomes -30.15.
    _targetAngle =
        std::remainder((static_cast<float>(direction.value) + kGridTurn) * kDegreesPerHeading, 360.0f);
    if (!_visible || !node().activeInHierarchy()) {
        _currentAngle = _targetAngle;
    } else if (_currentAngle != _targetAngle && !_rotating) {
        StartTask(OnRotating());
    }
}

int UnitTemplate::heading() const {
    // Reverses the sum in setDirection: -30.15 / 45 - 0.33 is -1, which the double remainder turns
    // into 7, NW.
    const auto steps = static_cast<int>(std::lround(_currentAngle / kDegreesPerHeading - kGridTurn));
    return (steps % UnitDirection::kCount + UnitDirection::kCount) % UnitDirection::kCount;
}

engine::Task UnitTemplate::OnRotating() {
    // The shorter way round: from SE at 149.85 to SS at -165.15 the plain difference is -315, but
    // this gives 45.
    const auto remaining = [this] { return std::remainder(_targetAngle - _currentAngle, 360.0f); };
    _rotating = true;
    if (_state == UnitState::Idle) {
        StartAnimation("Rotate");
    }
    while (_visible && std::abs(remaining()) > kTurnedWithin) {
        // The clamp stops a long frame from overshooting; from 0.2 seconds on, the whole rest is
        // turned at once.
        _currentAngle += remaining() * engine::Clamp01(kTurnRate * engine::Time().delta);
        co_await engine::NextFrame();
    }
    _rotating = false;
    _currentAngle = _targetAngle;
    // The state may have changed during the turn, and setState has then already started its clip.
    if (_state == UnitState::Idle) {
        StartAnimation(_state.animation);
    }
}

void UnitTemplate::OnDisable() {
    StopTasks();
    // A stopped OnRotating cannot clear this itself, and while it is set setDirection starts no
    // new turn.
    _rotating = false;
}

} // namespace brumvale
