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
        window.SetOffset({0.0f, -window.size().y / 2});
    } else if (const std::optional<Vec2> point = _target()) {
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
    const engine::Rect rect = window.rect();
    Vec2 shift(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        shift[axis] =
            std::min(std::max(0.0f, room.min[axis] - rect.min[axis]), room.max[axis] - rect.max[axis]);
    }
    Widget::Of(*content).SetShift(shift);
    if (engine::Node* tail = content->Find("Tail")) {
        const float reach = std::max(0.0f, rect.width() / 2 - kTailMargin);
        Widget::Of(*tail).SetShift({std::clamp(-shift.x, -reach, reach), 0.0f});
        tail->SetActive(_target && std::abs(shift.y) < kTailMargin);
    }
}

} // namespace brumvale
