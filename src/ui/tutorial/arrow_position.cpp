/*
 * Finds the middle of the edge of a widget's screen rectangle that the rotation names. Screen y
 * grows upwards, so for a box from (10, 20) to (50, 40) Top gives (30, 40).
 */
#include "ui/tutorial/arrow_position.h"

#include "engine/widgets/widget.h"

namespace brumvale {

engine::Vec2 ArrowPosition(engine::Widget& target, RotationEnum rotation) {
    const engine::Rect box = target.ScreenRect();
    switch (rotation) {
    case RotationEnum::Top:
        return {box.center().x, box.max.y};
    case RotationEnum::Bottom:
        return {box.center().x, box.min.y};
    case RotationEnum::Left:
        return {box.min.x, box.center().y};
    case RotationEnum::Right:
        return {box.max.x, box.center().y};
    default:
        return box.min;
    }
}

} // namespace brumvale
