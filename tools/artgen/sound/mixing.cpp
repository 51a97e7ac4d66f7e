/*
 * Builds a finished stereo sound from its parts. MixParts renders each part in mono, brings it to
 * its own level and places it between the sides. Mix then either closes the result into a loop or
 * adds room and trims the tail, and only after that measures it and sets the final gain, since
 * those steps change both loudness and peak. Samples stay floating point throughout, so levels
 * above 1 on the way do no harm.
 */
#include "artgen/sound/mixing.h"

#include "artgen/sound/sweeps.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace brumvale::soundgen {
namespace {

constexpr double kLoudnessSeconds = 0.2;
constexpr double kInaudibleHertz = 20.0;
constexpr double kRumbleHertz = 100.0;
constexpr double kPeakCeilingDecibels = -6.0;
/// The tail is faded from where it has fallen this far below the peak: only ten effects can play at once.
constexpr double kTailDecibels = -32.0;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutShare = 0.25;
constexpr double kLongestFadeOutSeconds = 0.8;
constexpr double kReverbSeconds = 1.6;

/// Takes out what lies below that pitch, a steady offset included.
Samples HighPass(Samples samples, double hertz) {
    const double share = 2.0 * std::numbers::pi * hertz / kSampleRate;
    double low = 0.0;
    for (float& sample : samples) {
        // `low` follows the slow part of the signal, and what remains after taking it away is the
        // fast part. For a steady offset `low` creeps up to the offset and the output sinks to 0.
        low += (sample - low) * share;
        sample -= float(low);
    }
    return samples;
}

/// A Schroeder reverberator: damped echoes side by side, then diffusers in a row.
Samples Reverberate(const Samples& dry, size_t detune) {
    constexpr std::array<size_t, 6> kEchoFrames{1187, 1361, 1499, 1693, 1867, 2053};
    constexpr std::array<size_t, 3> kDiffuserFrames{557, 347, 113};
    constexpr float kDamping = 0.4f;
    constexpr float kDiffusion = 0.5f;

    Samples wet(dry.size());
    for (const size_t frames : kEchoFrames) {
        Samples line(frames + detune);
        // Chosen so that every line, whatever its length, falls by 60 dB in kReverbSeconds. A line
        // a tenth as long as that loses 6 dB a round, and ten rounds make 60.
        const auto feedback = float(GainOf(-60.0 * double(line.size()) / double(FramesIn(kReverbSeconds))));
        float damped = 0.0f;
        for (size_t i = 0, slot = 0; i < dry.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
            // The slot still holds what was stored one full line ago, so it must be read before it
            // is overwritten below. Each round mixes in 0.4 of the previous value, which dulls the
            // echoes as they repeat.
            damped = line[slot] + (damped - line[slot]) * kDamping;
            wet[i] += damped / kEchoFrames.size();
            line[slot] = dry[i] + damped * feedback;
        }
    }
    for (const size_t frames : kDiffuserFrames) {
        Samples line(frames + detune);
        for (size_t i = 0, slot = 0; i < wet.size(); ++i, slot = slot + 1 == line.size() ? 0 : slot + 1) {
            const float delayed = line[slot];
            line[slot] = wet[i] + delayed * kDiffusion;
            wet[i] = delayed - line[slot] * kDiffusion;
        }
    }
    return wet;
}

void AddScaled(Samples& mix, const Samples& samples, double gain) {
    mix.resize(std::max(mix.size(), samples.size()));
    for (size_t i = 0; i < samples.size(); ++i) {
        mix[i] += samples[i] * float(gain);
    }
}

void AddRoom(Stereo& stereo, double amount) {
    constexpr size_t kDetuneFrames = 23;
    for (size_t side = 0; side < stereo.size(); ++side) {
        // Reverberate returns no more samples than it is given, so the silence for the echoes to
        // ring in has to be added first. The detune differs by side, which keeps the two sides'
        // echoes apart.
        stereo[side].resize(stereo[side].size() + FramesIn(kReverbSeconds));
        AddScaled(stereo[side], Reverberate(stereo[side], side * kDetuneFrames), amount);
    }
}

void TrimAndFade(Stereo& stereo) {
    const double floor = Peak(stereo) * GainOf(kTailDecibels);
    size_t end = stereo[0].size();
    // The loudest sample is never below the floor, so the search ends before the start of the
    // sound. It needs at least one frame, which MixParts ensures.
    while (std::abs(stereo[0][end - 1]) < floor && std::abs(stereo[1][end - 1]) < floor) {
        --end;
    }
    const auto fadeIn = float(FramesIn(kFadeInSeconds));
    const auto fadeOut =
        float(std::min(FramesIn(kLongestFadeOutSeconds), size_t(double(end) * kFadeOutShare)));
    for (Samples& samples : stereo) {
        // The fade is added after `end`, so the part above the floor keeps its full level: the
        // factor is 1 at `end - 1` and 0 at the last sample. A sound of 1 s fades over 0.25 s, one
        // of 4 s over 0.8 s.
        samples.resize(end + size_t(fadeOut));
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] *= std::min({1.0f, float(i) / fadeIn, float(samples.size() - 1 - i) / fadeOut});
        }
    }
}

