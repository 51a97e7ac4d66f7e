/*
 * Cuts a text into runs of one colour by reading it from the front. SplitColorTags offers each
 * position to TakeTag, which either consumes a whole tag and updates the stack of open colours, or
 * leaves the text untouched so that one byte moves to the current run. The top of the stack
 * colours the next run.
 */
#include "engine/text/markup.h"

#include <charconv>

namespace brumvale::engine {
namespace {

constexpr std::string_view kOpening = "<color=";
constexpr std::string_view kClosing = "</color>";

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"grey", 0x808080},   {"red", 0xD8382C},  {"green", 0x2F8F1E},
    {"blue", 0x2A72C8},  {"yellow", 0xFFD23C}, {"orange", 0xF08A1C}, {"cyan", 0x22B8CF}, {"brown", 0x6B4423}};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == text) {
            return Color::Hex(rgb);
        }
    }
    const bool hasAlpha = text.size() == std::string_view("#rrggbbaa").size();
    if (!text.starts_with('#') || (!hasAlpha && text.size() != std::string_view("#rrggbb").size())) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
        return std::nullopt;
    }
    // "#FF000080" gives the colour 0xFF0000 and an alpha of 128 / 255, about 0.5.
    return hasAlpha ? Color::Hex(value >> 8, float(value & 0xFF) / 255.0f) : Color::Hex(value);
}

/// If `text` begins with a tag, takes that off it and applies it to the colours in force.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    // With no colour open, a closing tag stays as text.
    if (text.starts_with(kClosing) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(kClosing.size());
        return true;
    }
    const size_t end = text.starts_with(kOpening) ? text.find('>') : text.npos;
    const auto color =
        end == text.npos ? std::nullopt : ParseColor(text.substr(0, end).substr(kOpening.size()));
    if (color) {
        open.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

} // namespace

std::vector<TextRun> SplitColorTags(std::string_view text) {
    // There is a run to append to from the start. Runs can be empty: a text that opens with a tag
    // leaves the first one so.
    std::vector<TextRun> runs(1);
    std::vector<Color> open;
    while (!text.empty()) {
        if (TakeTag(text, open)) {
            runs.push_back({.color = open.empty() ? std::nullopt : std::optional(open.back())});
        } else {
            runs.back().text.push_back(text.front());
            text.remove_prefix(1);
        }
    }
    return runs;
}

} // namespace brumvale::engine
