#pragma once

#include "engine/animation/tracks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvale::engine {

class Animator;

/// One state of an animator: tracks that play together, events along the way, and how it is entered and left.
/// The trigger of its own name always enters it. It is as long as its last key or event, and then holds.
class AnimationClip {
public:
    /// It need not take the animator; a clip that many nodes share finds its own through it.
    using Event = Delegate<Animator&>;

    explicit AnimationClip(std::string name, std::vector<Track> tracks = {});

    const std::string& name() const { return _name; }
    float length() const { return _length; }

    // Playing

    AnimationClip& Loop();
    /// Makes it last that long, whatever its keys.
    AnimationClip& Lasting(float seconds);
    /// Puts it on a layer, which has a state of its own and plays alongside the others.
    AnimationClip& OnLayer(std::string layer);
    /// Shifts a loop by a float parameter's share of its length, to keep neighbours out of step.
    AnimationClip& OffsetBy(std::string parameter);

    // Entering and leaving

    /// Entered whenever the animator starts afresh.
    AnimationClip& Initial();
    /// Entered by this trigger too.
    AnimationClip& On(std::string trigger);
    /// Entered when the bool parameter changes to this value, or is first set to it.
    AnimationClip& When(std::string parameter, bool value);
    /// Its triggers and parameters count only in these states; "" stands for no state.
    AnimationClip& From(std::vector<std::string> states);
    /// Lets a clip that is playing, unless it loops, finish first.
    AnimationClip& Queued();
    /// Goes on to that state at its end.
    AnimationClip& Then(std::string state);

    // Events. They fire in the frame's animation step, never inside a call to the animator.

    /// Each time the clip passes that time.
    AnimationClip& At(float seconds, Event event);
    /// At its end, or when another state cuts it short: for somebody who waits and must always be told.
    AnimationClip& AtEnd(Event event);
    /// Only when it ends with no state queued: for what must not happen once another has been asked for,
    /// such as deactivating after "Hide".
    AnimationClip& IfCompleted(Event event);
    AnimationClip& OnEnter(Event event);
    AnimationClip& OnExit(Event event);

private:
    friend class Animator;

    /// A trigger, or a bool parameter with its new value.
    struct Cue {
        std::string name;
        std::optional<bool> value;
        bool operator==(const Cue&) const = default;
    };

    struct TimedEvent {
        float time;
        Event event;
    };

    bool Answers(const Cue& cue, const std::string& currentState) const;

    std::string _name;
    std::string _layer;
    std::string _next;
    std::string _offsetParameter;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
    std::vector<std::string> _from;
    /// In order of time.
    std::vector<TimedEvent> _events;
    std::vector<Event> _atEnd;
    std::vector<Event> _ifCompleted;
    std::vector<Event> _onEnter;
    std::vector<Event> _onExit;
    float _length = 0.0f;
    bool _loop = false;
    bool _initial = false;
    bool _queued = false;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// The table of an animator's states. Copies are cheap, share the table and compare equal.
class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(std::initializer_list<AnimationClip> states);

    const std::vector<AnimationClipPtr>& states() const { return _states; }
    /// Null when there is no such state.
    AnimationClipPtr Find(const std::string& name) const;
    /// Adds a state, in place of one of the same name.
    void Set(AnimationClip state);

    explicit operator bool() const { return !_states.empty(); }
    bool operator==(const AnimatorController&) const = default;

private:
    std::vector<AnimationClipPtr> _states;
};

namespace anim {

template <std::same_as<Track>... Tracks>
AnimationClip State(std::string name, Tracks... tracks) {
    return AnimationClip(std::move(name), {std::move(tracks)...});
}

} // namespace anim
} // namespace brumvale::engine
