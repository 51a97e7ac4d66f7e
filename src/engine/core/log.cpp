/*
 * Sends each line to the console if its level passes, and to the registered listeners. The public
 * log functions all end in Write, which holds one process-wide lock for the whole dispatch, so
 * listeners run one at a time. Listeners register and leave under the same lock, so destroying one
 * on another thread waits until a dispatch has finished.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace brumvale::engine {
namespace {

struct LogState {
    // Recursive, since a listener that logs enters Write again on the thread that already holds
    // it.
    std::recursive_mutex mutex;
    std::vector<const LogListener::Callback*> listeners;
    LogLevel consoleLevel = LogLevel::Warning;
    bool notifying = false;
};

/// Never destroyed, so that destructors of other statics may still log.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

std::string WithoutColorTags(std::string_view message) {
    std::string plain(message);
    for (const char* tag : {"<color=", "</color"}) {
        // "<color=red>Hi</color>" becomes "Hi". The search resumes where the tag was cut out, and
        // a tag without its '>' stays in the text.
        for (size_t start = plain.find(tag); start != std::string::npos; start = plain.find(tag, start)) {
            const size_t end = plain.find('>', start);
            if (end == std::string::npos) {
                break;
            }
            plain.erase(start, end - start + 1);
        }
    }
    return plain;
}

const char* Label(LogLevel level) {
    constexpr const char* kLabels[] = {"info", "warning", "error", "exception"};
    return kLabels[static_cast<int>(level)];
}

void Write(LogLevel level, std::string_view message, bool toConsole) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (toConsole || level >= state.consoleLevel) {
        std::fprintf(stderr, "%s: %s\n", Label(level), WithoutColorTags(message).c_str());
    }
    // What a listener itself logs reaches the console only, or it would be fed its own lines for ever.
    if (std::exchange(state.notifying, true)) {
        return;
    }
    // Goes by index and rereads the size, because a listener may register another and so
    // reallocate the vector; the new one then hears this line as well.
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        Guarded([&] { (*state.listeners[i])(level, message); });
    }
    state.notifying = false;
}

} // namespace

LogListener::LogListener(Callback callback) : _callback(std::move(callback)) {
    const std::lock_guard lock(State().mutex);
    State().listeners.push_back(&_callback);
}

LogListener::~LogListener() {
    const std::lock_guard lock(State().mutex);
    std::erase(State().listeners, &_callback);
}

void Log(LogLevel level, std::string_view message) {
    Write(level, message, false);
}

void LogNotice(std::string_view message) {
    Write(LogLevel::Warning, message, true);
}

void SetConsoleLogLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().consoleLevel = level;
}

} // namespace brumvale::engine
