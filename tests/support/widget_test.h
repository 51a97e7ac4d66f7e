#pragma once

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace brumvale {

/// Matches a rectangle by its bottom-left corner and its size.
inline auto IsRect(float x, float y, float width, float height) {
    constexpr float kTolerance = 0.02f;
    return testing::ResultOf(
        [](const engine::Rect& rect) {
            return std::vector{rect.min.x, rect.min.y, rect.width(), rect.height()};
        },
        testing::Pointwise(testing::FloatNear(kTolerance), std::vector{x, y, width, height}));
}

/// A canvas on a screen of the reference size, where a unit is a pixel, and a mouse to work it with.
class WidgetTest : public EngineTest {
protected:
    using Vec2 = engine::Vec2;

    /// A new child of that size, which may be partly kAuto.
    static engine::Widget& Box(engine::Node& parent, Vec2 size = Vec2(engine::kAuto)) {
        return engine::Widget::Of(parent.AddChild("Box")).SetSize(size);
    }

    /// A new child of the canvas with its bottom-left corner there.
    engine::Widget& BoxAt(Vec2 corner, Vec2 size = Vec2(engine::kAuto)) {
        return Box(canvas.node(), size).Pin(engine::anchor::kBottomLeft, corner);
    }

    void Tap(Vec2 point) {
        input.PressMouse(point);
        Step();
        input.ReleaseMouse(point);
        Step();
    }

    /// Presses and moves, a step a frame, and keeps holding.
    void DragWithoutRelease(Vec2 from, Vec2 to, int frames = 5) {
        input.PressMouse(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            input.MoveMouse(engine::Lerp(from, to, float(i) / float(frames)));
            Step();
        }
    }

    void Drag(Vec2 from, Vec2 to, int frames = 5) {
        DragWithoutRelease(from, to, frames);
        input.ReleaseMouse(to);
        Step();
    }

    void Hit(engine::Key key) {
        input.PressKey(key);
        input.ReleaseKey(key);
        Step();
    }

    engine::Input& input = engine::Scene::Get<engine::Input>();
    engine::Canvas& canvas = engine::Node::Create("Canvas").Add<engine::Canvas>();
};

} // namespace brumvale
