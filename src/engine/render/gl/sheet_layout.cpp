/*
 * Packs atlas pages and their half-size copies into columns one page wide. The constructor tries
 * one column, then more, until the height fits too, and keeps that arrangement; UvMap then turns a
 * place into a scale and an offset on the sheet.
 */
#include "engine/render/gl/sheet_layout.h"

#include "engine/render/texture.h"

#include <numeric>
#include <stdexcept>

namespace brumvale::engine {
namespace {

constexpr int kPageSide = Texture::kPageSide;
/// Filtering reads a little past a picture's edge.
constexpr int kMarginRows = 4;

} // namespace

SheetLayout::SheetLayout(std::span<const int> rowsInUse, int maxSide) {
    std::vector<int> rows;
    for (const int used : rowsInUse) {
        // Even, so that the half-size copy gets a whole number of rows: 101 rows in use become 105
        // / 2 * 2 = 104.
        rows.push_back(std::min((used + kMarginRows) / 2 * 2, kPageSide));
    }
    for (int columns = 1; columns * kPageSide <= maxSide; ++columns) {
        Arrange(rows, columns);
        if (_height <= maxSide) {
            return;
        }
    }
    throw std::runtime_error("The pictures do not fit into this graphics driver's largest texture");
}

void SheetLayout::Arrange(const std::vector<int>& rows, int columns) {
    std::vector<int> filled(columns);
    const auto takeStrip = [&](int height) {
        const auto shortest = std::ranges::min_element(filled);
        const Place place{static_cast<int>(shortest - filled.begin()) * kPageSide, *shortest, height};
        *shortest += height;
        return place;
    };

    // Tallest first, so that the columns end level and the two copies that share a strip are alike.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater(), [&](size_t page) { return rows[page]; });

    _pages.resize(rows.size());
    _halves.resize(rows.size());
    for (const size_t page : order) {
        _pages[page] = takeStrip(rows[page]);
    }
    // With rows of 300, 200 and 100 in two columns, the pages fill both to 300, the first two
    // halves share a strip of 150, the third takes 50 in the other column, and the height is 450.
    for (size_t i = 0; i < order.size(); i += 2) {
        const Place strip = takeStrip(rows[order[i]] / 2);
        _halves[order[i]] = strip;
        if (i + 1 < order.size()) {
            _halves[order[i + 1]] = {strip.x + kPageSide / 2, strip.y, rows[order[i + 1]] / 2};
        }
    }
    _width = columns * kPageSide;
    _height = std::ranges::max(filled);
}

Affine SheetLayout::UvMap(int page, bool halfSize) const {
    const Place& place = PlaceOf(page, halfSize);
    const Vec2 size(_width, _height);
    // A page's coordinates span its full side, not just the rows kept. On a sheet two columns
    // wide, u = 0.5 on a page in the second becomes 0.5 * 0.5 + 0.5 = 0.75.
    const Vec2 scale = Vec2(halfSize ? kPageSide / 2 : kPageSide) / size;
    return {.xAxis = {scale.x, 0.0f},
            .yAxis = {0.0f, scale.y},
            .origin = Vec3(Vec2(place.x, place.y) / size, 0.0f)};
}

} // namespace brumvale::engine
