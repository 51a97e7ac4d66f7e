#pragma once

namespace brumvale {

/// Releases everything of which a game session has one.
class Dezerorive2000 {
public:
    static void KillInstance();
};

} // namespace brumvale
