#pragma once

#include "foundation/display/display_object_container.h"

namespace brumvale {

/// The arrow on the ground of a sector that is for sale. It stands on the sector's corner.
class BuySectorCursor : public FSprite {
public:
    BuySectorCursor();

    /// The Direction in which it points.
    void setDirection(int direction);
};

} // namespace brumvale
