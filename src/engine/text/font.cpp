/*
 * Measures and rasterises glyphs from two open copies of one font file. One stays at
 * kMeasuringSize and gives advances and kerning as fractions of the font size, cached by character
 * or pair; the other changes size and outline as Rasterise draws. Both uses pass characters
 * through Shown, so they agree on the substitute for a missing one. Pairs can also be queued for
 * kerning, and OnFrameEnd works them off a few at a time.
 */
#include "engine/text/font.h"

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/text/utf8.h"

#include <SDL_ttf.h>

namespace brumvale::engine {
namespace {

constexpr std::string_view kFontFile = "fonts/Comfortaa-Bold.ttf";
/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;
constexpr int kAlphaShift = 24;
/// Each costs about a microsecond.
constexpr int kPairsPreparedEachFrame = 16;

/// The alpha of a rendered glyph, cut to its ink; `left` and `top` are not set.
Coverage InkOf(const SDL_Surface& surface) {
    // The pitch counts bytes and a pixel has four, hence the division; rows may be padded, so the
    // width would not do.
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint32_t*>(surface.pixels) + y * surface.pitch / 4;
        return static_cast<std::uint8_t>(row[x] >> kAlphaShift);
    };
    // The bounds start inside out, so a glyph without ink keeps right below left: a surface 5 wide
    // gives -1 - 5 + 1 = -5, cut to a width of 0, and the copying loops do not run.
    int left = surface.w;
    int right = -1;
    int top = surface.h;
    int bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    Coverage ink{.width = std::max(0, right - left + 1), .height = std::max(0, bottom - top + 1)};
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            ink.values.push_back(alphaAt(x, y));
        }
    }
    return ink;
}

/// A stroke follows the glyph's edge, so it is concentric with the glyph and hollow where that is thick.
Coverage Fattened(const Coverage& glyph, Coverage stroke) {
    // A stroke 24 wide around a glyph 20 wide has a margin of 2: a glyph's left of 3 becomes 1,
    // while top, which counts upward, grows by its margin.
    const int marginX = (stroke.width - glyph.width) / 2;
    const int marginY = (stroke.height - glyph.height) / 2;
    stroke.left = glyph.left - marginX;
    stroke.top = glyph.top + marginY;
    for (int y = 0; y < stroke.height; ++y) {
        for (int x = 0; x < stroke.width; ++x) {
            std::uint8_t& value = stroke.values[size_t(y) * stroke.width + x];
            // Taking the larger value fills the hollow without adding up where the two overlap. In
            // the margin, At is asked about places outside the glyph.
            value = std::max(value, glyph.At(x - marginX, y - marginY));
        }
    }
    return stroke;
}

} // namespace

/// An open font file.
class Font::Face {
public:
    struct Metrics {
        int left = 0;
        int top = 0;
        int advance = 0;
    };

    /// Null when it cannot be read.
    static std::unique_ptr<Face> Open(const std::filesystem::path& file) {
        if (TTF_Init() != 0) {
            return nullptr;
        }
        // Made even when the font does not open, so that the destructor's TTF_Quit matches the
        // TTF_Init above.
        auto face = std::make_unique<Face>(TTF_OpenFont(file.c_str(), kMeasuringSize));
        if (!face->_font) {
            return nullptr;
        }
        // Hinting fits outlines to the pixels of one size, and measures taken there would not
        // scale to others.
        TTF_SetFontHinting(face->_font, TTF_HINTING_NONE);
        return face;
    }

    explicit Face(TTF_Font* font) : _font(font) {}
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(_font);
        TTF_Quit();
    }

    bool Has(char32_t code) const { return TTF_GlyphIsProvided32(_font, code) != 0; }

    Metrics MetricsOf(char32_t code) const {
        Metrics metrics;
        TTF_GlyphMetrics32(_font, code, &metrics.left, nullptr, nullptr, &metrics.top, &metrics.advance);
        return metrics;
    }

    int WidthOf(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(_font, EncodeUtf8(text).c_str(), &width, nullptr);
        return width;
    }

    Coverage Render(char32_t code, int size, int outline) {
        TTF_SetFontOutline(_font, outline);
        TTF_SetFontSize(_font, size);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(_font, code, {255, 255, 255, 255}), &SDL_FreeSurface);
        return surface ? InkOf(*surface) : Coverage{};
    }

private:
    TTF_Font* _font;
};

Font::Font() {
    if (const auto file = Scene::Get<Resources>().Find(kFontFile)) {
        _drawing = Face::Open(*file);
        // Set only when both copies are open, so testing _measuring covers the drawing face too.
        _measuring = _drawing ? Face::Open(*file) : nullptr;
    }
    if (!_measuring) {
        LogError("The font {} cannot be read", kFontFile);
        return;
    }
    _capHeight = float(_measuring->MetricsOf('H').top) / kMeasuringSize;
    _barsWidth = _measuring->WidthOf(U"||");
}

Font::~Font() = default;

char32_t Font::Shown(char32_t code) const {
    // Looked up before the range test, which would turn the tab into a question mark.
    constexpr std::u32string_view kSpaces = U"\t\u00A0\u2009\u202F";
    if (kSpaces.find(code) != kSpaces.npos) {
        return ' ';
    }
    return code >= ' ' && _measuring->Has(code) ? code : '?';
}

float Font::Advance(char32_t code) {
    const auto [entry, isNew] = _advances.try_emplace(code);
    if (isNew && _measuring) {
        entry->second = float(_measuring->MetricsOf(Shown(code)).advance) / kMeasuringSize;
    }
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew && _measuring) {
        // Only setting a text applies the font's kerning; the bars keep the pair's own bearings out of the
        // width.
        const int pair = _measuring->WidthOf({'|', Shown(left), Shown(right), '|'}) - _barsWidth;
        // If the bars alone are 500 wide and 1750 with the pair between them, the pair takes 1.25;
        // advances of 0.7 and 0.65 then leave a kerning of -0.1.
        entry->second = float(pair) / kMeasuringSize - Advance(left) - Advance(right);
    }
    return entry->second;
}

void Font::PrepareKerning(std::span<const Pair> pairs) {
    for (const Pair& pair : pairs) {
        if (!_kernings.contains(pair)) {
            // A pair can be queued twice; the second time Kerning finds it cached, though it still
            // counts towards the frame's limit.
            _toPrepare.push_back(pair);
        }
    }
}

void Font::OnFrameEnd() {
    for (int made = 0; made < kPairsPreparedEachFrame && !_toPrepare.empty(); ++made) {
        const auto [left, right] = _toPrepare.front();
        _toPrepare.pop_front();
        Kerning(left, right);
    }
}

Coverage Font::Rasterise(char32_t code, int size, int outline) {
    if (!_measuring || size <= 0) {
        return {};
    }
    const char32_t shown = Shown(code);
    Coverage glyph = _drawing->Render(shown, size, 0);
    // Read between the two renderings, because Render leaves its size and outline set on the font:
    // after the second, the metrics would be those of the stroke.
    const Face::Metrics metrics = _drawing->MetricsOf(shown);
    glyph.left = metrics.left;
    glyph.top = metrics.top;
    return outline > 0 && !glyph.values.empty() ? Fattened(glyph, _drawing->Render(shown, size, outline))
                                                : glyph;
}

} // namespace brumvale::engine
