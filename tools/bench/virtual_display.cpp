/*
 * Starts an X server as a child process and points DISPLAY and SDL_VIDEODRIVER at it, then undoes
 * both on destruction. The constructor blocks on a pipe until the server reports its display
 * number, so the environment changes only once there is a display to name. The old values are
 * saved before anything else runs.
 */
#include "virtual_display.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace brumvale {
namespace {

constexpr const char* kServer = "Xvfb";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Variable() reads an unset variable as empty, so an empty value here means removing it.
void Restore(const char* name, const std::string& value) {
    if (value.empty()) {
        unsetenv(name);
    } else {
        setenv(name, value.c_str(), 1);
    }
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
    : _oldDisplay(Variable("DISPLAY")), _oldDriver(Variable("SDL_VIDEODRIVER")) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("No pipe for the X server's display number");
    }
    // The server picks a free display and writes its number to the pipe once it is ready.
    std::vector<std::string> words{kServer,     "-displayfd", std::to_string(pipe[1]),
                                   "-screen",   "0",          fmt::format("{}x{}x24", width, height),
                                   "-nolisten", "tcp"};
    // These point into the strings of words, which must stay unchanged until the spawn; the null
    // marks the end of the list.
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    const int failed = posix_spawnp(&_pid, kServer, nullptr, nullptr, arguments.data(), environ);
    // The child holds its own copy of the write end. While this one stayed open, a server that
    // died early would never bring the read below to its end.
    close(pipe[1]);
    if (failed != 0) {
        close(pipe[0]);
        throw std::runtime_error(
            fmt::format("{} cannot be started; packages-window.txt installs it", kServer));
    }
    std::string number;
    std::array<char, 16> buffer{};
    // A read interrupted by a signal adds nothing and is tried again.
    for (ssize_t read = 0;
         (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0 || (read < 0 && errno == EINTR);) {
        number.append(buffer.data(), static_cast<size_t>(std::max<ssize_t>(read, 0)));
        if (number.find('\n') != std::string::npos) {
            break;
        }
    }
    close(pipe[0]);
    if (number.empty()) {
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        throw std::runtime_error(fmt::format("{} started, but opened no display", kServer));
    }
    // A reply of "99" and a newline gives ":99".
    setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
    Restore("DISPLAY", _oldDisplay);
    Restore("SDL_VIDEODRIVER", _oldDriver);
}

} // namespace brumvale
