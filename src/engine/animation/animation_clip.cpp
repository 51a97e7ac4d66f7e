/*
 * Describes animator states through chained setters and keeps them in a table by name. Each setter
 * changes the clip and returns it; the table then stores it as a shared constant object, which the
 * animator reads while playing.
 */
#include "engine/animation/animation_clip.h"

namespace brumvale::engine {

// The first cue is the trigger of the clip's own name. It reads the member, since the parameter
// has been moved from by then.
AnimationClip::AnimationClip(std::string name, std::vector<Track> tracks)
    : _name(std::move(name)), _tracks(std::move(tracks)), _cues{{_name}} {
    for (const Track& track : _tracks) {
        _length = std::max(_length, track.length);
    }
}

AnimationClip& AnimationClip::Loop() {
    _loop = true;
    return *this;
}

// The order of calls matters: Lasting(1) and then At(2, ...) gives a length of 2, the reverse
// gives 1.
AnimationClip& AnimationClip::Lasting(float seconds) {
    _length = seconds;
    return *this;
}

AnimationClip& AnimationClip::OnLayer(std::string layer) {
    _layer = std::move(layer);
    return *this;
}

AnimationClip& AnimationClip::OffsetBy(std::string parameter) {
    _offsetParameter = std::move(parameter);
    return *this;
}

AnimationClip& AnimationClip::Initial() {
    _initial = true;
    return *this;
}

AnimationClip& AnimationClip::On(std::string trigger) {
    _cues.push_back({std::move(trigger)});
    return *this;
}

AnimationClip& AnimationClip::When(std::string parameter, bool value) {
    _cues.push_back({std::move(parameter), value});
    return *this;
}

AnimationClip& AnimationClip::From(std::vector<std::string> states) {
    _from = std::move(states);
    return *this;
}

AnimationClip& AnimationClip::Queued() {
    _queued = true;
    return *this;
}

AnimationClip& AnimationClip::Then(std::string state) {
    _next = std::move(state);
    return *this;
}

AnimationClip& AnimationClip::At(float seconds, Event event) {
    // The animator looks only at the next event, so the list must stay sorted. Events of equal
    // time keep the order in which they were added.
    _events.insert(std::ranges::upper_bound(_events, seconds, {}, &TimedEvent::time),
                   {seconds, std::move(event)});
    _length = std::max(_length, seconds);
    return *this;
}

AnimationClip& AnimationClip::AtEnd(Event event) {
    _atEnd.push_back(std::move(event));
    return *this;
}

AnimationClip& AnimationClip::IfCompleted(Event event) {
    _ifCompleted.push_back(std::move(event));
    return *this;
}

AnimationClip& AnimationClip::OnEnter(Event event) {
    _onEnter.push_back(std::move(event));
    return *this;
}

AnimationClip& AnimationClip::OnExit(Event event) {
    _onExit.push_back(std::move(event));
    return *this;
}

// A trigger never matches a bool parameter of the same name, because a cue's value is compared
// too.
bool AnimationClip::Answers(const Cue& cue, const std::string& currentState) const {
    return std::ranges::count(_cues, cue) > 0 &&
           (_from.empty() || std::ranges::count(_from, currentState) > 0);
}

AnimatorController::AnimatorController(std::initializer_list<AnimationClip> states) {
    for (const AnimationClip& state : states) {
        Set(state);
    }
}

AnimationClipPtr AnimatorController::Find(const std::string& name) const {
    const auto found = std::ranges::find(_states, name, &AnimationClip::name);
    return found == _states.end() ? nullptr : *found;
}

// A replaced state moves to the end of the table, which matters where several answer one cue.
// Playbacks and copies of the table keep the old clip.
void AnimatorController::Set(AnimationClip state) {
    std::erase(_states, Find(state.name()));
    _states.push_back(std::make_shared<AnimationClip>(std::move(state)));
}

} // namespace brumvale::engine
