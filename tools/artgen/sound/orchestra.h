#pragma once

#include "artgen/sound/samples.h"
#include "artgen/sound/score.h"

#include <fluidsynth.h>

#include <memory>

namespace brumvale::soundgen {

/// Plays melodies, dry and in mono, on the instruments of a sound font.
class Orchestra {
public:
    explicit Orchestra(const std::string& soundFont);

    Samples Play(const Melody& melody);

private:
    void RenderUpTo(Samples& samples, size_t frames);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
    int _font;
};

} // namespace brumvale::soundgen
