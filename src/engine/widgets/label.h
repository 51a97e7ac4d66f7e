#pragma once

#include "engine/text/text_block.h"
#include "engine/widgets/graphic.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale::engine {

/// A text, drawn from glyphs of the screen's own resolution. It asks for the room of its unwrapped lines, so
/// give a wrapping one a width, a maximum width or a parent that has one. The colour is that of the letters;
/// its alpha also fades the outline and the shadow.
class Label : public Graphic {
public:
    explicit Label(std::string text = {}, TextStyle style = {}, Color color = {});

    /// UTF-8.
    const std::string& text() const { return _text; }
    void SetText(std::string text);
    /// Without the colour tags and the soft hyphens.
    std::string PlainText() const;

    const TextStyle& style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFontSize(float size);

    /// Whether the text, shrunk as far as it may be, still sticks out of the rectangle or had a word broken.
    bool Overflows();
    int LineCount();
    /// For a text of one line: x, in the node's space, of the gap before each character and after the last.
    std::vector<float> CaretStops();

    /// Has the glyphs of these letters made ahead, between frames, for texts of this style that need not
    /// shrink on a canvas of that scale, so that a window that shows them later opens without a pause.
    static void PrepareGlyphs(std::u32string_view letters, const TextStyle& style, float restScale);

    Extent MeasureWidth() override;
    Extent MeasureHeight(float width) override;
    void Draw(const DrawContext& context) override;

private:
    void Invalidate();
    const TextBlock& Block();
    const TextBlock::Setting& FittedTo(Vec2 box);
    /// Where the pen starts a line, in the node's space.
    Vec2 LineOrigin(const Rect& rect, size_t line);
    /// One pass over all letters: the shadow, the outline or, without a colour, the letters themselves.
    void DrawLayer(const DrawContext& context, Vec2 offset, float outlineWidth,
                   std::optional<Color> layerColor);

    std::string _text;
    TextStyle _style;
    std::optional<TextBlock> _block;
    std::optional<TextBlock::Setting> _setting;
    Vec2 _settingBox{0.0f};
};

} // namespace brumvale::engine
