/*
 * Sorts sprites into groups by atlas name, packs each group into square pages and writes those
 * with a JSON index of where each sprite lies. PackPages rejects repeated paths and lets PackGroup
 * fill one page after another from a FreeRoom; WriteAtlas then draws the changed pages in
 * parallel, deletes stale ones and writes the index last. Pages point into the caller's sprites,
 * so that vector must stay alive and unchanged until WriteAtlas returns. Packing follows only the
 * order, sizes and atlas names of the sprites, so equal input gives equal pages.
 */
#include "artgen/pictures/output/atlas.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "artgen/pictures/output/parallel.h"

namespace brumvale::artgen {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::set<std::string, std::less<>> kAtlasesOfTheStart{"field", "ui"};

/// The free room of a page, kept as all the largest empty rectangles.
class FreeRoom {
public:
    /// Takes the topmost place that fits.
    std::optional<glm::ivec2> Take(glm::ivec2 size) {
        // Any free spot lies within one of the largest rectangles, so trying just their low
        // corners finds the topmost place, and the leftmost among equally high ones.
        const Box* best = nullptr;
        for (const Box& box : _boxes) {
            if (box.Contains({box.low, box.low + size}) &&
                (!best || std::tie(box.low.y, box.low.x) < std::tie(best->low.y, best->low.x))) {
                best = &box;
            }
        }
        if (!best) {
            return std::nullopt;
        }
        const glm::ivec2 corner = best->low;
        Remove({corner, corner + size});
        return corner;
    }

private:
    struct Box {
        glm::ivec2 low;
        glm::ivec2 high;

        bool Contains(const Box& other) const {
            return low.x <= other.low.x && low.y <= other.low.y && high.x >= other.high.x &&
                   high.y >= other.high.y;
        }
        // The comparisons are strict, so boxes that merely share an edge do not overlap and Remove
        // leaves them whole.
        bool Overlaps(const Box& other) const {
            return low.x < other.high.x && low.y < other.high.y && high.x > other.low.x &&
                   high.y > other.low.y;
        }
    };

    // Replaces each box that `used` cuts by up to four: what is left of it, above it, right of it
    // and below it, each as long as the old box allows. Taking 100 x 50 from an empty page leaves
    // (100, 0)-(2048, 2048) and (0, 50)-(2048, 2048), which overlap; the left and upper pieces are
    // empty.
    void Remove(const Box& used) {
        std::vector<Box> pieces;
        for (const Box& box : _boxes) {
            if (box.Overlaps(used)) {
                pieces.insert(pieces.end(), {{box.low, {used.low.x, box.high.y}},
                                             {box.low, {box.high.x, used.low.y}},
                                             {{used.high.x, box.low.y}, box.high},
                                             {{box.low.x, used.high.y}, box.high}});
            }
        }
        std::erase_if(_boxes, [&](const Box& box) { return box.Overlaps(used); });
        for (const Box& piece : pieces) {
            const bool isEmpty = piece.low.x >= piece.high.x || piece.low.y >= piece.high.y;
            // Keeps only the largest rectangles: a piece within a known box adds nothing, and a
            // box within the new piece is dropped. Of two equal pieces the second is skipped.
            if (!isEmpty &&
                std::ranges::none_of(_boxes, [&](const Box& box) { return box.Contains(piece); })) {
                std::erase_if(_boxes, [&](const Box& box) { return piece.Contains(box); });
                _boxes.push_back(piece);
            }
        }
    }

