#pragma once

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/scene.h"

namespace brumvale::engine {

/// The surface that the game is shown on, in pixels from its bottom left.
class Screen : public System {
public:
    static Screen& Get() { return Scene::Get<Screen>(); }

    int width() const { return _width; }
    int height() const { return _height; }
    Vec2 size() const { return Vec2(_width, _height); }
    Rect bounds() const { return {Vec2(0.0f), size()}; }
    /// The part that nothing covers: all of it, unless there are insets.
    Rect safeArea() const { return {_insetMin, size() - _insetMax}; }

    /// Called by the engine when its window changes, and by tests. No side gets shorter than 1.
    void Resize(int width, int height);
    void SetSafeInsets(Vec2 leftAndBottom, Vec2 rightAndTop);

    /// Whether the window covers the whole display; set by the engine.
    bool fullscreen() const { return _fullscreen; }
    void SetFullscreen(bool fullscreen) { _fullscreen = fullscreen; }
    /// Resizes the screen and, through `sizeRequested`, the window if there is one.
    void RequestSize(int width, int height);

    Signal<int, int> sizeRequested;
    /// The size or the safe area is no longer what it was.
    Signal<> resized;
    /// The window gained or lost the keyboard.
    Signal<bool> focusChanged;
    /// The window was minimised (true) or brought back.
    Signal<bool> hiddenChanged;

private:
    int _width = 1280;
    int _height = 720;
    bool _fullscreen = false;
    Vec2 _insetMin{0.0f};
    Vec2 _insetMax{0.0f};
};

} // namespace brumvale::engine
