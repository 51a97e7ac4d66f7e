#pragma once

#include "engine/core/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Fails the test, when it goes out of scope, on every logged error that the test has not taken.
class LogGuard {
public:
    LogGuard();
    ~LogGuard();

    /// Accepts the errors logged so far that contain `text`; returns how many there were.
    int TakeErrors(std::string_view text);
    /// The same for warnings, which fail no test when they are left.
    int TakeWarnings(std::string_view text);

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    engine::LogListener _listener;
};

} // namespace brumvale
