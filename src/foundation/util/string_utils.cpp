/*
 * Scans UTF-8 text byte by byte without decoding it. This works because an ASCII byte never occurs
 * inside a multi-byte character, so such characters pass through whole. Changed text comes back as
 * a fresh string, while Trim returns a view into the caller's text. No state is kept between
 * calls.
 */
#include "foundation/util/string_utils.h"

#include <fmt/format.h>

namespace brumvale::StringUtils {

std::string CleanForJson(std::string_view text) {
    // Runs parallel to kEscapeLetters: the index found here picks the letter there, so both must
    // keep the same order and length. A tab is at index 1 and gives backslash-t.
    constexpr std::string_view kEscaped = "\b\t\n\f\r\"\\/";
    constexpr std::string_view kEscapeLetters = "btnfr\"\\/";
    std::string clean;
    for (const char character : text) {
        if (const std::size_t index = kEscaped.find(character); index != std::string_view::npos) {
            clean += '\\';
            clean += kEscapeLetters[index];
        } else if (static_cast<unsigned char>(character) < ' ') {
            clean += fmt::format("\\u{:04X}", static_cast<int>(character));
        } else {
            clean += character;
        }
    }
    return clean;
}

std::string EscapeLineBreak(std::string_view text) {
    return Replace(text, "\\n", "\\\n");
}

std::string DeclOfNum(int n, const std::array<std::string, 3>& titles) {
    const int units = n % 10;
    // The teens are an exception to the last digit: 21 takes titles[0] and 23 takes titles[1], but
    // 11 and 13 take titles[2].
    const bool teen = n % 100 >= 10 && n % 100 <= 19;
    if (teen || units < 1 || units > 4) {
        return titles[2];
    }
    return titles[units == 1 ? 0 : 1];
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is always a part, so "a,,b" gives "a", "", "b" and a
    // trailing separator adds an empty one.
    parts.emplace_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at position 0 forever, so it skips the loop and the text is
    // returned unchanged.
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos) {
            break;
        }
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

// The view is valid only as long as the characters behind the argument, so don't keep the result
// of trimming a temporary string.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return text.substr(text.size());
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace brumvale::StringUtils
