#pragma once

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "support/log_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brumvale {

/// A fresh offscreen engine of 1280 x 720 pixels, on a virtual clock and with a home of its own. An error in
/// the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) { gameEngine.Step(frames); }
    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / engine::kFrameSeconds))); }

    /// Saves the screen as a PNG, to be looked at.
    void Shot(const std::filesystem::path& file) { gameEngine.Screenshot(file); }

    LogGuard log;
    engine::TemporaryFolder homeFolder;
    engine::Engine gameEngine{{.offscreen = true, .home = homeFolder.path()}};
    engine::Scene& scene = gameEngine.scene();
};

} // namespace brumvale
