/*
 * Finds a sound by its path and measures its length without keeping its samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"

#include <sndfile.hh>

namespace brumvale::engine {

AudioClipPtr AudioClip::Load(std::string_view path) {
    const auto file = Scene::Get<Resources>().Find(path, {".ogg", ".wav"});
    if (!file) {
        return nullptr;
    }
    const SndfileHandle sound(file->string());
    if (sound.error()) {
        LogWarning("Cannot read the sound {}: {}", file->string(), sound.strError());
        return nullptr;
    }
    // A frame counts once for all channels, so 88200 at 44100 per second last 2 seconds, stereo or
    // mono.
    return std::make_shared<AudioClip>(file->stem(), double(sound.frames()) / sound.samplerate(), *file);
}

} // namespace brumvale::engine
