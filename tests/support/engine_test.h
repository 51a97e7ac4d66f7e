#pragma once

#include "engine/scene/scene.h"
#include "support/log_guard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brumvale {

/// A fresh scene on a virtual clock. An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            scene.Step();
        }
    }

    void Wait(float seconds) { Step(static_cast<int>(std::ceil(seconds / engine::kFrameSeconds))); }

    LogGuard log;
    engine::Scene scene;
};

} // namespace brumvale
