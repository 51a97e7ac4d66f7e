#pragma once

#include "foundation/display/display_object_container.h"

namespace brumvale {

/// The flakes that fall in the winter seasons.
class Snowfall : public FSprite {
public:
    Snowfall();

    /// The size of the area in which they fall.
    void init(int width, int height);
    void setIsAnimationEnabled(bool enabled);
};

} // namespace brumvale
