/*
 * Turns glyph keys into pictures packed on shared texture pages. Find answers from its cache or
 * calls Make, which takes the oversized ink from CoverageOf, averages it down to pixels and has
 * Store copy it to a shelf. Cached glyphs point into the pages, so both are dropped together, in
 * OnFrameEnd.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/font.h"

#include <cmath>

namespace brumvale::engine {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMaxPages = 6;
constexpr int kSteps = GlyphAtlas::kStepsPerPixel;

// Rounds down for negative steps too: step -1 lies in pixel -1, where integer division would give
// 0.
int FloorToPixel(int steps) {
    return static_cast<int>(std::floor(float(steps) / kSteps));
}

std::uint8_t AverageAt(const Coverage& coverage, int left, int top) {
    int sum = 0;
    for (int y = top; y < top + kSteps; ++y) {
        for (int x = left; x < left + kSteps; ++x) {
            sum += coverage.At(x, y);
        }
    }
    return static_cast<std::uint8_t>(sum / (kSteps * kSteps));
}

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Key& key) {
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : _glyphs.emplace(key, Make(key)).first->second;
}

const Coverage& GlyphAtlas::CoverageOf(const Key& key) {
    Key ink = key;
    ink.phase = 0;
    const auto found = _coverages.find(ink);
    return found != _coverages.end()
               ? found->second
               : _coverages.emplace(ink, Scene::Get<Font>().Rasterise(key.code, key.size, key.outline))
                     .first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Make(const Key& key) {
    const Coverage& coverage = CoverageOf(key);
    if (coverage.values.empty()) {
        return {};
    }
    // A clear pixel all round keeps neighbours in the page from bleeding in when the text is scaled.
    const int inkLeft = coverage.left + key.phase;
    // With inkLeft 4 and width 5 the ink fills steps 4 to 8, so pixels 1 and 2; left becomes 0 and
    // right 4, a clear pixel on either side.
    const int left = FloorToPixel(inkLeft) - 1;
    const int right = FloorToPixel(inkLeft + coverage.width - 1) + 2;
    const int bottom = FloorToPixel(coverage.top - coverage.height) - 1;
    const int top = FloorToPixel(coverage.top - 1) + 2;

    Pixels picture(right - left, top - bottom, {255, 255, 255, 0});
    for (int y = 0; y < picture.height(); ++y) {
        const std::span<Rgba> row = picture.Row(y);
        for (int x = 0; x < picture.width(); ++x) {
            // Picture and coverage both run downwards while top counts upwards, hence the
            // subtraction. Squares that reach past the ink read zeros there.
            row[x].a = AverageAt(coverage, (left + x) * kSteps - inkLeft, coverage.top - (top - y) * kSteps);
        }
    }
    const Vec2 corner = Store(picture);
    // Read after Store, which may have begun a new page.
    return {.page = _pages.back().get(),
            .area = {Vec2(left, bottom), Vec2(right, top)},
            .uv = {(corner + Vec2(0, picture.height())) / float(kPageSide),
                   (corner + Vec2(picture.width(), 0)) / float(kPageSide)}};
}

Vec2 GlyphAtlas::Store(const Pixels& picture) {
    // A full shelf is closed, and the next begins below its tallest picture.
    if (_shelfX + picture.width() > kPageSide) {
        _shelfX = 0;
        _shelfY += std::exchange(_shelfHeight, 0);
    }
    if (_pages.empty() || _shelfY + picture.height() > kPageSide) {
        _pages.push_back(Texture::Create(kPageSide, kPageSide));
        _shelfX = _shelfY = _shelfHeight = 0;
    }
    _pages.back()->Update(_shelfX, _shelfY, picture);
    _shelfHeight = std::max(_shelfHeight, picture.height());
    return Vec2(std::exchange(_shelfX, _shelfX + picture.width()), _shelfY);
}

void GlyphAtlas::OnFrameEnd() {
    _coverages.clear();
    if (_pages.size() > kMaxPages) {
        // The shelf position may stay stale, as Store resets it on finding no pages.
        _glyphs.clear();
        _pages.clear();
    }
}

} // namespace brumvale::engine