    std::vector<Box> _boxes{{{0, 0}, {kPageSize, kPageSize}}};
};

/// Picking tells a picture's solid parts in square cells of this many pixels, aligned to its page.
constexpr int kPickingCell = 4;

/// Where each picture's pixels begin on its page.
using Corners = std::map<const Sprite*, glm::ivec2>;

// How far to move `given` up, 0 to 3, so that it equals `wanted` modulo the cell. The remainder of
// a negative number is negative in C++, hence the second step: for wanted 5 and given 14, -9 % 4
// is -1, which becomes 3, and 17 lies in its cell as 5 does.
int CellShift(int wanted, int given) {
    return ((wanted - given) % kPickingCell + kPickingCell) % kPickingCell;
}

/// With `keepCells`, every picture lies as it does there modulo picking's cells, so that what a tap on it
/// hits stays the same; that takes up to a cell's width more room a side.
void PackGroup(const std::string& name, std::vector<const Sprite*> waiting, std::vector<Page>& pages,
               const Corners* keepCells = nullptr) {
    const int slack = keepCells ? kPickingCell - 1 : 0;
    // Tallest first wastes less room; the stable sort keeps sprites of equal height in the order
    // given, so that runs agree.
    std::ranges::stable_sort(waiting, std::greater(),
                             [](const Sprite* sprite) { return sprite->bitmap.height; });
    std::string fileName = name;
    std::ranges::replace(fileName, '/', '_');
    for (int number = 0; !waiting.empty(); ++number) {
        // The whole group name is looked up, so "ui/comics" is not "ui": its pages, from
        // ui_comics_0.png on, are shown alone.
        Page page{fmt::format("{}_{}.png", fileName, number), {}, !kAtlasesOfTheStart.contains(name)};
        FreeRoom room;
        std::vector<const Sprite*> leftOver;
        for (const Sprite* sprite : waiting) {
            if (const auto box = room.Take(sprite->bitmap.size() + 2 * kPadding + slack)) {
                glm::ivec2 corner = *box + kPadding;
                // The shift is at most 3 a side, which the slack in the size taken covers, so the
                // padding still ends inside the box.
                if (keepCells) {
                    const glm::ivec2 wanted = keepCells->at(sprite);
                    corner += glm::ivec2(CellShift(wanted.x, corner.x), CellShift(wanted.y, corner.y));
                }
                page.entries.push_back({sprite, corner});
            } else {
                leftOver.push_back(sprite);
            }
        }
        // Nothing fitted even an empty page, so another round would never end. The largest side
        // that fits is 2048 - 4 = 2044 pixels, or 2041 with the slack.
        if (page.entries.empty()) {
            throw std::runtime_error(waiting.front()->path + " is too large for a page; lower its scale");
        }
        pages.push_back(std::move(page));
        waiting = std::move(leftOver);
    }
}

/// Where the pictures of an atlas would lie with those of its parts packed among them.
Corners CornersWithParts(const std::string& name, const std::vector<Sprite>& sprites) {
    std::vector<const Sprite*> all;
    for (const Sprite& sprite : sprites) {
        if (sprite.atlas == name || sprite.atlas.starts_with(name + '/')) {
            all.push_back(&sprite);
        }
    }
    // These pages serve only to read the corners from and are never written. Corners on different
    // pages may be equal, which does no harm as PackGroup uses them modulo the cell.
    std::vector<Page> pages;
    PackGroup(name, all, pages);
    Corners corners;
    for (const Page& page : pages) {
        for (const auto& [sprite, corner] : page.entries) {
            corners[sprite] = corner;
        }
    }
    return corners;
}

Bitmap Compose(const Page& page) {
    Bitmap bitmap({kPageSize, kPageSize});
    for (const auto& [sprite, corner] : page.entries) {
        const Bitmap& source = sprite->bitmap;
        // Runs over the padding too and clamps back into the sprite, so columns -2 and -1 repeat
        // column 0. Corners are at least kPadding, so this never goes below 0 on the page.
        for (int y = -kPadding; y < source.height + kPadding; ++y) {
            for (int x = -kPadding; x < source.width + kPadding; ++x) {
                bitmap.at(corner.x + x, corner.y + y) =
                    source.at(std::clamp(x, 0, source.width - 1), std::clamp(y, 0, source.height - 1));
            }
        }
    }
    return bitmap;
}

void WritePageIfChanged(const Page& page, const fs::path& folder) {
    // Covers the version and corner of each sprite in order, so a sprite that is redrawn, moved,
    // added or removed makes the page differ.
    Hasher version;
    for (const auto& [sprite, corner] : page.entries) {
        version.Add(sprite->version);
        version.Add(corner);
    }
    const fs::path path = folder / page.fileName;
    const fs::path stamp = fs::path(path).replace_extension(".version");
    std::uint64_t written = 0;
    if (std::ifstream(stamp) >> written && written == version.value() && fs::exists(path)) {
        return;
    }
    // The stamp goes before the image is touched and comes back after it is written. A run that
    // breaks off in between leaves no stamp, and the next one draws the page again.
    fs::remove(stamp);
    WritePng(Compose(page), path);
    std::ofstream(stamp) << version.value();
}

json Describe(const Page::Entry& entry, std::size_t page) {
    const SpriteLayout& layout = entry.sprite->layout;
    const Bitmap& bitmap = entry.sprite->bitmap;
    // The rectangle is in page pixels and leaves out the padding. The border, the opaque flags and
    // the centre's colours are written only when set, so a reader must take a missing key as none.
    json description{{"page", page},
                     {"rect", {entry.corner.x, entry.corner.y, bitmap.width, bitmap.height}},
                     {"scale", layout.scale},
                     {"size", {layout.size.x, layout.size.y}},
                     {"offset", {layout.offset.x, layout.offset.y}},
                     {"pivot", {layout.pivot.x, layout.pivot.y}}};
    if (layout.border != glm::vec4(0)) {
        description["border"] = {layout.border[0], layout.border[1], layout.border[2], layout.border[3]};
    }
    if (layout.opaque) {
        description["opaque"] = true;
    }
    if (layout.opaqueCentre) {
        description["opaque_centre"] = true;
    }
    if (layout.centreColours) {
        json& corners = description["centre_colours"] = json::array();
        for (const glm::vec3& colour : *layout.centreColours) {
            corners.push_back({colour.r, colour.g, colour.b});
        }
    }
    return description;
}

} // namespace

