/*
 * Compares the size or safe area before and after each change, so setting the same values again
 * emits no `resized`.
 */
#include "engine/render/screen.h"

namespace brumvale::engine {

void Screen::Resize(int width, int height) {
    const Vec2 before = size();
    _width = std::max(width, 1);
    _height = std::max(height, 1);
    if (size() != before) {
        resized.Emit();
    }
}

void Screen::RequestSize(int width, int height) {
    Resize(width, height);
    // Passes on the clamped size, even when nothing changed.
    sizeRequested.Emit(_width, _height);
}

void Screen::SetSafeInsets(Vec2 leftAndBottom, Vec2 rightAndTop) {
    const Rect before = safeArea();
    _insetMin = leftAndBottom;
    _insetMax = rightAndTop;
    if (safeArea() != before) {
        resized.Emit();
    }
}

} // namespace brumvale::engine
