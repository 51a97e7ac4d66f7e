#pragma once

#include "engine/platform/files.h"
#include "engine/scene/scene.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::engine {

/// The game's version, such as "1.2.0".
std::string AppVersion();
std::filesystem::path ExecutableFolder();
/// The two-letter code of the user's locale; "en" when it names no language.
std::string SystemLanguage();
/// A price or other fraction as the language writes it: the shortest text that reads back as the same float,
/// with a decimal comma in the languages that write one.
std::string DecimalText(float value, std::string_view language);
int SystemMemoryMegabytes();
/// The room left for this user on the disk that holds the folder; 0 when it is not known.
std::int64_t FreeBytes(const std::filesystem::path& folder);
/// Hands the URL to the desktop's opener, without a shell. The answer is ready once the opener has
/// finished (which may be never): whether it could open the link.
std::future<bool> OpenInBrowser(const std::string& url);

/// Where the game keeps the player's files.
struct UserFolders {
    /// Saves, preferences and logs.
    std::filesystem::path data;
    /// Settings.
    std::filesystem::path config;
    /// What can be fetched again.
    std::filesystem::path cache;

    /// The XDG folders, or all under `home` when one is given. Makes none of them.
    static UserFolders Locate(const std::filesystem::path& home = {});
};

/// The machine as the game sees it. The one that Scene::Get makes touches nothing of the user's: it speaks
/// English, keeps its files in a temporary folder and opens no link. The program installs the real one:
///
///     scene.Install<Device>(UserFolders::Locate(home), SystemLanguage()).SetUrlOpener(&OpenInBrowser);
class Device : public System {
public:
    Device();
    /// Makes the data folder.
    Device(UserFolders folders, std::string language);

    const UserFolders& folders() const { return _folders; }
    /// A two-letter code.
    const std::string& language() const { return _language; }
    void SetLanguage(std::string language) { _language = std::move(language); }

    /// Random, made on first use and kept in the data folder; "n/a" when it cannot be kept.
    const std::string& id();

    /// Opens an http, https, mailto or app-store (market) link; any other is refused with a warning. When
    /// the opener answers that it could not (no mail program, say), or there is none, `unopened` runs at a
    /// later frame.
    void OpenUrl(const std::string& url, Callback unopened = {});
    using UrlOpener = std::function<std::future<bool>(const std::string&)>;
    void SetUrlOpener(UrlOpener opener) { _urlOpener = std::move(opener); }

    void OnFrameBegin() override;

private:
    std::optional<TemporaryFolder> _temporaryHome;
    UserFolders _folders;
    std::string _language = "en";
    std::string _id;
    UrlOpener _urlOpener;
    struct PendingLink {
        std::future<bool> opened;
        Callback unopened;
    };
    /// Links whose opener has not answered yet, when somebody wants to know.
    std::vector<PendingLink> _pendingLinks;
};

} // namespace brumvale::engine
