#pragma once

namespace brumvale {

/// Points an idle player at something to do.
class Reminder {
public:
    /// The player has acted: the idle time starts again.
    void reset();
    void setPause(bool paused);
};

} // namespace brumvale
