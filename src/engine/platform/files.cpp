/*
 * Reads whole files and replaces them by way of a draft: the content goes to a new file in the
 * same folder, which is then renamed over the old one. RemoveDrafts recognises what such a write
 * leaves behind by the shape of its name.
 */
#include "engine/platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace brumvale::engine {
namespace fs = std::filesystem;
namespace {

/// The suffix that mkstemp() fills in.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

bool WriteAll(int descriptor, std::string_view content) {
    // write() may take only part of the content or be interrupted by a signal, so the loop goes on
    // with the rest.
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written >= 0) {
            content.remove_prefix(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(descriptor) == 0;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string content(size, '\0');
    // Reading fewer bytes than the size promised also counts as a failure.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
        return std::nullopt;
    }
    return content;
}

bool WritePrivateFile(const fs::path& file, std::string_view content) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::string draft = file.string() + std::string(kDraftSuffix);
    const int descriptor = mkstemp(draft.data()); // born with mode 0600
    if (descriptor < 0) {
        return false;
    }
    const bool complete = WriteAll(descriptor, content);
    // close() stands first so that the descriptor is released even after a failed write. The
    // rename needs all the content on disk, hence the fsync() before it.
    if (close(descriptor) == 0 && complete && std::rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    fs::remove(draft, ignored);
    return false;
}

void RemoveDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + '.';
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // For "a.json" this matches "a.json." and six more characters; "a.json.damaged" has seven
        // and stays.
        const bool draft = name.size() == prefix.size() + kDraftSuffix.size() - 1 && name.starts_with(prefix);
        if (draft && entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
        }
    }
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "brumvale-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "Cannot make a temporary folder");
    }
    // mkdtemp() has put the real name in place of the X's.
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

} // namespace brumvale::engine
