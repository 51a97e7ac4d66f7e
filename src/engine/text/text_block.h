#pragma once

#include "engine/text/text_style.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::engine {

/// A text measured letter by letter, which can be broken into lines for any box. Unless said otherwise,
/// lengths are in font sizes. A soft hyphen takes no room and shows, as a hyphen, only where a line ends
/// at it, so that a long word can be broken where a translator saw fit.
class TextBlock {
public:
    static constexpr char32_t kSoftHyphen = U'\u00AD';

    struct Letter {
        char32_t code = 0;
        /// Of its pen and of the pen after it, as if the whole text were one line.
        float start = 0.0f;
        float end = 0.0f;
        std::optional<Color> color;
    };

    /// The letters [begin, end). One that ends at a soft hyphen shows a hyphen there, and its width has it.
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f;
    };

    /// The text as it is set in a box.
    struct Setting {
        /// The font size, in canvas units.
        float size = 0.0f;
        std::vector<Line> lines;
        bool overflows = false;
    };

    TextBlock(std::string_view text, const TextStyle& style);

    const std::vector<Letter>& letters() const { return _letters; }
    /// The room that the outline takes on each side.
    float margin() const { return _style.outlineWidth / _style.size; }
    /// In canvas units.
    float smallestSize() const;

    /// Of the longest line when none is wrapped, margins included.
    float NaturalWidth() const;
    /// Of the longest part that cannot be wrapped, margins included.
    float UnbreakableWidth() const;

    /// At that font size; `box` is in canvas units.
    Setting SetAt(float size, Vec2 box) const;
    /// At the largest allowed size at which it does not overflow, else at the smallest.
    Setting Fit(Vec2 box) const;

private:
    Line MakeLine(size_t begin, size_t end) const;
    size_t WordEnd(size_t begin) const;
    size_t SkipSpaces(size_t from) const;
    /// As much from `begin` on as fits `width`; at least one letter, unless a line break comes first.
    Line NextLine(size_t begin, float width, bool& brokeWord) const;
    std::vector<Line> BreakLines(float width, bool& brokeWord) const;

    TextStyle _style;
    std::vector<Letter> _letters;
    /// Of the hyphen that a soft one shows at the end of a line.
    float _hyphenWidth = 0.0f;
};

} // namespace brumvale::engine
