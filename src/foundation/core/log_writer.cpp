/*
 * Copies log messages into a file by way of a listener. The constructor picks a folder, creates
 * it, removes the previous file and only then registers the listener, which hands each message to
 * Log. A filesystem error on the way leaves the listener empty, and Log then returns at once.
 */
#include "foundation/core/log_writer.h"

#include "engine/scene/clock.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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
    // The first match in this order wins. With company "zelkorn", a data path of
    // "/storage/emulated/0/Android" gives "/storage/emulated/0/zelkorn/log".
    for (const std::string storage : {"/data/data", "/mnt/sdcard", "/storage/emulated/0/"}) {
        if (StringUtils::Contains(dataPath, storage)) {
            return std::filesystem::path(storage) / company / "log";
        }
    }
    return dataPath;
}

void LogWriter::Initialize(const std::string& dataPath, const std::string& folder,
                           const std::string& fileName) {
    // The result is false when the folder was already there, which is no error; a real failure
    // throws and ends up in the constructor's catch.
    const bool created = std::filesystem::create_directories(folder);
    engine::Log(engine::LogLevel::Info, created ? "Directory created" : "Save directory already exist");
    _logPath = folder + "/" + fileName;
    std::filesystem::remove(_logPath);
    engine::LogInfo("Old app path: {}; New app path: {};", dataPath, folder);
    engine::LogInfo("Log file location: {}", _logPath);
    // Set last, since Log takes its presence to mean that the path is ready. It captures this, so
    // the writer must stay at one address while it listens.
    _listener.emplace([this](engine::LogLevel level, std::string_view message) { Log(message, "", level); });
}

void LogWriter::Log(std::string_view log, std::string_view callstack, engine::LogLevel type) const {
    if (!_listener) {
        return;
    }
    // Opened for each message, so that a crash loses none. Like the preferences, it is for its owner alone.
    const int file = open(_logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) {
        return;
    }
    const std::string time = NumberToString(static_cast<float>(engine::Time().game));
    // An offset of 0 at the end means the file is empty, so the byte order mark goes before the
    // first entry only.
    std::string entry = lseek(file, 0, SEEK_END) == 0 ? std::string(kByteOrderMark) : std::string();
    entry += fmt::format("{}: {}: {}\n{}\n\n\n", NameOf(type), time, log, callstack);
    // A write may take only part of the entry, so the loop goes on with what is left. An
    // interrupted write returns -1, which removes nothing and is tried again; another error drops
    // the rest.
    for (std::string_view left = entry; !left.empty();) {
        const ssize_t written = write(file, left.data(), left.size());
        if (written < 0 && errno != EINTR) {
            break;
        }
        left.remove_prefix(std::max<ssize_t>(written, 0));
    }
    close(file);
}

} // namespace brumvale
