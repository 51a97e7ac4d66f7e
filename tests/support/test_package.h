#pragma once

#include "engine/platform/files.h"

#include <string>
#include <vector>

namespace brumvale {

/// Gives the current scene a resource folder of its own, with blank sprites and silent sounds.
class TestPackage {
public:
    struct Picture {
        std::string path;
        int width;
        int height;
    };

    /// Each sound lasts one second.
    explicit TestPackage(const std::vector<Picture>& pictures, const std::vector<std::string>& sounds = {});

private:
    void Write(const std::string& path, const std::string& content) const;

    engine::TemporaryFolder _folder;
};

} // namespace brumvale
