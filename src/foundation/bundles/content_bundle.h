#pragma once

#include "engine/render/fwd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace brumvale {

/// An archive of named files. It is the line "BRUMVALE BUNDLE 1" and then, for each file, a line with its
/// name, a line with its length in decimal, and its bytes. Names are compared without case.
class ContentBundle {
public:
    using Files = std::map<std::string, std::string>;

    static std::string Pack(const Files& files);
    /// Null for anything but a whole archive.
    static std::shared_ptr<ContentBundle> Open(std::string_view bytes);

    /// By lower-case name.
    const Files& files() const { return _files; }
    /// Null when there is no such file.
    const std::string* Find(std::string_view name) const;
    /// Null also when the file is no picture.
    engine::SpritePtr LoadSprite(std::string_view name) const;

private:
    Files _files;
};

} // namespace brumvale
