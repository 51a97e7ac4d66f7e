#pragma once

#include "ui/window/window_base.h"

#include <vector>

namespace brumvale {

/// A ring of dots that turns and swings about its vertical axis.
class WaitTimerEffect : public engine::Component {
public:
    static constexpr int numElements = 20;
    static constexpr float radius = 60.0f;

    void OnCreate() override;
    void OnFrame() override;

private:
    std::vector<engine::Handle<engine::Node>> _elements;
};

/// Stands over the interface while a store purchase runs. Whoever opens it closes it.
class WaitTimer : public WindowBase {
public:
    void Build() override;
};

} // namespace brumvale
