/*
 * Places a window over a point in every frame and then shifts its contents back into the safe
 * area. PointAt and PointAtWorld store a function that projects a fixed world point anew for each
 * Follow, so the window keeps up with the camera. Follow moves the window itself; KeepOnScreen
 * then shifts only the child "Content", and its tail the other way, so that it goes on pointing at
 * the target.
 */
#include "ui/window/popup_anchor.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/widgets/widget.h"
#include "field/geometry/iso_math.h"

#include <cmath>

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Widget;

/// The tail keeps this far from the frame's corners.
constexpr float kTailMargin = 64.0f;

/// The window's rectangle grown by what stands out over the edge of its frame, such as its close button, as
/// it lies before `shift` moves it. The tail only points, and may leave the screen.
engine::Rect DrawnRect(Widget& window, const engine::Node& content, Vec2 shift) {
    engine::Rect drawn = window.rect();
    for (engine::Node* child : content.children()) {
        Widget* part = child ? child->Get<Widget>() : nullptr;
        if (!part || !child->activeSelf() || child->name() == "Tail") {
            continue;
        }
        const engine::Rect screen = part->ScreenRect();
        // The shift of the last frame is taken out again. Otherwise a shift of 30 would make the
        // contents seem to fit, the next frame would set it back to 0, and they would jump to and
        // fro.
        const Vec2 a = window.ToLocal(screen.min) - shift;
        const Vec2 b = window.ToLocal(screen.max) - shift;
        drawn = drawn.Union(engine::Rect{a, a}).Union(engine::Rect{b, b});
    }
    return drawn;
}

} // namespace

void PopupAnchor::PointAt(const GameFieldObject& object) {
    PointAtWorld(Vec2(IsoMath::ObjectTopCenterWorld(object)));
}

void PopupAnchor::PointAtWorld(Vec2 worldPoint) {
    _target = [worldPoint] { return engine::Camera::Main().WorldToScreen(worldPoint); };
    Follow();
}

void PopupAnchor::Follow() {
    if (!running()) {
        return;
    }
    Widget& window = Widget::Of(node());
    if (!_target) {
        // With the bottom pivot that MountPopup sets, moving down by half the height centres the
        // window on its anchor.
        window.SetOffset({0.0f, -window.size().y / 2});
    } else if (const std::optional<Vec2> point = _target()) {
        // When the target yields no point, the window stays where it was last put.
        window.SetScreenPosition(*point);
    }
    KeepOnScreen();
}

void PopupAnchor::KeepOnScreen() {
    engine::Node* content = node().Find("Content");
    if (!content) {
        return;
    }
    Widget& window = Widget::Of(node());
    const engine::Rect safe = engine::Screen::Get().safeArea();
    const engine::Rect room{window.ToLocal(safe.min), window.ToLocal(safe.max)};
    const engine::Rect rect = DrawnRect(window, *content, Widget::Of(*content).shift());
    Vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        // With room from 0 to 800, contents at -30 to 270 shift by 30, and contents at 600 to 850
        // by -50. Contents at -50 to 850 cannot fit: the max edge wins and the shift is -50.
        shift[axis] =
            std::min(std::max(0.0f, room.min[axis] - rect.min[axis]), room.max[axis] - rect.max[axis]);
    }
    Widget::Of(*content).SetShift(shift);
    if (engine::Node* tail = content->Find("Tail")) {
        // Kept from going below 0, since std::clamp needs a lower bound no greater than the upper.
        // At a width of 300 the tail moves by at most 86 either way.
        const float reach = std::max(0.0f, window.rect().width() / 2 - kTailMargin);
        Widget::Of(*tail).SetShift({std::clamp(-shift.x, -reach, reach), 0.0f});
        tail->SetActive(_target && std::abs(shift.y) < kTailMargin);
    }
}

} // namespace brumvale
