/*
 * Fits the interface to the screen, now and after each resize: one component picks the side by
 * which a canvas scales, the other moves a widget's anchors.
 */
#include "ui/widgets/screen_adapters.h"

#include "engine/render/screen.h"

namespace brumvale {

using engine::CanvasMatch;
using engine::Screen;
using engine::Vec2;

void CanvasScalerSwitcher::OnEnable() {
    Screen::Get().resized.Add({this, &CanvasScalerSwitcher::Switch});
    // Catches up with a resize that came while it was disabled.
    Switch();
}

void CanvasScalerSwitcher::OnDisable() {
    Screen::Get().resized.RemoveAllOf(this);
}

void CanvasScalerSwitcher::Switch() {
    auto* canvas = node().Get<engine::Canvas>();
    const Vec2 screen = Screen::Get().size();
    // Against 800 by 500, or 1.6, a screen of 1000 by 800 is narrower at 1.25.
    const bool narrower = screen.x / screen.y < _referenceSize.x / _referenceSize.y;
    const CanvasMatch mode = narrower ? CanvasMatch::Width : CanvasMatch::Height;
    if (canvas && mode != _lastMode) {
        _lastMode = mode;
        canvas->SetMatch(mode);
        canvas->SetReferenceSize(_referenceSize);
    }
}

void SafeAreaResizer::OnCreate() {
    if (!node().Get<engine::Widget>()) {
        engine::LogError("Rect transform required");
        return;
    }
    Screen::Get().resized.Add({this, &SafeAreaResizer::Resize});
    Resize();
}

void SafeAreaResizer::Resize() {
    if (auto* widget = node().Get<engine::Widget>()) {
        const Vec2 size = Screen::Get().size();
        const engine::Rect safe = Screen::Get().safeArea();
        // With 1000 across and a safe area from 50 to 960, factors of 1 give anchors 0.05 and
        // 0.96.
        widget->SetAnchors(safe.min * _anchorMinK / size, (size - (size - safe.max) * _anchorMaxK) / size);
    }
}

} // namespace brumvale
