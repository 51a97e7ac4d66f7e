#pragma once

#include "engine/widgets/canvas.h"

#include <optional>

namespace brumvale {

/// Scales the canvas of its node so that the whole reference size always fits: by width on a screen that is
/// narrower than that, else by height.
class CanvasScalerSwitcher : public engine::Component {
public:
    explicit CanvasScalerSwitcher(engine::Vec2 referenceSize = {800.0f, 500.0f})
        : _referenceSize(referenceSize) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void Switch();

    engine::Vec2 _referenceSize;
    std::optional<engine::CanvasMatch> _lastMode;
};

/// Keeps its node's widget, whose parent covers the screen, inside the safe area.
class SafeAreaResizer : public engine::Component {
public:
    /// For the left and bottom, and the right and top: 1 keeps out of the inset on that side, 0 ignores it.
    explicit SafeAreaResizer(engine::Vec2 anchorMinK = engine::Vec2(1.0f),
                             engine::Vec2 anchorMaxK = engine::Vec2(1.0f))
        : _anchorMinK(anchorMinK), _anchorMaxK(anchorMaxK) {}

    void Resize();

    void OnCreate() override;

private:
    engine::Vec2 _anchorMinK;
    engine::Vec2 _anchorMaxK;
};

} // namespace brumvale