// Folds the last `frames` samples into the first ones and cuts them off. The new first sample is
// the one that used to follow the new last one, so the repeat has no jump. 10 s with a blend of 1
// s become 9 s. The blend must not exceed half the sound, or it would not be complete before the
// cut.
void BlendIntoLoop(Stereo& stereo, size_t frames) {
    for (Samples& samples : stereo) {
        const size_t end = samples.size() - frames;
        for (size_t i = 0; i < frames; ++i) {
            samples.at(i) = std::lerp(samples.at(end + i), samples[i], float(i) / float(frames));
        }
        samples.resize(end);
    }
}

Stereo MixParts(const Sound& sound, Orchestra& orchestra) {
    Stereo stereo;
    for (const Part& part : sound.parts) {
        const Melody* melody = std::get_if<Melody>(&part.source);
        const Samples samples = HighPass(
            melody ? orchestra.Play(*melody) : RenderSweep(std::get<Sweep>(part.source)), kInaudibleHertz);
        const double loudness = Loudness(samples);
        // Also keeps the division below from blowing up the noise of an all but silent part.
        if (loudness < GainOf(-90.0)) {
            throw std::runtime_error(
                fmt::format("part {} of {} is silent", &part - sound.parts.data() + 1, sound.path));
        }
        const double gain = GainOf(part.decibels) / loudness;
        // The squares of the two factors add up to 2 for any pan from -1 to 1, so a part is
        // equally loud wherever it stands. A pan of 0.5 gives 0.71 and 1.22.
        AddScaled(stereo[0], samples, gain * std::sqrt(1.0 - part.pan));
        AddScaled(stereo[1], samples, gain * std::sqrt(1.0 + part.pan));
    }
    if (stereo[0].empty()) {
        throw std::runtime_error(sound.path + " has no parts");
    }
    return stereo;
}

} // namespace

double Loudness(const Samples& samples) {
    std::vector<double> window(FramesIn(kLoudnessSeconds));
    double energy = 0.0;
    double most = 0.0;
    size_t slot = 0;
    for (const double sample : HighPass(samples, kRumbleHertz)) {
        const double square = sample * sample;
        // A running sum over a ring of squares: the newest goes in as the oldest goes out. The
        // ring starts at zero, so a sound shorter than the window counts as if silence filled the
        // rest.
        energy += square - window[slot];
        window[slot] = square;
        slot = slot + 1 == window.size() ? 0 : slot + 1;
        most = std::max(most, energy);
    }
    return std::sqrt(most / double(window.size()));
}

double Loudness(const Stereo& stereo) {
    // Two equal sides come out as loud as one of them.
    return std::hypot(Loudness(stereo[0]), Loudness(stereo[1])) / std::numbers::sqrt2;
}

double Peak(const Stereo& stereo) {
    float peak = 0.0f;
    for (const Samples& samples : stereo) {
        for (const float sample : samples) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    return peak;
}

Stereo Mix(const Sound& sound, Orchestra& orchestra) {
    Stereo stereo = MixParts(sound, orchestra);
    // A loop gets neither room nor fades, which would break the seam.
    if (sound.loopBlend > 0.0) {
        BlendIntoLoop(stereo, FramesIn(sound.loopBlend));
    } else {
        AddRoom(stereo, sound.reverb);
        TrimAndFade(stereo);
    }
    // The smaller gain wins. At -20 dB with a peak of -8 dB, a target of -14 dB asks for 6 dB
    // more, but the ceiling allows 2, so the sound ends at -18 dB.
    const double gain =
        std::min(GainOf(sound.loudness) / Loudness(stereo), GainOf(kPeakCeilingDecibels) / Peak(stereo));
    for (Samples& samples : stereo) {
        for (float& sample : samples) {
            sample *= float(gain);
        }
    }
    return stereo;
}

} // namespace brumvale::soundgen
