/*
 * Sorts log messages by level as they arrive; a test takes out those it expects, and the
 * destructor turns the errors left over into failures.
 */
#include "support/log_guard.h"

#include <gtest/gtest.h>

namespace brumvale {
namespace {

// Removes the matching lines and returns their number, so a second call with the same text counts
// only newer ones.
int TakeLines(std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::erase_if(
        lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace

LogGuard::LogGuard()
    : _listener([this](engine::LogLevel level, std::string_view message) {
          // Levels below Warning are dropped.
          if (level >= engine::LogLevel::Error) {
              _errors.emplace_back(message);
          } else if (level == engine::LogLevel::Warning) {
              _warnings.emplace_back(message);
          }
      }) {}

LogGuard::~LogGuard() {
    for (const std::string& error : _errors) {
        ADD_FAILURE() << "Unexpected error in the log: " << error;
    }
}

int LogGuard::TakeErrors(std::string_view text) {
    return TakeLines(_errors, text);
}

int LogGuard::TakeWarnings(std::string_view text) {
    return TakeLines(_warnings, text);
}

} // namespace brumvale
