#pragma once

#include "artgen/pictures/output/sprite.h"

namespace brumvale::artgen {

/// Keeps drawn pictures in a folder, named by a hash of their description and of the generator itself. Any
/// number of threads and processes may share the folder.
class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path folder);

    /// The picture's sprites, drawn only when they are not in the cache.
    std::vector<Sprite> Get(const Node& picture) const;
    /// Deletes what no run has used for a few days.
    void Prune() const;

private:
    std::filesystem::path _folder;
    Hasher _generator;
};

} // namespace brumvale::artgen
