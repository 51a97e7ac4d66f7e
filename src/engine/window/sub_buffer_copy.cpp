#include "engine/window/sub_buffer_copy.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstring>
#include <string_view>

namespace brumvale::engine {
namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

/// Through the desktop's own GL binding, which SDL uses on X11 unless it chose EGL.
class GlxCopy : public SubBufferCopy {
public:
    using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);

    GlxCopy(Display* display, ::Window window, CopySubBuffer copy)
        : _display(display), _window(window), _copy(copy) {}

    void Show(const Rect& area) override {
        const int left = static_cast<int>(std::lround(area.min.x));
        const int bottom = static_cast<int>(std::lround(area.min.y));
        _copy(_display, _window, left, bottom, static_cast<int>(std::lround(area.max.x)) - left,
              static_cast<int>(std::lround(area.max.y)) - bottom);
    }

private:
    Display* _display;
    ::Window _window;
    CopySubBuffer _copy;
};

/// Whether the space-separated list names the extension.
bool Names(const char* extensions, std::string_view extension) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) {
            return true;
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

} // namespace

std::unique_ptr<SubBufferCopy> SubBufferCopy::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    // A GLX function found by name may be a stub for a binding that is not in use: the context tells.
    const auto currentContext = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions =
        reinterpret_cast<const char* (*)(Display*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<GlxCopy::CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!currentContext || !currentContext() || !extensions || !copy) {
        return nullptr;
    }
    // SDL opens its windows on the display's default screen.
    if (!Names(extensions(info.info.x11.display, 0), kExtension)) {
        return nullptr;
    }
    return std::make_unique<GlxCopy>(info.info.x11.display, info.info.x11.window, copy);
}

} // namespace brumvale::engine
