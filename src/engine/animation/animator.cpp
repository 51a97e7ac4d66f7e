/*
 * Plays the states of an animator, one clip at a time on each layer. Triggers and changed bools
 * pick clips, and entering one poses it at once. Once a frame the system advances each running
 * animator: every layer moves its clip on and poses it, and due events are collected in a shared
 * list. They fire after all layers have moved, so a handler may change state or reset the animator
 * without disturbing that pass.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <cmath>

namespace brumvale::engine {

/// Advances the running animators once a frame.
class AnimationSystem : public System {
public:
    // The flag keeps an animator that is disabled and enabled again within a frame from being
    // listed, and so advanced, twice.
    void Add(Animator& animator) {
        if (!std::exchange(animator._listed, true)) {
            _animators.emplace_back(animator);
        }
    }

    void OnAnimate() override {
        // The count is taken beforehand, so animators added during the pass wait for the next
        // frame. Indexing stays valid when the list grows.
        for (size_t i = 0, count = _animators.size(); i < count; ++i) {
            if (Animator* animator = _animators[i].get(); animator && animator->running()) {
                Guarded([&] { animator->Advance(Time().delta); });
            }
        }
        // Clearing the flag along with the entry lets Add list the animator again later.
        std::erase_if(_animators, [](const Handle<Animator>& animator) {
            if (animator) {
                animator->_listed = animator->running();
            }
            return !animator || !animator->_listed;
        });
    }

private:
    std::vector<Handle<Animator>> _animators;
};

Animator::Animator(AnimatorController controller) : _controller(std::move(controller)) {}

// An equal table leaves the playing states undisturbed.
void Animator::SetController(AnimatorController controller) {
    if (controller == _controller) {
        return;
    }
    Reset();
    _controller = std::move(controller);
    if (running()) {
        EnterInitialStates();
    }
}

// A clip already playing is not swapped for its replacement, since entering the initial states
// fills only layers that play nothing.
void Animator::SetState(AnimationClip state) {
    _controller.Set(std::move(state));
    if (running()) {
        EnterInitialStates();
    }
}

// A trigger is not remembered: if no state answers it now, it is lost.
void Animator::SetTrigger(const std::string& trigger) {
    Answer({trigger});
}

void Animator::SetBool(const std::string& parameter, bool value) {
    const auto [entry, isNew] = _bools.try_emplace(parameter, value);
    // The first value counts as a change even when it is false; setting the same value again does
    // nothing.
    if (isNew || std::exchange(entry->second, value) != value) {
        Answer({parameter, value});
    }
}

bool Animator::GetBool(const std::string& parameter) const {
    return _bools.contains(parameter) && _bools.at(parameter);
}

float Animator::GetFloat(const std::string& parameter, float fallback) const {
    const auto found = _floats.find(parameter);
    return found == _floats.end() ? fallback : found->second;
}

// Enters the state directly, whatever its cues, its From list or its Queued setting say.
void Animator::Play(const std::string& state, float startSeconds) {
    if (AnimationClipPtr clip = _controller.Find(state)) {
        Enter(std::move(clip), startSeconds);
    } else {
        LogError("The animator of {} has no state \"{}\"", node().Path(), state);
    }
}

float Animator::LayerWeight(const std::string& layer) const {
    return _layers.contains(layer) ? _layers.at(layer).weight : 1.0f;
}

const Animator::Playback* Animator::PlaybackOf(const std::string& layer) const {
    const auto found = _layers.find(layer);
    return found == _layers.end() ? nullptr : found->second.playback.get();
}

// A clip that has ended still counts as the current state until another is entered.
std::string Animator::CurrentState(const std::string& layer) const {
    const Playback* playback = PlaybackOf(layer);
    return playback ? playback->clip->name() : "";
}

// Keeps growing after the end and is not wrapped for a loop: the third round of a 2 second loop
// begins at 4.
float Animator::StateTime(const std::string& layer) const {
    const Playback* playback = PlaybackOf(layer);
    return playback ? float(playback->time) : 0.0f;
}

bool Animator::IsPlaying(const std::string& layer) const {
    const Playback* playback = PlaybackOf(layer);
    return playback && !playback->ended;
}

void Animator::OnEnable() {
    Scene::Get<AnimationSystem>().Add(*this);
    EnterInitialStates();
}

void Animator::Reset() {
    // Tells an Advance that is firing events to drop the rest of them.
    ++_resets;
    _bools.clear();
    _posted.clear();
    const bool dying = node().destroyed() || Scene::Current().quitting();
    for (auto& [name, layer] : _layers) {
        layer.queued = nullptr;
        // Clips are brought to rest but post no end or exit events. Nodes about to be destroyed
        // are not touched.
        if (const auto playback = std::exchange(layer.playback, nullptr); playback && !dying) {
            Settle(*playback, layer.weight);
        }
    }
}

void Animator::EnterInitialStates() {
    // Works on a copy, so the loop holds even if the table changes while a state is entered. The
    // first initial state of a layer wins.
    for (const AnimationClipPtr& clip : std::vector(_controller.states())) {
        if (clip->_initial && !PlaybackOf(clip->_layer)) {
            Enter(clip);
        }
    }
}

void Animator::Answer(const AnimationClip::Cue& cue) {
    if (!running()) {
        EnterInitialStates(); // the rules may ask what the state is
    }
    // All choices are made before any state is entered, so every From list is checked against the
    // states before the cue. On each layer the first match in the table wins.
    std::map<std::string, AnimationClipPtr> chosen;
    for (const AnimationClipPtr& clip : _controller.states()) {
        if (clip->Answers(cue, CurrentState(clip->_layer))) {
            chosen.try_emplace(clip->_layer, clip);
        }
    }
    for (const auto& [layer, clip] : chosen) {
        // Only an unfinished clip that does not loop is waited for. A later queued clip takes the
        // place of an earlier one.
        if (clip->_queued && IsPlaying(layer) && !PlaybackOf(layer)->clip->_loop) {
            _layers[layer].queued = clip;
        } else {
            Enter(clip);
        }
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): see the header
void Animator::Enter(AnimationClipPtr clip, float startSeconds) {
    Layer& layer = _layers[clip->_layer];
    // A new object even for the same clip, so that Advance can tell by the pointer that the state
    // was entered anew.
    const auto playback = std::make_shared<Playback>(Playback{.clip = clip, .time = startSeconds});
    playback->targets.resize(clip->_tracks.size());
    // Skipped for a start at 0, so that an event at time 0 still fires.
    while (startSeconds > 0.0f && TakeDueEvent(*playback)) {
        // Events before the start are passed over.
    }

    layer.queued = nullptr;
    const auto left = std::exchange(layer.playback, playback);
    // Entering the clip that is already there restarts it without exit, end or enter events.
    if (!left || left->clip != clip) {
        if (left) {
            // A clip that ran to its end has posted these events in Complete already.
            if (!left->ended) {
                Post(left->clip->_atEnd);
            }
            Post(left->clip->_onExit);
            // Must come before the new clip is posed, or the old one would overwrite it on nodes
            // they share.
            Settle(*left, layer.weight);
        }
        Post(clip->_onEnter);
    }
    Pose(*playback, PoseTime(*playback), layer.weight);
}

void Animator::Pose(Playback& playback, float time, float weight) {
    const std::vector<Track>& tracks = playback.clip->_tracks;
    for (size_t i = 0; i < tracks.size(); ++i) {
        Handle<Node>& target = playback.targets[i];
        // Looked up on first use, and again while the node is missing or after it is gone; until
        // then the track is skipped.
        if (!target) {
            target = tracks[i].path.empty() ? &node() : node().Find(tracks[i].path);
        }
        if (target) {
            tracks[i].apply(*target, time, weight);
        }
    }
}

// Puts a clip cut short into its final pose, or a loop into its first, so that nothing is left
// halfway.
void Animator::Settle(Playback& playback, float weight) {
    if (!playback.ended) {
        Pose(playback, playback.clip->_loop ? 0.0f : playback.clip->length(), weight);
    }
}

// A loop of length 2 at time 5 with an offset of 0.25 is posed at 5.5 modulo 2, which is 1.5.
// Without looping, time 5 holds at 2. A length of 0 must not reach fmod.
float Animator::PoseTime(const Playback& playback) const {
    const AnimationClip& clip = *playback.clip;
    const double length = clip.length();
    if (clip._loop && length > 0.0) {
        return float(std::fmod(playback.time + GetFloat(clip._offsetParameter) * length, length));
    }
    return float(std::min(playback.time, length));
}

void Animator::Advance(float seconds) {
    for (auto& [name, layer] : _layers) {
        if (layer.playback) {
            Advance(layer, seconds);
        }
    }
    const int resets = _resets;
    // The list is emptied first, so events posted by a handler wait for the next Advance.
    for (const AnimationClip::Event& event : std::exchange(_posted, {})) {
        if (_resets == resets) {
            Guarded([&] { event(*this); });
        }
    }
}

void Animator::Advance(Layer& layer, float seconds) {
    // Holding the playback keeps it and its clip alive if posing replaces it on the layer.
    const std::shared_ptr<Playback> playback = layer.playback;
    const AnimationClip& clip = *playback->clip;
    playback->time += std::max(0.0f, seconds * _speed);
    if (playback->ended) {
        return;
    }
    Pose(*playback, PoseTime(*playback), layer.weight);
    // Posing may have entered another state or reset the animator; this clip's events are then no
    // longer due.
    if (layer.playback != playback) {
        return;
    }
    while (const AnimationClip::Event* event = TakeDueEvent(*playback)) {
        _posted.push_back(*event);
    }
    if (!clip._loop && playback->time >= clip.length()) {
        Complete(layer);
    }
}

void Animator::Complete(Layer& layer) {
    const AnimationClipPtr clip = layer.playback->clip;
    // Set before anything is entered, so that Enter neither posts the end events again nor settles
    // the clip.
    layer.playback->ended = true;
    Post(clip->_atEnd);
    if (layer.queued) {
        // The clip is passed by value, so it survives Enter clearing the queue.
        Enter(layer.queued);
        return;
    }
    Post(clip->_ifCompleted);
    if (!clip->_next.empty()) {
        Play(clip->_next);
    }
}

// Gives one due event per call, so a long frame can pass several. With a 2 second loop, an event
// at 0.5 and the time at 2.6, it is due at 0.5 and 2.5, and then not before 4.5. The offset of a
// loop shifts its pose but not its events.
const AnimationClip::Event* Animator::TakeDueEvent(Playback& playback) {
    const AnimationClip& clip = *playback.clip;
    if (playback.nextEvent == clip._events.size()) {
        return nullptr;
    }
    const AnimationClip::TimedEvent& next = clip._events[playback.nextEvent];
    if (double(clip.length()) * playback.round + next.time > playback.time) {
        return nullptr;
    }
    // A loop without length must not start another round, or its events would be due forever.
    if (++playback.nextEvent == clip._events.size() && clip._loop && clip.length() > 0.0f) {
        playback.nextEvent = 0;
        ++playback.round;
    }
    return &next.event;
}

void Animator::Post(const std::vector<AnimationClip::Event>& events) {
    _posted.insert(_posted.end(), events.begin(), events.end());
}

// The table is set before enabling, so that a disabled animator starts with the new initial
// states.
Animator& anim::Animate(Node& node, AnimatorController controller) {
    Animator& animator = node.GetOrAdd<Animator>();
    animator.SetController(std::move(controller));
    animator.SetEnabled(true);
    return animator;
}

} // namespace brumvale::engine
