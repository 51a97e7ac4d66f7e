#pragma once

#include "engine/scene/scene.h"

#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brumvale::engine {

/// How much of each pixel a glyph covers, top row first.
struct Coverage {
    /// From the pen on the baseline to the top-left corner, with y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;

    /// 0 outside.
    std::uint8_t At(int x, int y) const {
        return x >= 0 && x < width && y >= 0 && y < height ? values[size_t(y) * width + x] : 0;
    }
};

/// The game's typeface. Its measures are in font sizes and unhinted, so a text breaks alike on every screen.
/// A character that it lacks is shown as '?'. If its file is missing that is logged, and texts are blank.
class Font : public System {
public:
    Font();
    ~Font() override;

    using Pair = std::pair<char32_t, char32_t>;

    float Advance(char32_t code);
    float Kerning(char32_t left, char32_t right);
    float capHeight() const { return _capHeight; }

    /// Has the kerning of these pairs worked out ahead, a few at the end of each frame: each new pair costs a
    /// setting of text, and a window full of new words would otherwise pay for all of them in one frame.
    void PrepareKerning(std::span<const Pair> pairs);
    void OnFrameEnd() override;

    /// The glyph at `size` pixels, fattened by `outline` pixels all round.
    Coverage Rasterise(char32_t code, int size, int outline);

private:
    class Face;

    char32_t Shown(char32_t code) const;

    /// Two of the same file, as changing the size of one drops all that it has loaded.
    std::unique_ptr<Face> _measuring;
    std::unique_ptr<Face> _drawing;
    std::unordered_map<char32_t, float> _advances;
    std::map<Pair, float> _kernings;
    std::deque<Pair> _toPrepare;
    /// The set width of the two bars that each pair is measured between.
    int _barsWidth = 0;
    float _capHeight = 0.0f;
};

} // namespace brumvale::engine
