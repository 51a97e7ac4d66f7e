#pragma once

#include "artgen/sound/samples.h"
#include "artgen/sound/score.h"

namespace brumvale::soundgen {

/// Synthesises the sweep at each of its starts; the same sweep always gives the same samples.
Samples RenderSweep(const Sweep& sweep);

} // namespace brumvale::soundgen
