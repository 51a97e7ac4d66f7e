#pragma once

#include "engine/animation/animation_clip.h"

#include <map>
#include <string>
#include <vector>

namespace brumvale::engine {

/// Plays a table of states on its node and the nodes below.
///
///     using namespace engine::anim;
///     _animator = Animate(node(), {
///         State("Show", Scale({{0, 0.6f}, {0.25f, 1, Ease::OutBack}}), Fade({{0, 0}, {0.15f, 1}}))
///             .AtEnd({this, &Hint::OnShown})
///             .Then("Idle"),
///         State("Idle", MoveY(Wave(4, 1.5f), "Arrow")).Loop(),
///         State("Hide", Fade({{0, 1}, {0.2f, 0}})).IfCompleted({this, &Hint::Close}),
///     });
///     _animator->SetTrigger("Show");
///
/// A state is entered, and its first pose shown, at once, even on an inactive node; time passes only while
/// the animator is running. A state that is left early is first put in its last pose (a loop in its first),
/// so nothing stays half done. When the animator is disabled or its node deactivated, it does the same,
/// forgets its states, bools and undelivered events, and starts afresh the next time.
class Animator : public Component {
public:
    explicit Animator(AnimatorController controller = {});

    const AnimatorController& controller() const { return _controller; }
    /// Starts afresh, unless it has this controller already; `{}` leaves it with none.
    void SetController(AnimatorController controller);
    /// Adds a state to this animator alone, in place of one of the same name.
    void SetState(AnimationClip state);

    /// Enters, or restarts, the first state of each layer that answers to the trigger; else does nothing.
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& parameter, bool value);
    bool GetBool(const std::string& parameter) const;
    void SetFloat(const std::string& parameter, float value) { _floats[parameter] = value; }
    float GetFloat(const std::string& parameter, float fallback = 0.0f) const;
    /// Enters the state whatever its rules say, that far into it. An unknown name is logged.
    void Play(const std::string& state, float startSeconds = 0.0f);

    /// 0 pauses.
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetLayerWeight(const std::string& layer, float weight) { _layers[layer].weight = weight; }
    float LayerWeight(const std::string& layer) const;

    /// The name of the layer's state; empty when it has none.
    std::string CurrentState(const std::string& layer = {}) const;
    /// Seconds since the beginning of that state's clip; it counts on after the end and through loops.
    float StateTime(const std::string& layer = {}) const;
    /// Whether the layer has a state that has not come to its end.
    bool IsPlaying(const std::string& layer = {}) const;

    void OnEnable() override;
    void OnDisable() override { Reset(); }

private:
    friend class AnimationSystem;

    /// One run through a clip.
    struct Playback {
        AnimationClipPtr clip;
        /// The node of each track, found when first needed.
        std::vector<Handle<Node>> targets;
        double time = 0.0;
        /// The next timed event is `nextEvent` of round `round`.
        size_t nextEvent = 0;
        int round = 0;
        bool ended = false;
    };

    struct Layer {
        /// Shared, because posing a node can come back here and replace it.
        std::shared_ptr<Playback> playback;
        AnimationClipPtr queued;
        float weight = 1.0f;
    };

    const Playback* PlaybackOf(const std::string& layer) const;
    void Reset();
    void EnterInitialStates();
    void Answer(const AnimationClip::Cue& cue);
    /// Holds its own share of the clip, since the queued slot that it may be handed is cleared on the way.
    void Enter(AnimationClipPtr clip, float startSeconds = 0.0f);
    void Pose(Playback& playback, float time, float weight);
    void Settle(Playback& playback, float weight);
    float PoseTime(const Playback& playback) const;

    void Advance(float seconds);
    void Advance(Layer& layer, float seconds);
    void Complete(Layer& layer);
    /// The timed event that is next if the playback has reached it, and moves on past it; else null.
    static const AnimationClip::Event* TakeDueEvent(Playback& playback);
    void Post(const std::vector<AnimationClip::Event>& events);

    AnimatorController _controller;
    std::map<std::string, Layer> _layers;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _floats;
    std::vector<AnimationClip::Event> _posted;
    float _speed = 1.0f;
    int _resets = 0;
    bool _listed = false;
};

namespace anim {

/// The node's animator, added if need be, enabled and with this controller.
Animator& Animate(Node& node, AnimatorController controller);

} // namespace anim
} // namespace brumvale::engine
