#pragma once

#include "artgen/pictures/output/sprite.h"

namespace brumvale::artgen {

constexpr int kPageSize = 2048;
/// How far each sprite's edges are repeated around it, so that filtering never reaches a neighbour.
constexpr int kPadding = 2;

/// One texture of the atlas.
struct Page {
    struct Entry {
        const Sprite* sprite;
        glm::ivec2 corner;
    };

    std::string fileName;
    std::vector<Entry> entries;
    /// Whether the game reads the page only for the windows that show its pictures, and not at the start.
    bool shownAlone = false;
};

/// Packs each atlas group into pages of its own. Those of "field" and "ui" are read at the start; those of
/// any other group, whose pictures only windows show, are shown alone. A group "ui/comics" is a part of "ui"
/// on pages of its own: its pictures, and those that stay in "ui", keep the alignment to picking's cells
/// that they have with all of them packed together. Throws when a sprite is too large or a path is used
/// twice.
std::vector<Page> PackPages(const std::vector<Sprite>& sprites);

/// Writes the index and those pages that differ from the last run's, and deletes pages no longer needed.
void WriteAtlas(const std::vector<Page>& pages, const std::filesystem::path& folder);

} // namespace brumvale::artgen
