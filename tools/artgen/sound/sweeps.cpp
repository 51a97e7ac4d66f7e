#include "artgen/sound/sweeps.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace brumvale::soundgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurnPerHertz = 2.0 * kPi / kSampleRate;
/// Each sweep fades in and out for this long, whatever its level, so that it never clicks.
constexpr double kEdgeSeconds = 0.003;
/// The share of the level that a throb takes away between beats.
constexpr double kThrobDepth = 0.8;

double ValueAt(const Contour& contour, double progress) {
    const double place = progress * double(contour.size() - 1);
    const size_t index = size_t(place);
    return std::lerp(contour.at(index), contour[std::min(index + 1, contour.size() - 1)],
                     place - double(index));
}

/// A sine with all its overtones, each `bright` times as strong as the one below.
class Oscillator {
public:
    double Next(double hertz, double bright) {
        _phase += hertz * kTurnPerHertz;
        return std::sin(_phase) / (1.0 - 2.0 * bright * std::cos(_phase) + bright * bright);
    }

private:
    double _phase = 0.0;
};

/// White noise through a state-variable band-pass, with its hiss taken off by a low-pass above the band.
class NoiseBand {
public:
    double Next(double hertz, double narrow) {
        const double white = 2.0 * double(_random()) / std::minstd_rand::max() - 1.0;
        const double tuning = std::tan(hertz * kTurnPerHertz / 2.0);
        const double band = (_band + tuning * (white - _low)) / (1.0 + tuning * (tuning + 1.0 / narrow));
        _band = 2.0 * band - _band;
        _low += 2.0 * tuning * band;
        _soft += (band - _soft) * std::min(1.0, 3.0 * tuning);
        return _soft;
    }

private:
    std::minstd_rand _random;
    double _band = 0.0;
    double _low = 0.0;
    double _soft = 0.0;
};

} // namespace

Samples RenderSweep(const Sweep& sweep) {
    const size_t frames = FramesIn(sweep.length);
    Samples samples(FramesIn(std::ranges::max(sweep.starts)) + frames);
    NoiseBand noise;
    for (const double start : sweep.starts) {
        float* output = samples.data() + FramesIn(start);
        Oscillator tone;
        double throbPhase = 0.0;
        for (size_t i = 0; i < frames; ++i) {
            const double progress = double(i) / double(frames);
            const double hertz = ValueAt(sweep.hertz, progress);
            const double wave =
                sweep.noise ? noise.Next(hertz, sweep.narrow) : tone.Next(hertz, sweep.bright);
            throbPhase += ValueAt(sweep.pulse, progress) * kTurnPerHertz;
            const double beat = 0.5 + 0.5 * std::cos(throbPhase);
            const double throb = 1.0 - kThrobDepth * (1.0 - beat * beat);
            const double edge =
                std::min(1.0, double(std::min(i, frames - 1 - i)) / (kEdgeSeconds * kSampleRate));
            output[i] += float(wave * ValueAt(sweep.level, progress) * throb * edge);
        }
    }
    return samples;
}

} // namespace brumvale::soundgen
