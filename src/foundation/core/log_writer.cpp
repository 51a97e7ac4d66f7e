#include "foundation/core/log_writer.h"

#include "engine/scene/clock.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <filesystem>
#include <fstream>

namespace brumvale {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view NameOf(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Warning:
        return "Warning";
    case engine::LogLevel::Error:
        return "Error";
    case engine::LogLevel::Exception:
        return "Exception";
    case engine::LogLevel::Info:
        break;
    }
    return "Log";
}

} // namespace

LogWriter::LogWriter(const std::string& dataPath, const std::string& company, const std::string& fileName) {
    try {
        Initialize(dataPath, LogFolder(dataPath, company), fileName);
    } catch (const std::filesystem::filesystem_error&) {
        engine::LogInfo("LogWriter not used because of exception");
    }
}

std::string LogWriter::LogFolder(const std::string& dataPath, const std::string& company) {
    for (const std::string storage : {"/data/data", "/mnt/sdcard", "/storage/emulated/0/"}) {
        if (StringUtils::Contains(dataPath, storage)) {
            return std::filesystem::path(storage) / company / "log";
        }
    }
    return dataPath;
}

void LogWriter::Initialize(const std::string& dataPath, const std::string& folder,
                           const std::string& fileName) {
    const bool created = std::filesystem::create_directories(folder);
    engine::Log(engine::LogLevel::Info, created ? "Directory created" : "Save directory already exist");
    _logPath = folder + "/" + fileName;
    std::filesystem::remove(_logPath);
    engine::LogInfo("Old app path: {}; New app path: {};", dataPath, folder);
    engine::LogInfo("Log file location: {}", _logPath);
    _listener.emplace([this](engine::LogLevel level, std::string_view message) { Log(message, "", level); });
}

void LogWriter::Log(std::string_view log, std::string_view callstack, engine::LogLevel type) const {
    if (!_listener) {
        return;
    }
    // Opened for each message, so that a crash loses none.
    std::ofstream file(_logPath, std::ios::app | std::ios::ate | std::ios::binary);
    if (file.tellp() == 0) {
        file << kByteOrderMark;
    }
    const std::string time = NumberToString(static_cast<float>(engine::Time().game));
    file << NameOf(type) << ": " << time << ": " << log << '\n' << callstack << "\n\n\n";
}

} // namespace brumvale
