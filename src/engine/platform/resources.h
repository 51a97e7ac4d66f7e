#pragma once

#include "engine/scene/scene.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace brumvale::engine {

/// The files that come with the game, named by their path below the resource root and compared without case.
/// The root is listed once, so a miss is cheap and silent and no path leads outside it.
///
///     Scene::Get<Resources>().Read("default_text.xml")
class Resources : public System {
public:
    /// The folder "resources" beside the executable.
    Resources();
    explicit Resources(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }

    /// The file of that path, extension included.
    std::optional<std::filesystem::path> Find(std::string_view path) const;
    /// The first that exists of the path with each extension (".ogg") added.
    std::optional<std::filesystem::path> Find(std::string_view path,
                                              std::initializer_list<std::string_view> extensions) const;
    /// The content of Find's file.
    std::optional<std::string> Read(std::string_view path) const;

private:
    std::filesystem::path _root;
    std::unordered_map<std::string, std::filesystem::path> _files;
};

} // namespace brumvale::engine
