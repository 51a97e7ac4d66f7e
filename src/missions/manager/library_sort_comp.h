#pragma once

#include "missions/fwd.h"

namespace brumvale {

/// Orders the missions about to start so that exchange missions come first; the others keep no order.
struct LibrarySortComp {
    /// -1 when only a is an exchange mission, 1 when only b is, else 0.
    static int Compare(const Mission& a, const Mission& b);
};

} // namespace brumvale
