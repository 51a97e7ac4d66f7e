#pragma once

#include "artgen/sound/orchestra.h"

#include <array>

namespace brumvale::soundgen {

using Stereo = std::array<Samples, 2>;

/// The RMS level of the loudest fifth of a second, with the rumble that the ear hardly hears left out.
double Loudness(const Samples& samples);
double Loudness(const Stereo& stereo);
double Peak(const Stereo& stereo);

/// Renders the parts, balances them by their measured loudness, adds the room and brings the whole to its
/// loudness, or as near as its peaks allow. Throws when a part is silent.
Stereo Mix(const Sound& sound, Orchestra& orchestra);

} // namespace brumvale::soundgen
