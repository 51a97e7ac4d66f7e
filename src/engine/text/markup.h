#pragma once

#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::engine {

/// A stretch of text in one colour; without one, in its label's.
struct TextRun {
    std::string text;
    std::optional<Color> color;
};

/// Splits a text at its `<color=...>` and `</color>` tags, which nest. What is no such tag stays as text.
std::vector<TextRun> SplitColorTags(std::string_view text);

} // namespace brumvale::engine
