#pragma once

#include "engine/core/math.h"

#include <memory>
#include <span>
#include <string>

struct SDL_Window;

namespace brumvale::engine {

class Screen;
class SubBufferCopy;

/// The desktop window and its OpenGL ES 3 context, which is current for as long as this lives.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1;
        int height = 1;
        bool fullscreen = false;
        /// Only a context is wanted: no display is needed and nothing is shown.
        bool offscreen = false;
    };

    /// Throws, with one line that a player can act on, when there is no usable display or driver.
    explicit Window(const Options& options);
    ~Window();

    /// Gives the screen the window's size in pixels.
    void Fit(Screen& screen) const;
    void SetSize(int width, int height);
    /// Hands what the player and the desktop did to the current scene's Input and Screen.
    void PumpEvents();
    /// Shows what was painted into the back buffer: these parts of it, which are all that changed since the
    /// last call, or all of it.
    void Present(std::span<const Rect> changed);
    /// Whether the back buffer still holds what was painted into it once that is shown.
    bool keepsPicture() const { return _copy != nullptr; }
    bool minimised() const { return _minimised; }

private:
    /// SDL's video side, for as long as this lives.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<SubBufferCopy> _copy;
    /// The desktop lost what the window showed.
    bool _exposed = true;
    bool _minimised = false;
};

} // namespace brumvale::engine
