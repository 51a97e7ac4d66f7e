/*
 * Turns a file of `id = text` lines into a map in one pass. Each line is trimmed and split at its
 * first '='; its text is then trimmed, freed of quotes and given soft hyphens, in that order.
 * Trimmed and Unquoted return views into the line buffer, while the map gets strings of its own.
 */
#include "string_table.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace brumvale::contentgen {

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view Unquoted(std::string_view text) {
    // A lone quote mark is both front and back, hence the size check.
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// `\-` is written where a long word may break; the game gets a soft hyphen.
std::string WithSoftHyphens(std::string_view text) {
    constexpr std::string_view kMark = "\\-";
    constexpr std::string_view kSoftHyphen = "\xC2\xAD";
    std::string result;
    for (size_t from = 0;;) {
        const size_t at = text.find(kMark, from);
        // Without a further mark `at` is npos, and substr cuts the huge count down to the rest of
        // the text.
        result += text.substr(from, at - from);
        if (at == std::string_view::npos) {
            return result;
        }
        result += kSoftHyphen;
        from = at + kMark.size();
    }
}

} // namespace

StringTable ReadStringTable(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    StringTable table;
    std::string raw;
    for (int number = 1; std::getline(input, raw); ++number) {
        const std::string_view line = Trimmed(raw);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const size_t equals = line.find('=');
        // The line is already trimmed, so an '=' with only blanks before it stands at 0, and no id
        // can be empty.
        if (equals == std::string_view::npos || equals == 0) {
            throw std::runtime_error(fmt::format("{}:{}: expected \"id = text\"", file.string(), number));
        }
        const std::string_view id = Trimmed(line.substr(0, equals));
        if (!table.emplace(id, WithSoftHyphens(Unquoted(Trimmed(line.substr(equals + 1))))).second) {
            throw std::runtime_error(fmt::format("{}:{}: {} is given twice", file.string(), number, id));
        }
    }
    return table;
}

} // namespace brumvale::contentgen
