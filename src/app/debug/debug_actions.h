#pragma once

#include "engine/scene/component.h"

namespace brumvale {

/// Operations to bind to buttons while debugging. The game as it ships has no such buttons.
class DebugActions : public engine::Component {
public:
    void KillSession();
    /// Each of these three makes the game show again what it shows only once.
    void ResetGDPR();
    void ResetMoveTutorial();
    void ResetFreeOilState();
    /// Opens the inventory, closes all windows a frame later and opens it again in the next.
    void TestCloseAllWindows();
};

} // namespace brumvale
