#include "engine/audio/audio_output.h"

#include "engine/audio/voice.h"
#include "engine/core/log.h"

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace brumvale::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr float kLimiterKnee = 0.8f;

/// Rounds off the peaks of many sounds at once, which would otherwise crackle.
float Limit(float sample) {
    constexpr float kRoom = 1.0f - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    return excess <= 0.0f ? sample : std::copysign(kLimiterKnee + kRoom * std::tanh(excess / kRoom), sample);
}

/// Whether the kernel lists any sound card for ALSA to play on.
bool HasSoundCard() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", error)) {
        if (entry.path().filename().string().starts_with("pcmC")) {
            return true;
        }
    }
    return false;
}

/// With no sound card the ALSA driver, and sndio, which falls back on ALSA, would only fail after printing
/// ALSA's configuration errors on stderr; the sound servers are still worth a try. A driver that the player
/// names in SDL_AUDIODRIVER is tried as asked.
void LeaveOutAlsaWithoutCard() {
    if (SDL_getenv(SDL_HINT_AUDIODRIVER) != nullptr || HasSoundCard()) {
        return;
    }
    std::string drivers;
    for (int index = 0; index < SDL_GetNumAudioDrivers(); ++index) {
        const std::string name = SDL_GetAudioDriver(index);
        // The last two are only used when named.
        if (name != "alsa" && name != "sndio" && name != "dummy" && name != "disk") {
            drivers += (drivers.empty() ? "" : ",") + name;
        }
    }
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.empty() ? "none" : drivers.c_str());
}

} // namespace

AudioOutput::~AudioOutput() {
    if (open()) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool AudioOutput::Open() {
    if (open()) {
        return true;
    }
    SDL_AudioSpec format{
        .freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = kBufferFrames};
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int count) {
        static_cast<AudioOutput*>(self)->Mix({reinterpret_cast<Vec2*>(bytes), count / sizeof(Vec2)});
    };
    LeaveOutAlsaWithoutCard();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    _device = started ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    if (open()) {
        SDL_PauseAudioDevice(_device, 0);
        return true;
    }
    LogNotice(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (started) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

void AudioOutput::Add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(_voicesMutex);
    _voices.push_back(std::move(voice));
}

void AudioOutput::OnFrameEnd() {
    // Only this thread changes the list, so it may look without the lock and seldom waits for the mixer.
    if (std::ranges::any_of(_voices, &Voice::ended)) {
        const std::scoped_lock lock(_voicesMutex);
        std::erase_if(_voices, std::mem_fn(&Voice::ended));
    }
}

void AudioOutput::Mix(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2(0.0f));
    const std::scoped_lock lock(_voicesMutex);
    for (const auto& voice : _voices) {
        voice->MixInto(output, kSampleRate);
    }
    for (Vec2& frame : output) {
        frame = {Limit(frame.x), Limit(frame.y)};
    }
}

} // namespace brumvale::engine
