/*
 * Measures, fits and draws a text through two lazy caches: the block made from text and style, and
 * the setting of that block for one box size. Changing text or style goes through Invalidate,
 * which drops both, and the next query rebuilds them. Drawing fits the text to the rectangle, then
 * makes up to three passes over the same letters, from shadow to outline to ink. Positions and
 * widths in the block are multiples of the font size, so they are multiplied by the fitted size
 * wherever units are needed.
 */
#include "engine/widgets/label.h"

#include "engine/render/batcher.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/markup.h"

#include <cmath>

namespace brumvale::engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kRestTolerance = 0.001f;

int ToSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphAtlas::kStepsPerPixel));
}

/// How many pixels a canvas unit of a text set at `size` takes, when the canvas is scaled by `restScale`.
float PixelsPerUnit(float size, float restScale) {
    // Caps the glyph size at kMaxSize pixels. Larger text uses glyphs of that size, which
    // GlyphsToScreen then enlarges.
    return std::min(restScale, GlyphAtlas::kMaxSize / size);
}

/// The glyphs of a layer, without the letter and the phase.
GlyphAtlas::Key KeyOf(float size, float outlineWidth, float boldness, float restScale) {
    const float pixelsPerUnit = PixelsPerUnit(size, restScale);
    GlyphAtlas::Key key{.size = ToSteps(size * pixelsPerUnit),
                        .outline = ToSteps(outlineWidth * pixelsPerUnit)};
    // Rounded down, as small letters clog when they are thickened.
    key.outline += static_cast<int>(boldness * float(key.size));
    return key;
}

/// From glyph pixels, counted from `origin` in the node's space, to the screen. While nothing scales or turns
/// the text, these fall exactly on the screen's pixels.
Affine GlyphsToScreen(const Affine& toScreen, Vec2 origin, float pixelsPerUnit) {
    // Dividing by pixelsPerUnit undoes the scale already in the glyphs: with a canvas scale of 2
    // and 2 pixels to a unit, the axes come out at length 1 and the origin may be rounded. Capped,
    // turned or animated text fails the test below and keeps its exact placement.
    const Affine placed = toScreen * Affine::From(Vec3(origin, 0.0f), 0.0f, Vec3(1.0f / pixelsPerUnit));
    if (Length(placed.xAxis - Vec2(1.0f, 0.0f)) + Length(placed.yAxis - Vec2(0.0f, 1.0f)) > kRestTolerance) {
        return placed;
    }
    return {.origin = {std::round(placed.origin.x), std::round(placed.origin.y), 0.0f}};
}

} // namespace

Label::Label(std::string text, TextStyle style, Color color)
    : Graphic(false), _text(std::move(text)), _style(style) {
    SetColor(color);
}

void Label::SetText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        Invalidate();
    }
}

void Label::SetStyle(const TextStyle& style) {
    if (style != _style) {
        _style = style;
        Invalidate();
    }
}

void Label::SetFontSize(float size) {
    TextStyle style = _style;
    style.size = size;
    SetStyle(style);
}

std::string Label::PlainText() const {
    std::string plain;
    if (!_style.colorTags) {
        plain = _text;
    } else {
        for (const TextRun& run : SplitColorTags(_text)) {
            plain += run.text;
        }
    }
    // Soft hyphens only say where a word may break.
    constexpr std::string_view kSoftHyphen = "\xC2\xAD";
    // The search resumes at the same index because erasing moves the following text there.
    for (size_t at = plain.find(kSoftHyphen); at != std::string::npos; at = plain.find(kSoftHyphen, at)) {
        plain.erase(at, kSoftHyphen.size());
    }
    return plain;
}

// The setting is derived from the block, so the two must be dropped together.
void Label::Invalidate() {
    _block.reset();
    _setting.reset();
    // In a box of a fixed size a text can change every frame without anything being laid out again.
    const Vec2 box = widget().fixedSize();
    if (box.x == kAuto || box.y == kAuto) {
        widget().MarkDirty();
    }
}

const TextBlock& Label::Block() {
    return _block ? *_block : _block.emplace(_text, _style);
}

// Holds the setting for one box only. A call with another size overwrites it, which changes what
// an earlier returned reference shows.
const TextBlock::Setting& Label::FittedTo(Vec2 box) {
    if (!_setting || box != _settingBox) {
        _setting = Block().Fit(box);
        _settingBox = box;
    }
    return *_setting;
}

bool Label::Overflows() {
    return FittedTo(widget().size()).overflows;
}

int Label::LineCount() {
    return static_cast<int>(FittedTo(widget().size()).lines.size());
}

std::vector<float> Label::CaretStops() {
    const Rect rect = widget().rect();
    const float size = FittedTo(rect.size()).size;
    std::vector<float> stops{LineOrigin(rect, 0).x};
    for (const TextBlock::Letter& letter : Block().letters()) {
        // Each end counts from the start of the whole text, which is why this holds for one line
        // only. A text of n letters yields n + 1 stops.
        stops.push_back(stops.front() + letter.end * size);
    }
    return stops;
}

Extent Label::MeasureWidth() {
    return {Block().UnbreakableWidth() * Block().smallestSize(), Block().NaturalWidth() * _style.size};
}

Extent Label::MeasureHeight(float width) {
    const auto heightOf = [&](const TextBlock::Setting& setting) {
        return float(setting.lines.size()) * _style.lineHeight * setting.size;
    };
    // One that does not wrap keeps its full height as it shrinks, so that neighbours stay in line.
    const Vec2 box{_style.wrap ? width : kEndless, kEndless};
    // Fits directly instead of through FittedTo, so trying out a width does not displace the
    // setting cached for drawing.
    const float preferred = heightOf(Block().Fit(box));
    // Taking the smaller of the two keeps the minimum from exceeding the preferred height.
    return {std::min(preferred, heightOf(Block().SetAt(Block().smallestSize(), box))), preferred};
}

