#pragma once

#include "field/geometry/direction.h"
#include "foundation/display/display_object_container.h"
#include "foundation/time/timer.h"

namespace brumvale {

/// The arrow and the outline on the ground of a sector that is for sale. It stands on the sector's corner,
/// and takes no taps.
class BuySectorCursor : public FSprite {
public:
    BuySectorCursor();

    /// The Direction in which it points. Any other number leaves the pictures as they are.
    int direction() const { return _direction; }
    void setDirection(int direction);

private:
    void handlerTimer();

    BitmapPtr _bitmap;
    BitmapPtr _outline;
    int _direction = Direction::UNDEFINED;
    /// Where the arrow rests, and half of its swing.
    Point _point;
    Point _delta;
    /// A degree of the swing for each step.
    int _frame = 0;
    Timer _timer;
};

} // namespace brumvale
