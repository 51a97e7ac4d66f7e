#pragma once

#include "engine/render/fwd.h"
#include "engine/scene/scene.h"
#include "engine/text/font.h"

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumvale::engine {

/// White glyphs in textures, each made when it is first needed. They are drawn several times too large and
/// averaged down, which lets a letter stand between two pixels and keeps the spacing even. When too many
/// pages have filled up, all are dropped between two frames.
class GlyphAtlas : public System {
public:
    static constexpr int kStepsPerPixel = 3;
    /// The largest font size, in pixels, that is sure to fit a page.
    static constexpr float kMaxSize = 256.0f;
    /// Four megabytes each.
    static constexpr size_t kMostPagesPrepared = 3;
    static constexpr int kPreparedEachFrame = 4;

    /// Lengths are in steps.
    struct Key {
        char32_t code = 0;
        int size = 0;
        int outline = 0;
        /// How far right of a whole pixel the pen stands.
        int phase = 0;

        // The check takes the zero that a defaulted comparison is measured against for a null pointer.
        // NOLINTNEXTLINE(modernize-use-nullptr)
        auto operator<=>(const Key&) const = default;
    };

    /// Text is drawn a glyph at a time every frame, so they are found by hash rather than by order.
    struct KeyHash {
        size_t operator()(const Key& key) const {
            std::uint64_t mixed = key.code;
            for (const int part : {key.size, key.outline, key.phase}) {
                mixed = mixed * kHashMultiplier + static_cast<std::uint32_t>(part);
            }
            return std::hash<std::uint64_t>{}(mixed);
        }
        static constexpr std::uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ull;
    };

    struct Glyph {
        /// Null for one without ink.
        Texture* page = nullptr;
        /// In pixels from the pen's whole pixel on the baseline.
        Rect area;
        Rect uv;
    };

    /// Good until the end of the frame.
    const Glyph& Find(const Key& key);
    /// Makes each letter at the key's size and outline, at every phase, a few at the end of each frame. It
    /// gives up once kMostPagesPrepared pages are in use, so that it never leads to the pages being dropped.
    void Prepare(std::u32string_view letters, Key key);
    bool preparing() const { return !_toPrepare.empty(); }
    int glyphCount() const { return static_cast<int>(_glyphs.size()); }
    const std::vector<TexturePtr>& pages() const { return _pages; }

    void OnFrameEnd() override;

private:
    Glyph Make(const Key& key);
    /// A letter's ink does not depend on where the pen stands, and a text needs it at several phases.
    const Coverage& CoverageOf(const Key& key);
    /// Copies the picture to a free place; returns its top-left corner in the last page.
    Vec2 Store(const Pixels& picture);

    std::unordered_map<Key, Glyph, KeyHash> _glyphs;
    /// Without their phase, first to be made first.
    std::deque<Key> _toPrepare;
    /// Made this frame, by key without its phase. Large letters take much room, so they are kept no longer.
    std::map<Key, Coverage> _coverages;
    std::vector<TexturePtr> _pages;
    int _shelfX = 0;
    int _shelfY = 0;
    int _shelfHeight = 0;
};

} // namespace brumvale::engine
