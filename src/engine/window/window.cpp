#include "engine/window/window.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/window/sub_buffer_copy.h"
#include "engine/window/window_events.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brumvale::engine {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;
constexpr int kChannelBits = 8;
/// Below this refresh rate, waiting for the monitor would cost frames.
constexpr int kMinSyncedHertz = 59;
/// A software rasterizer wakes every one of its threads for each picture it paints, however little of it
/// changed: with at most this many, a frame painted whole still takes well under a frame's time, and one
/// that changed little wakes fewer.
constexpr int kMostRasterizerThreads = 8;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

SDL_Window* OpenWindow(const Window::Options& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        Fail("No window with OpenGL ES 3 can be opened");
    }
    return window;
}

} // namespace

Window::Video::Video(bool offscreen) {
    // Read when the driver starts; the player's own setting is kept.
    if (!IsSet("LP_NUM_THREADS")) {
        const int threads = std::clamp(SDL_GetCPUCount(), 1, kMostRasterizerThreads);
        SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    }
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        // Left to itself, SDL would settle for a window that nobody can see.
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            throw std::runtime_error("No display was found: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    // With nobody reading events, an interrupt that SDL turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (result != 0) {
        Fail("The display cannot be opened");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : _video(options.offscreen), _window(OpenWindow(options), &SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), &SDL_GL_DeleteContext) {
    if (!_context) {
        Fail("The graphics driver offers no OpenGL ES 3");
    }
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(_window.get(), std::min(kMinWidth, options.width),
                                 std::min(kMinHeight, options.height));
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
        SDL_GL_SetSwapInterval(mode.refresh_rate >= kMinSyncedHertz ? 1 : 0);
        _copy = SubBufferCopy::For(_window.get());
    }
}

Window::~Window() = default;

void Window::Fit(Screen& screen) const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    screen.Resize(width, height);
    screen.SetFullscreen((SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0);
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(_window.get(), width, height);
}

void Window::PumpEvents() {
    // While text input is on, an input method may swallow keys or put up a keyboard.
    if (const bool typing = Scene::Get<Input>().keyFocus(); typing != SDL_IsTextInputActive()) {
        (typing ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    SDL_PumpEvents();
    Fit(Screen::Get());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _exposed =
            _exposed || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
        DeliverEvent(event, Vec2(std::max(width, 1), std::max(height, 1)));
    }
    const bool minimised = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(_minimised, minimised) != minimised) {
        Screen::Get().hiddenChanged.Emit(minimised);
    }
}

void Window::Present(std::span<const Rect> changed) {
    if (!_copy) {
        SDL_GL_SwapWindow(_window.get());
        return;
    }
    if (std::exchange(_exposed, false)) {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window.get(), &width, &height);
        _copy->Show({Vec2(0.0f), Vec2(width, height)});
        return;
    }
    for (const Rect& area : changed) {
        _copy->Show(area);
    }
}

} // namespace brumvale::engine
