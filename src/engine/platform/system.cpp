/*
 * Asks the operating system for folders, language, memory, disk space and a way to open links, and
 * gathers what the game needs of it in Device. A link goes from OpenUrl to the opener, which
 * answers with a future; OnFrameBegin polls the futures kept in _pendingLinks and runs the
 * callbacks of links that did not open. The device id is read or made when it is first asked for.
 */
#include "engine/platform/system.h"

#include "engine/core/log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brumvale::engine {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kFolderName = "brumvale";
constexpr std::string_view kUnknownDeviceId = "n/a";
constexpr size_t kDeviceIdLength = 32;

std::string_view Environment(const char* name) {
    // getenv() gives null for an unset variable, and a string_view must not be built from null.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A relative path in the variable is ignored. With HOME at /home/me and XDG_DATA_HOME unset, the
// data folder is /home/me/.local/share/brumvale; with XDG_DATA_HOME at /data it is /data/brumvale.
fs::path XdgFolder(const char* variable, std::string_view belowHome) {
    const fs::path chosen = Environment(variable);
    return (chosen.is_absolute() ? chosen : fs::path(Environment("HOME")) / belowHome) / kFolderName;
}

std::string NewDeviceId() {
    std::random_device random;
    // Four numbers padded to eight hex digits each make kDeviceIdLength characters. Without the
    // padding an id could come out shorter, and LoadDeviceId would replace it at the next start.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string LoadDeviceId(const fs::path& file) {
    // A longer file, say one with a line break at its end, is cut to length; a shorter one gets a
    // new id.
    if (const auto stored = ReadFile(file); stored && stored->size() >= kDeviceIdLength) {
        return stored->substr(0, kDeviceIdLength);
    }
    const std::string id = NewDeviceId();
    return WritePrivateFile(file, id) ? id : std::string(kUnknownDeviceId);
}

} // namespace

std::string AppVersion() {
    return BRUMVALE_VERSION;
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string SystemLanguage() {
    // The first variable that is set decides, even when it names no two-letter code: "pt_BR.UTF-8"
    // gives "pt", "de:en" gives "de" and "C" gives "en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string_view locale = Environment(variable); !locale.empty()) {
            const std::string_view code = locale.substr(0, locale.find_first_of("_.:@"));
            return std::string(code.size() == 2 ? code : "en");
        }
    }
    return "en";
}

std::string DecimalText(float value, std::string_view language) {
    static constexpr std::string_view kDecimalComma[] = {"de", "es", "fr", "it", "pt", "ru", "tr"};
    std::string text = fmt::format("{}", value);
    if (std::ranges::find(kDecimalComma, language) != std::end(kDecimalComma)) {
        std::ranges::replace(text, '.', ',');
    }
    return text;
}

int SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::int64_t FreeBytes(const fs::path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // On an error the fields of space_info hold the largest unsigned value, so they must not be
    // used.
    return error ? 0 : static_cast<std::int64_t>(space.available);
}

std::future<bool> OpenInBrowser(const std::string& url) {
    std::promise<bool> opened;
    std::future<bool> answer = opened.get_future();
    // SDL_OpenURL waits for the opener, which on some desktops lives as long as the browser does.
    std::string program = "xdg-open";
    // The argument list wants writable characters, hence the copy.
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        LogWarning("Cannot open a link: {} is not installed", program);
        // The answer is set before returning, so the caller finds it ready.
        opened.set_value(false);
        return answer;
    }
    // The thread waits for the child, which also keeps it from staying a zombie. It is detached
    // because the opener may never end; an end by a signal counts as not opened.
    std::thread([child, opened = std::move(opened)]() mutable {
        int status = 0;
        const bool ended = waitpid(child, &status, 0) == child;
        opened.set_value(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return answer;
}

UserFolders UserFolders::Locate(const fs::path& home) {
    if (!home.empty()) {
        return {.data = home, .config = home, .cache = home / "cache"};
    }
    return {.data = XdgFolder("XDG_DATA_HOME", ".local/share"),
            .config = XdgFolder("XDG_CONFIG_HOME", ".config"),
            .cache = XdgFolder("XDG_CACHE_HOME", ".cache")};
}

// The folders are built from the temporary folder's path, so _temporaryHome must stay declared
// before _folders.
Device::Device() : _temporaryHome(std::in_place), _folders(UserFolders::Locate(_temporaryHome->path())) {}

Device::Device(UserFolders folders, std::string language)
    : _folders(std::move(folders)), _language(std::move(language)) {
    fs::create_directories(_folders.data);
}

const std::string& Device::id() {
    // "n/a" is kept as well, so a failed write is not tried again in the same run.
    if (_id.empty()) {
        _id = LoadDeviceId(_folders.data / "device_id");
    }
    return _id;
}

void Device::OpenUrl(const std::string& url, Callback unopened) {
    if (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:") ||
        url.starts_with("market://")) {
        std::future<bool> opened;
        if (_urlOpener) {
            opened = _urlOpener(url);
        } else {
            // Nothing here can open a link: say so as an opener that failed would.
            std::promise<bool> none;
            none.set_value(false);
            opened = none.get_future();
        }
        // Even an answer that is ready now goes through the list, so the callback never runs
        // inside OpenUrl. Without a callback the answer is dropped.
        if (unopened && opened.valid()) {
            _pendingLinks.push_back({std::move(opened), std::move(unopened)});
        }
    } else {
        LogWarning("Refused to open a link that is neither web nor mail: {}", url);
    }
}

void Device::OnFrameBegin() {
    std::vector<Callback> unopened;
    std::erase_if(_pendingLinks, [&](PendingLink& link) {
        // Waiting for zero seconds only looks whether the answer is there, so a slow opener does
        // not hold up the frame.
        if (link.opened.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return !link.unopened;
        }
        if (!link.opened.get()) {
            unopened.push_back(link.unopened);
        }
        return true;
    });
    // The callbacks run after the sweep because one of them may call OpenUrl, which adds to
    // _pendingLinks.
    for (const Callback& call : unopened) {
        Guarded(call);
    }
}

} // namespace brumvale::engine
