/*
 * Builds all sprites from one JSON index when the atlas is made, and afterwards only looks them
 * up. ReadIndex first measures how much of each page is used, then makes a texture for each page,
 * and last the sprites that point to them. The helpers read fields with at() and get(), which
 * throw on missing or wrong ones; the constructor catches that and logs it.
 */
#include "engine/render/atlas.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

#include <nlohmann/json.hpp>

namespace brumvale::engine {
namespace {

using nlohmann::json;

constexpr std::string_view kIndexPath = "sprites/index.json";

// Makes "Effects\Star" and "effects/star" the same key. Sprites are stored and looked up through
// it, so both sides must use it.
std::string KeyOf(std::string_view path) {
    std::string key(path);
    for (char& c : key) {
        if (c == '\\') {
            c = '/';
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return key;
}

Vec2 PairAt(const json& numbers, size_t first = 0) {
    return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

Sprite::Layout ReadLayout(const json& entry) {
    const json& rect = entry.at("rect");
    // The rect lists x, y, width and height, in that order.
    Sprite::Layout layout{.source = Rect::FromCorner(PairAt(rect), PairAt(rect, 2)),
                          .scale = entry.at("scale").get<float>(),
                          .size = PairAt(entry.at("size")),
                          .offset = PairAt(entry.at("offset")),
                          .pivot = PairAt(entry.at("pivot")),
                          .opaque = entry.value("opaque", false),
                          .opaqueCentre = entry.value("opaque_centre", false)};
    if (const auto border = entry.find("border"); border != entry.end()) {
        const Vec2 low = PairAt(*border);
        const Vec2 high = PairAt(*border, 2);
        layout.border = {low.x, low.y, high.x, high.y};
    }
    // The colours count only for a picture whose centre is opaque. Fewer than four of them make
    // the index damaged.
    if (const auto colors = entry.find("centre_colours"); colors != entry.end() && layout.opaqueCentre) {
        // Listed with the picture's bottom row first, as texture coordinates run.
        std::array<Color, 4> corners;
        for (size_t i = 0; i < corners.size(); ++i) {
            const json& rgb = colors->at(i);
            corners[i] = {rgb.at(0).get<float>(), rgb.at(1).get<float>(), rgb.at(2).get<float>(), 1.0f};
        }
        layout.centreColors = corners;
    }
    return layout;
}

// Gives for each page the end of its lowest-reaching sprite, counted in rows from y = 0: sprites
// at y 0 with height 64 and at y 100 with height 30 give 130. A page without sprites gives 0.
std::vector<int> CountRowsInUse(const json& index) {
    std::vector<int> rows(index.at("pages").size());
    for (const json& entry : index.at("sprites")) {
        const json& rect = entry.at("rect");
        int& used = rows.at(entry.at("page").get<size_t>());
        used = std::max(used, rect.at(1).get<int>() + rect.at(3).get<int>());
    }
    return rows;
}

} // namespace

Atlas::Atlas() {
    const Resources& resources = Scene::Get<Resources>();
    const auto file = resources.Find(kIndexPath);
    // Without an index the atlas stays empty, and nothing is logged.
    if (!file) {
        return;
    }
    try {
        // Sprites read before a damaged entry stay in the atlas.
        ReadIndex(resources.Read(kIndexPath).value_or(""), file->parent_path());
    } catch (const std::exception& error) {
        LogError("The sprite index {} is damaged: {}", file->string(), error.what());
    }
}

void Atlas::ReadIndex(const std::string& text, const std::string& folder) {
    const json index = json::parse(text);
    // This also checks each sprite's page number before any texture is made.
    const std::vector<int> rowsInUse = CountRowsInUse(index);
    std::vector<bool> alone(rowsInUse.size(), false);
    if (const auto listed = index.find("pages_shown_alone"); listed != index.end()) {
        for (const json& page : *listed) {
            alone.at(page.get<size_t>()) = true;
        }
    }
    // The pages that the start reads share one texture, and are numbered within it.
    std::vector<int> sharedRows;
    // The list must be complete before the loop below, since every shared page is given all of it.
    for (size_t page = 0; page < rowsInUse.size(); ++page) {
        if (!alone[page]) {
            sharedRows.push_back(rowsInUse[page]);
        }
    }
    int shared = 0;
    for (size_t page = 0; page < rowsInUse.size(); ++page) {
        std::string file = folder + '/' + index.at("pages").at(page).get<std::string>();
        // The counter moves on only for shared pages: of four pages with page 1 alone, pages 0, 2
        // and 3 become 0, 1 and 2, matching their places in sharedRows. _pages still holds all
        // four, so a sprite's page number indexes it directly.
        _pages.push_back(alone[page] ? Texture::PageShownAlone(std::move(file), rowsInUse[page])
                                     : Texture::AtlasPage(std::move(file), shared++, sharedRows));
    }
    for (const auto& [path, entry] : index.at("sprites").items()) {
        // The sprite gets the path as the index spells it; only the key is lowered.
        _sprites[KeyOf(path)] =
            std::make_shared<Sprite>(path, _pages.at(entry.at("page").get<size_t>()), ReadLayout(entry));
    }
}

SpritePtr Atlas::Find(std::string_view path) const {
    const auto found = _sprites.find(KeyOf(path));
    return found == _sprites.end() ? nullptr : found->second;
}

std::vector<std::string> Atlas::List(std::string_view prefix) const {
    const std::string start = KeyOf(prefix);
    std::vector<std::string> paths;
    for (const auto& [path, sprite] : _sprites) {
        // The prefix is plain text, not a folder: "effects/st" finds "effects/star". The paths
        // returned are the lowered keys.
        if (path.starts_with(start)) {
            paths.push_back(path);
        }
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace brumvale::engine
