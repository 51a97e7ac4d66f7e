#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brumvale::engine {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces the file in one step, so that a crash leaves either the old content or the new. Only its owner
/// can read it, and missing folders are made. Returns whether it was written.
[[nodiscard]] bool WritePrivateFile(const std::filesystem::path& file, std::string_view content);
/// Removes the drafts of the file that writes cut short by a kill have left beside it. Call it before
/// anything writes the file again.
void RemoveDrafts(const std::filesystem::path& file);

/// A new, empty folder that is removed with all it holds when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace brumvale::engine
