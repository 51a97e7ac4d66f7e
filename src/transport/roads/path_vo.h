#pragma once

#include "field/fwd.h"
#include "foundation/fwd.h"

namespace brumvale {

/// One step of a path.
struct PathVO {
    GameFieldObjectRoadDataPtr road;
    /// Its neighbours in the same path; null at the ends.
    const PathVO* prev = nullptr;
    const PathVO* next = nullptr;
    /// The Direction in which it is entered or, in a path searched from the finish, left; 0 where there is no
    /// such move.
    int direction = 0;
    /// Where the piece lay when the path was found, by which a drive can tell that it has been moved.
    int x = 0;
    int y = 0;
    /// Not set by the search.
    std::weak_ptr<DisplayObjectContainer> target;
};

} // namespace brumvale
