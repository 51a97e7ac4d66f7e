#pragma once

#include "engine/core/log.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

/// Copies every log message into a file, begun anew at each start. It never throws: when the file cannot be
/// made or written, the messages are left out.
class LogWriter {
public:
    LogWriter(const std::string& dataPath, const std::string& company, const std::string& fileName);

    /// The company's log folder when the data lies on a phone's storage; otherwise the data folder itself.
    static std::string LogFolder(const std::string& dataPath, const std::string& company);

    void Log(std::string_view log, std::string_view callstack, engine::LogLevel type) const;

private:
    void Initialize(const std::string& dataPath, const std::string& folder, const std::string& fileName);

    std::string _logPath;
    std::optional<engine::LogListener> _listener;
};

} // namespace brumvale
