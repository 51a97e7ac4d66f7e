/*
 * Plays one clip at a time through a voice handed to the output, or by the clock alone when no
 * device is open or the clip has no file. The clock's position is the seconds banked by TakeStock
 * plus the time since then at the current pitch. UpdateVoice copies the settings to the voice, if
 * there is one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/voice.h"

#include <cmath>

namespace brumvale::engine {
namespace {

constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;

} // namespace

void AudioSource::SetClip(AudioClipPtr clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    // Comes before the check, so a source that cannot play falls silent too.
    Stop();
    if (!_clip || !running()) {
        return;
    }
    _started = true;
    _secondsPlayed = 0.0;
    _stockTakenAt = Time().real;
    AudioOutput* output = Scene::Find<AudioOutput>();
    if (output && output->open() && !_clip->file().empty()) {
        _voice = std::make_shared<Voice>(_clip->file());
        // Done before the voice joins the mixer, so that its first samples have these settings.
        UpdateVoice();
        output->Add(_voice);
    }
}

void AudioSource::Stop() {
    _started = false;
    if (const auto voice = std::exchange(_voice, nullptr)) {
        voice->Stop();
    }
}

bool AudioSource::playing() const {
    if (_voice) {
        return !_voice->ended();
    }
    return _started && (_loop || SecondsPlayed() < _clip->seconds());
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPan(float pan) {
    _pan = std::clamp(pan, -1.0f, 1.0f);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    // Banks the time at the old pitch first: 2 s at pitch 1, then 1 s at pitch 2, make 4 s, not 6.
    TakeStock();
    _pitch = pitch > kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch;
    UpdateVoice();
}

void AudioSource::SetMuted(bool muted) {
    _muted = muted;
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    TakeStock();
    _loop = loop;
    UpdateVoice();
}

void AudioSource::OnEnable() {
    if (_playOnEnable) {
        Play();
    }
}

double AudioSource::SecondsPlayed() const {
    return _secondsPlayed + (Time().real - _stockTakenAt) * _pitch;
}

void AudioSource::TakeStock() {
    _started = playing();
    if (_started) {
        // Folds finished rounds away: 5 s into a looping 2 s clip becomes 1 s, so ending the loop
        // leaves 1 s to play.
        _secondsPlayed = std::fmod(SecondsPlayed(), _clip->seconds());
        _stockTakenAt = Time().real;
    }
}

void AudioSource::UpdateVoice() const {
    if (_voice) {
        _voice->volume = _muted ? 0.0f : _volume;
        _voice->pan = _pan;
        _voice->pitch = _pitch;
        _voice->loop = _loop;
    }
}

} // namespace brumvale::engine
