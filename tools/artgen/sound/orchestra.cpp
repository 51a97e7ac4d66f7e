/*
 * Plays melodies on a FluidSynth synthesiser and returns them as mono samples. Play turns notes
 * into strikes and releases, sorts them by time and lets RenderUpTo fill the gap before each, so
 * the length of the output serves as the clock. One synthesiser is used for all melodies, which is
 * why Play silences and drains it before returning.
 */
#include "artgen/sound/orchestra.h"

#include <algorithm>
#include <stdexcept>

namespace brumvale::soundgen {
namespace {

constexpr int kChannel = 0;
/// Time for the last note to die away.
constexpr double kTailSeconds = 2.5;

/// A velocity of 0 lets the key go.
struct KeyEvent {
    // The order of the fields is the order of sorting. At equal frames velocity 0 comes first, so
    // a key is released before it is struck again; the other way round, the new note would be cut
    // off at once.
    size_t frame;
    int velocity;
    int key;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the comparison that the compiler writes.
    auto operator<=>(const KeyEvent&) const = default;
};

// The caller owns the result. The synthesiser's own reverb stays off, as the mixing adds the room.
fluid_settings_t* NewSettings() {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
    for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
        fluid_settings_setint(settings, feature, 0);
    }
    return settings;
}

} // namespace

// The synthesiser is built from the settings and the font is loaded into it, so the members must
// be declared in this order.
Orchestra::Orchestra(const std::string& soundFont)
    : _settings(NewSettings(), &delete_fluid_settings),
      _synth(new_fluid_synth(_settings.get()), &delete_fluid_synth),
      _font(fluid_synth_sfload(_synth.get(), soundFont.c_str(), 1)) {
    if (_font == FLUID_FAILED) {
        throw std::runtime_error("cannot load the sound font " + soundFont);
    }
}

Samples Orchestra::Play(const Melody& melody) {
    if (fluid_synth_program_select(_synth.get(), kChannel, _font, melody.bank, melody.program) != FLUID_OK) {
        throw std::runtime_error("the sound font has no program " + std::to_string(melody.program));
    }
    std::vector<KeyEvent> events;
    for (const Note& note : melody.notes) {
        events.push_back({FramesIn(note.start), note.velocity, note.key});
        events.push_back({FramesIn(note.start + note.length), 0, note.key});
    }
    std::ranges::sort(events);

    Samples samples;
    for (const KeyEvent& event : events) {
        RenderUpTo(samples, event.frame);
        fluid_synth_noteon(_synth.get(), kChannel, event.key, event.velocity);
    }
    // Counted from the last event, so a melody without notes still yields this much time.
    RenderUpTo(samples, samples.size() + FramesIn(kTailSeconds));
    fluid_synth_all_sounds_off(_synth.get(), kChannel);
    // The synthesiser works ahead; what it has in hand must not open the next melody.
    Samples leftOver;
    RenderUpTo(leftOver, fluid_synth_get_internal_bufsize(_synth.get()) * size_t{2});
    return samples;
}

// Appends only what is missing up to `frames`, which must not be less than the present size; the
// sorted events see to that. The sides are added into one, since panning happens in the mix.
void Orchestra::RenderUpTo(Samples& samples, size_t frames) {
    const int count = int(frames - samples.size());
    Samples left(count);
    Samples right(count);
    fluid_synth_write_float(_synth.get(), count, left.data(), 0, 1, right.data(), 0, 1);
    std::ranges::transform(left, right, std::back_inserter(samples), std::plus{});
}

} // namespace brumvale::soundgen
