/*
 * Lists every regular file below the root once, in the constructor, and answers all lookups from
 * that map. Both the listing and Find pass their paths through KeyOf, which is what makes case
 * irrelevant.
 */
#include "engine/platform/resources.h"

#include "engine/platform/files.h"
#include "engine/platform/system.h"

namespace brumvale::engine {
namespace fs = std::filesystem;
namespace {

// Only ASCII letters are lowered; other bytes must match exactly.
std::string KeyOf(std::string_view path) {
    std::string key(path);
    for (char& letter : key) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return key;
}

} // namespace

Resources::Resources() : Resources(ExecutableFolder() / "resources") {}

Resources::Resources(fs::path root) : _root(std::move(root)) {
    std::error_code missingRoot;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(
             _root, fs::directory_options::skip_permission_denied, missingRoot)) {
        if (entry.is_regular_file()) {
            // "Sprites/Index.json" gets the key "sprites/index.json", while the value keeps the
            // real spelling, which opening the file needs. Of two files with the same key, the
            // first listed stays.
            _files.emplace(KeyOf(entry.path().lexically_relative(_root).generic_string()), entry.path());
        }
    }
}

std::optional<fs::path> Resources::Find(std::string_view path) const {
    const auto found = _files.find(KeyOf(path));
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

std::optional<fs::path> Resources::Find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const {
    // The order of the extensions is their order of preference.
    for (const std::string_view extension : extensions) {
        if (auto file = Find(std::string(path).append(extension))) {
            return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::Read(std::string_view path) const {
    const auto file = Find(path);
    return file ? ReadFile(*file) : std::nullopt;
}

} // namespace brumvale::engine
