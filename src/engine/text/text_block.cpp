/*
 * Measures a text once, in font sizes, and then breaks it into lines for any box without asking
 * the font again. The constructor lays all letters on one endless line, so a stretch's width is a
 * difference of two pens. BreakLines builds lines through NextLine, which adds a word at a time as
 * found by SkipSpaces and WordEnd. SetAt converts a box to font sizes and breaks for it, and Fit
 * repeats that at smaller sizes until nothing overflows.
 */
#include "engine/text/text_block.h"

#include "engine/text/font.h"
#include "engine/text/markup.h"
#include "engine/text/utf8.h"

#include <limits>

namespace brumvale::engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
/// In canvas units: a box of just the size that was asked for may come back smaller by rounding.
constexpr float kTolerance = 0.1f;
/// Whole steps keep down the number of sizes that have to be rasterised.
constexpr float kShrinkStep = 1.0f;
// Keeps the divisions by the font size, here and in margin(), away from zero.
constexpr float kLeastSize = 1.0f;

} // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style) : _style(style) {
    _style.size = std::max(style.size, kLeastSize);
    Font& font = Scene::Get<Font>();
    _hyphenWidth = font.Advance('-') + style.boldness;
    float pen = 0.0f;
    // Kerning pairs the letters on either side of a soft hyphen.
    std::optional<char32_t> previous;
    for (const TextRun& run :
         style.colorTags ? SplitColorTags(text) : std::vector{TextRun{std::string(text)}}) {
        for (const char32_t code : DecodeUtf8(run.text)) {
            if (code == '\r') {
                continue;
            }
            if (code == kSoftHyphen) {
                _letters.push_back({code, pen, pen, run.color});
                continue;
            }
            pen += previous ? font.Kerning(*previous, code) : 0.0f;
            _letters.push_back({code, pen, pen + font.Advance(code) + style.boldness, run.color});
            pen = _letters.back().end;
            previous = code;
        }
    }
}

// Without a minimum this is the style's own size, so Fit tries just one. A minimum above that size
// is capped, as Fit does not enlarge.
float TextBlock::smallestSize() const {
    return _style.minSize > 0.0f ? std::min(_style.minSize, _style.size) : _style.size;
}

TextBlock::Line TextBlock::MakeLine(size_t begin, size_t end) const {
    if (end <= begin) {
        return {begin, end, 0.0f};
    }
    // Only a soft hyphen that ends the line adds width; those inside it have equal start and end.
    const float hyphen = _letters[end - 1].code == kSoftHyphen ? _hyphenWidth : 0.0f;
    return {begin, end, _letters[end - 1].end - _letters[begin].start + hyphen};
}

size_t TextBlock::SkipSpaces(size_t from) const {
    while (from < _letters.size() && _letters[from].code == ' ') {
        ++from;
    }
    return from;
}

size_t TextBlock::WordEnd(size_t begin) const {
    size_t end = begin;
    while (end < _letters.size() && _letters[end].code != ' ' && _letters[end].code != '\n') {
        // A line may end after a hyphen, but not after the minus of a number.
        const char32_t code = _letters[end++].code;
        // "well-known" may part after "well-", whereas in "-5" the hyphen is the first letter and
        // the word goes on.
        if ((code == '-' && end > begin + 1) || code == kSoftHyphen) {
            break;
        }
    }
    return end;
}

TextBlock::Line TextBlock::NextLine(size_t begin, float width, bool& brokeWord) const {
    size_t end = begin;
    while (end < _letters.size() && _letters[end].code != '\n') {
        // The spaces before a word are measured along with it. If it does not fit, end stays
        // behind the previous word, and BreakLines skips those spaces.
        const size_t next = WordEnd(SkipSpaces(end));
        if (MakeLine(begin, next).width <= width) {
            end = next;
        } else if (end > begin) {
            break;
        } else {
            // Not even the first word fits, so it is cut between letters. Taking one letter
            // regardless of width keeps BreakLines moving forward.
            brokeWord = true;
            end = begin + 1;
            while (end < next && MakeLine(begin, end + 1).width <= width) {
                ++end;
            }
            break;
        }
    }
    return MakeLine(begin, end);
}

std::vector<TextBlock::Line> TextBlock::BreakLines(float width, bool& brokeWord) const {
    std::vector<Line> lines;
    for (size_t begin = 0;;) {
        // The line is added before the end is checked, so an empty text has one empty line, and
        // one that ends in a line break has an empty last line.
        lines.push_back(NextLine(begin, width, brokeWord));
        begin = SkipSpaces(lines.back().end);
        if (begin == _letters.size()) {
            return lines;
        }
        // Takes a single line break, so that two in a row leave a blank line.
        begin += _letters[begin].code == '\n' ? 1 : 0;
    }
}

float TextBlock::NaturalWidth() const {
    bool brokeWord = false;
    const float widest = std::ranges::max(BreakLines(kEndless, brokeWord), {}, &Line::width).width;
    return _letters.empty() ? 0.0f : widest + 2.0f * margin();
}

float TextBlock::UnbreakableWidth() const {
    if (!_style.wrap || _letters.empty()) {
        return NaturalWidth();
    }
    float widest = 0.0f;
    for (size_t begin = 0; begin < _letters.size();) {
        const size_t end = WordEnd(begin);
        widest = std::max(widest, MakeLine(begin, end).width);
        // WordEnd returns begin itself at a space or line break; this steps over it.
        begin = std::max(end, begin + 1);
    }
    return widest + 2.0f * margin();
}

TextBlock::Setting TextBlock::SetAt(float size, Vec2 box) const {
    // A box 240 by 60 at size 24 without an outline has room for about 10 by 2.5. At a line height
    // of 1.25 two lines need 2.25 and fit, but three need 3.5 and overflow.
    const Vec2 room = (box + kTolerance) / size - Vec2(2.0f * margin(), 0.0f);
    Setting setting{.size = size};
    setting.lines = BreakLines(_style.wrap ? room.x : kEndless, setting.overflows);
    // The leading above the first line and below the last may stick out.
    const float height =
        float(setting.lines.size() - 1) * _style.lineHeight + std::min(_style.lineHeight, 1.0f);
    const float width = std::ranges::max(setting.lines, {}, &Line::width).width;
    // A word that had to be cut counts as overflowing even if all lines fit, so Fit shrinks the
    // text first.
    setting.overflows = !_letters.empty() && (setting.overflows || width > room.x || height > room.y);
    return setting;
}

TextBlock::Setting TextBlock::Fit(Vec2 box) const {
    Setting setting = SetAt(_style.size, box);
    while (setting.overflows && setting.size > smallestSize()) {
        // From 24 with a minimum of 22.5 the sizes tried are 24, 23 and 22.5, each with its lines
        // broken anew.
        setting = SetAt(std::max(setting.size - kShrinkStep, smallestSize()), box);
    }
    return setting;
}

} // namespace brumvale::engine