std::vector<Page> PackPages(const std::vector<Sprite>& sprites) {
    std::map<std::string, std::vector<const Sprite*>> groups;
    std::set<std::string> paths;
    for (const Sprite& sprite : sprites) {
        // Paths that differ only in case count as the same. The check spans all groups, since the
        // index holds every sprite in one object under its path.
        std::string folded = sprite.path;
        std::ranges::transform(folded, folded.begin(),
                               [](unsigned char letter) { return std::tolower(letter); });
        if (!paths.insert(folded).second) {
            throw std::runtime_error("two pictures are called " + sprite.path);
        }
        groups[sprite.atlas].push_back(&sprite);
    }
    std::vector<Page> pages;
    for (const auto& [name, members] : groups) {
        // For "ui" and "ui/comics" alike this is "ui". A part always counts as split, since its
        // own name starts with "ui/", even when nothing stays in "ui" itself.
        const std::string whole = name.substr(0, name.find('/'));
        const bool split = std::ranges::any_of(
            groups, [&](const auto& group) { return group.first.starts_with(whole + '/'); });
        if (split) {
            // Where a picture lies modulo picking's cells decides what a tap on it hits, and modulo two
            // what its half-size copy looks like, so putting an atlas's parts on pages of their own
            // changes neither, for them or for the pictures that stay.
            const Corners corners = CornersWithParts(whole, sprites);
            PackGroup(name, members, pages, &corners);
        } else {
            PackGroup(name, members, pages);
        }
    }
    return pages;
}

void WriteAtlas(const std::vector<Page>& pages, const fs::path& folder) {
    fs::create_directories(folder);
    ForEachInParallel(pages.size(), [&](std::size_t i) { WritePageIfChanged(pages[i], folder); });
    // Goes by the stamps, so an image without one is left alone. The image is removed before its
    // stamp: if that is interrupted, the next run still finds the stamp and finishes.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path image = fs::path(entry.path()).replace_extension(".png");
        if (entry.path().extension() == ".version" &&
            std::ranges::count(pages, image.filename().string(), &Page::fileName) == 0) {
            fs::remove(image);
            fs::remove(entry.path());
        }
    }
    json index{{"pages", json::array()}, {"pages_shown_alone", json::array()}, {"sprites", json::object()}};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        index["pages"].push_back(pages[i].fileName);
        if (pages[i].shownAlone) {
            index["pages_shown_alone"].push_back(i);
        }
        for (const Page::Entry& entry : pages[i].entries) {
            index["sprites"][entry.sprite->path] = Describe(entry, i);
        }
    }
    // std::endl flushes, so that a failed write shows in the stream's state before it is tested.
    if (!(std::ofstream(folder / "index.json") << index << std::endl)) {
        throw std::runtime_error("cannot write the index in " + folder.string());
    }
}

} // namespace brumvale::artgen
