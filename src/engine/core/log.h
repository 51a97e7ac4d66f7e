#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace brumvale::engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Receives every log line for as long as it lives. It may be called from any thread that logs.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback _callback;
};

/// Writes one line to the listeners and, without its colour tags, to the console.
void Log(LogLevel level, std::string_view message);

/// Lines below this level stay off the console (Warning at first). Listeners get them all.
void SetConsoleLogLevel(LogLevel level);

/// A warning that the player should see even while the console shows errors only (no sound card, say):
/// it goes to the console whatever its level. Say it once.
void LogNotice(std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `call`; what it throws is logged and goes no further. Returns whether it ran to its end.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Log(LogLevel::Exception, error.what());
        return false;
    }
}

} // namespace brumvale::engine
