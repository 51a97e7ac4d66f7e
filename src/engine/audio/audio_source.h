#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

#include <memory>

namespace brumvale::engine {

class Voice;

/// Plays one clip at a time, and stops when its node is deactivated. A clip takes its time even when it is
/// muted or there is no sound device.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(AudioClipPtr clip);

    /// From the beginning. Does nothing without a clip or on an inactive node.
    void Play();
    void Stop();
    bool playing() const;

    /// 0 to 1.
    float volume() const { return _volume; }
    void SetVolume(float volume);
    /// -1 (left) to 1 (right).
    float pan() const { return _pan; }
    void SetPan(float pan);
    /// The speed of playing: 2 is an octave higher and half as long.
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool muted() const { return _muted; }
    void SetMuted(bool muted);
    bool loop() const { return _loop; }
    void SetLoop(bool loop);
    /// Makes it play each time its node is activated from now on.
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    double SecondsPlayed() const;
    void TakeStock();
    void UpdateVoice() const;

    AudioClipPtr _clip;
    std::shared_ptr<Voice> _voice;
    /// How far into the clip it was at the real time `_stockTakenAt`.
    double _secondsPlayed = 0.0;
    double _stockTakenAt = 0.0;
    float _volume = 1.0f;
    float _pan = 0.0f;
    float _pitch = 1.0f;
    bool _started = false;
    bool _muted = false;
    bool _loop = false;
    bool _playOnEnable = false;
};

} // namespace brumvale::engine
