/*
 * Sizes a canvas to the screen. Each change of reference size, match or screen ends in
 * FitToScreen, which scales and centres the node and gives the widget the screen's size in canvas
 * units. OnEnable registers the canvas and listens for resizing; OnDisable undoes both.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/screen.h"
#include "engine/widgets/widget_system.h"

namespace brumvale::engine {

void Canvas::SetReferenceSize(Vec2 size) {
    _referenceSize = size;
    FitToScreen();
}

void Canvas::SetMatch(CanvasMatch match) {
    _match = match;
    FitToScreen();
}

// At 1920 by 1200 the default reference gives ratios of 1.5 and 1.67; Both takes 1.5, making the
// canvas 1280 by 800.
float Canvas::scaleFactor() const {
    const Vec2 ratio = Screen::Get().size() / _referenceSize;
    if (_match == CanvasMatch::Both) {
        return std::min(ratio.x, ratio.y);
    }
    return _match == CanvasMatch::Width ? ratio.x : ratio.y;
}

Node& Canvas::SafeArea() {
    if (!_safeArea) {
        _safeArea = Widget::Of(node().AddChild("SafeArea"));
        // Sets the new child's anchors, which are fractions of the screen.
        FitToScreen();
    }
    return _safeArea->node();
}

void Canvas::FitToScreen() {
    const Screen& screen = Screen::Get();
    const float scale = scaleFactor();
    node().SetLocalScale(scale);
    node().SetLocalPosition(screen.size() * 0.5f);
    widget().SetSize(screen.size() / scale);
    if (_safeArea) {
        _safeArea->SetAnchors(screen.safeArea().min / screen.size(), screen.safeArea().max / screen.size());
    }
}

void Canvas::OnEnable() {
    Scene::Get<WidgetSystem>()._canvases.push_back(this);
    Screen::Get().resized.Add({this, &Canvas::FitToScreen});
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Scene::Get<WidgetSystem>()._canvases, this);
    Screen::Get().resized.RemoveAllOf(this);
}

} // namespace brumvale::engine
