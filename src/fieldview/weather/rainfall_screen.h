#pragma once

#include "foundation/display/movie_clip.h"

namespace brumvale {

/// The rain that covers the view during a shower.
class RainfallScreen : public ParticleCloud {
public:
    RainfallScreen();

    /// In world units, y up.
    void Translate(float dx, float dy);
};

} // namespace brumvale