Vec2 Label::LineOrigin(const Rect& rect, size_t line) {
    const TextBlock::Setting& setting = FittedTo(rect.size());
    const float margin = Block().margin() * setting.size;
    const float pitch = _style.lineHeight * setting.size;
    const Vec2 spare = rect.size() - Vec2(setting.lines[line].width * setting.size + 2.0f * margin,
                                          pitch * float(setting.lines.size()));
    // Finds the line's middle from the top down. With a pitch of 24, two lines in a height of 100
    // leave 52 spare; with half of that above, the middles lie 38 and 62 below the top. Half the
    // capital height is then taken off to reach the pen's height.
    const float middle =
        rect.max.y - spare.y * LeadingShare(_style.verticalAlign) - pitch * (float(line) + 0.5f);
    // Capitals and digits are what the eye centres on.
    return {rect.min.x + margin + spare.x * LeadingShare(_style.align),
            middle - Scene::Get<Font>().capHeight() * setting.size * 0.5f};
}

// The keys must be built as in DrawLayer for the prepared glyphs to be found there. The font size
// is part of the key, so shrunken text looks up different ones.
void Label::PrepareGlyphs(std::u32string_view letters, const TextStyle& style, float restScale) {
    const float size = std::max(style.size, 1.0f);
    GlyphAtlas& atlas = Scene::Get<GlyphAtlas>();
    // A shadow is drawn with the outline's glyphs.
    if (style.outlineWidth > 0.0f) {
        atlas.Prepare(letters, KeyOf(size, style.outlineWidth, style.boldness, restScale));
    }
    atlas.Prepare(letters, KeyOf(size, 0.0f, style.boldness, restScale));
}

void Label::Draw(const DrawContext& context) {
    if (_text.empty() || color().a <= 0.0f) {
        return;
    }
    // Outline and shadow offset shrink with the letters: a style size of 40 fitted at 30 gives
    // 0.75, so an outline of 4 becomes 3. The lower bound of 1 avoids dividing by zero.
    const float shrinkage = FittedTo(context.rect.size()).size / std::max(_style.size, 1.0f);
    const float outlineWidth = _style.outlineWidth * shrinkage;
    // Later passes cover earlier ones, so the order must stay shadow, outline, letters.
    if (_style.shadowOffset != Vec2(0.0f)) {
        DrawLayer(context, _style.shadowOffset * shrinkage, outlineWidth, _style.shadowColor);
    }
    if (outlineWidth > 0.0f) {
        DrawLayer(context, Vec2(0.0f), outlineWidth, _style.outlineColor);
    }
    DrawLayer(context, Vec2(0.0f), 0.0f, std::nullopt);
}

void Label::DrawLayer(const DrawContext& context, Vec2 offset, float outlineWidth,
                      std::optional<Color> layerColor) {
    // This reference stays good through the loop because LineOrigin asks for the same box size and
    // so leaves the cached setting alone.
    const TextBlock::Setting& setting = FittedTo(context.rect.size());
    const std::vector<TextBlock::Letter>& letters = Block().letters();
    const float pixelsPerUnit = PixelsPerUnit(setting.size, context.restScale);
    const float pixelSize = setting.size * pixelsPerUnit;
    const Color fade = context.tint * Color{}.WithAlpha(color().a);
    GlyphAtlas& atlas = Scene::Get<GlyphAtlas>();
    GlyphAtlas::Key key = KeyOf(setting.size, outlineWidth, _style.boldness, context.restScale);

    for (size_t index = 0; index < setting.lines.size(); ++index) {
        const TextBlock::Line& line = setting.lines[index];
        const Affine toScreen =
            GlyphsToScreen(context.toScreen, LineOrigin(context.rect, index) + offset, pixelsPerUnit);
        for (size_t i = line.begin; i < line.end; ++i) {
            const bool lastOfLine = i + 1 == line.end;
            // A soft hyphen shows only where the line ends on it, and is then drawn as an ordinary
            // hyphen.
            if (letters[i].code == TextBlock::kSoftHyphen && !lastOfLine) {
                continue;
            }
            // The pen counts in fractions of a pixel from the line's first letter. The whole
            // pixels move the quad and the remainder selects the glyph's phase; if a pixel had 4
            // steps, a pen of 10 would give 2 pixels and phase 2. Clamping at zero keeps the
            // remainder from going negative.
            const int pen = std::max(0, ToSteps((letters[i].start - letters[line.begin].start) * pixelSize));
            key.code = letters[i].code == TextBlock::kSoftHyphen ? U'-' : letters[i].code;
            key.phase = pen % GlyphAtlas::kStepsPerPixel;
            if (const GlyphAtlas::Glyph& glyph = atlas.Find(key); glyph.page) {
                const Vec2 corner = glyph.area.min + Vec2(pen / GlyphAtlas::kStepsPerPixel, 0);
                // The label's alpha is already in fade, so the ink takes its colour at full alpha;
                // otherwise 0.5 would count twice and give 0.25. A letter's own colour goes before
                // the label's, but a layer colour overrides both.
                const Color ink = layerColor.value_or(letters[i].color.value_or(color().WithAlpha(1.0f)));
                context.batcher.DrawQuad(toScreen, Rect::FromCorner(corner, glyph.area.size()), glyph.uv,
                                         {.texture = glyph.page, .color = ink * fade});
            }
        }
    }
}

} // namespace brumvale::engine
