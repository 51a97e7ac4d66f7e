#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace brumvale {

namespace engine {
class AudioSource;
}

/// The player of one clip, on a node of its own that is active only while it plays.
class AudioItem : public engine::Component {
public:
    explicit AudioItem(engine::AudioClipPtr clip) : _audioClip(std::move(clip)) {}

    const engine::AudioClipPtr& clip() const { return _audioClip; }
    void Play();
    void Stop();
    bool Mute() const;
    void SetMute(bool mute);

    void OnFrame() override;

    /// Raised when the clip has played to its end.
    engine::Signal<AudioItem&> Complete;

private:
    engine::AudioSource& Source() const;

    engine::AudioClipPtr _audioClip;
};

/// Plays at most so many clips at once, muted or not together, and keeps each clip's players for the next
/// time.
class AudioGroup : public engine::Tracked {
public:
    AudioGroup(std::string groupName, engine::Node& parent, int maxCount);

    /// Null plays nothing; a full group skips the clip with a warning.
    void Play(const engine::AudioClipPtr& clip);
    /// Nothing while the same clip is playing.
    void PlayOneAtOnce(const engine::AudioClipPtr& clip);
    /// Raises no Complete.
    void StopAll();

    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    /// Raised when an item has played to its end and left its place.
    engine::Signal<AudioItem&> Complete;

private:
    using Items = std::vector<engine::Handle<AudioItem>>;

    AudioItem& GetItem(const engine::AudioClipPtr& clip);
    AudioItem& CreateSoundObject(const engine::AudioClipPtr& clip);
    void ReturnToCache(AudioItem& item);
    void OnItemComplete(AudioItem& item);

    std::string _groupName;
    engine::Handle<engine::Node> _parent;
    int _maxCount;
    bool _mute = false;
    Items _playing;
    std::map<engine::AudioClipPtr, Items> _caches;
};

} // namespace brumvale
