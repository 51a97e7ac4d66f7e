/*
 * Reads the text of a playtest into options, settings and a flat list of steps. Each line is split
 * into words and sorted by its first one; a repeat remembers where its body begins, and its end
 * replaces that body with the copies. Steps are stored as text and not checked here beyond their
 * quotes, so an unknown step passes.
 */
#include "playtest/script.h"

#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace brumvale::playtest {
namespace {

constexpr const char* kOptionNames[] = {"farm", "size", "language", "seed", "missions", "offers"};

/// A `repeat` whose `end` is still to come.
struct OpenRepeat {
    int lineNumber = 0;
    size_t firstLine = 0;
    int times = 0;
};

bool ReadOption(Words& words, Script& script) {
    if (words.Take("setting")) {
        const std::string name = words.Text("a setting");
        script.settings[name] = words.Text("a value");
        return true;
    }
    for (const char* name : kOptionNames) {
        if (words.Take(name)) {
            script.options[name] = words.Text("a value");
            return true;
        }
    }
    return false;
}

void WriteOut(const OpenRepeat& repeat, std::vector<Line>& lines) {
    // The body is copied before the lines are cut back, which would destroy it. With lines a, b,
    // c, a first line of 1 and 2 rounds, the result is a, b, c, b, c. A count of 0 or less removes
    // the body. Inner repeats are written out first, so 2 inside 3 gives 6.
    const std::vector<Line> body(lines.begin() + static_cast<std::ptrdiff_t>(repeat.firstLine), lines.end());
    lines.resize(repeat.firstLine);
    for (int round = 0; round < repeat.times; ++round) {
        lines.insert(lines.end(), body.begin(), body.end());
    }
}

void AddLine(const Line& line, Script& script, std::vector<OpenRepeat>& repeats) {
    Words words(line.text);
    if (words.Take("repeat")) {
        repeats.push_back({line.number, script.lines.size(), words.Int("a count")});
    } else if (!repeats.empty() && words.Take("end")) {
        WriteOut(repeats.back(), script.lines);
        repeats.pop_back();
    } else if (!words.empty() && !(script.lines.empty() && ReadOption(words, script))) {
        script.lines.push_back(line);
        return;
    }
    words.ExpectEnd();
}

} // namespace

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::string word;
    // The # is looked for at the start of a word, so "a#b" is one word and a quoted "#" is kept.
    while ((stream >> std::ws).peek() != '#' && !stream.eof()) {
        if (!(stream >> std::quoted(word))) {
            throw Failure("a quote is not closed");
        }
        _words.push_back(word);
    }
}

bool Words::Take(std::string_view word) {
    if (empty() || _words[_next] != word) {
        return false;
    }
    ++_next;
    return true;
}

std::string Words::Text(std::string_view what) {
    if (empty()) {
        throw Failure(fmt::format("{} is missing", what));
    }
    return _words[_next++];
}

int Words::Int(std::string_view what) {
    const std::string word = Text(what);
    if (const std::optional<int> number = TryParseInt(word)) {
        return *number;
    }
    throw Failure(fmt::format("\"{}\" is not {}", word, what));
}

float Words::Number(std::string_view what) {
    const std::string word = Text(what);
    if (const std::optional<float> number = TryParseFloat(word)) {
        return *number;
    }
    throw Failure(fmt::format("\"{}\" is not {}", word, what));
}

void Words::ExpectEnd() const {
    if (!empty()) {
        throw Failure(fmt::format("\"{}\" is not expected here", _words[_next]));
    }
}

Script Script::Parse(std::string_view text) {
    Script script;
    std::vector<OpenRepeat> repeats;
    int number = 0;
    for (const std::string& line : StringUtils::Split(text, '\n')) {
        try {
            // The number goes up for blank and comment lines too, and copies made by a repeat keep
            // the number of the line they came from.
            AddLine({++number, std::string(StringUtils::Trim(line))}, script, repeats);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("{}: {}", number, failure.what()));
        }
    }
    if (!repeats.empty()) {
        throw Failure(fmt::format("{}: this repeat has no end", repeats.back().lineNumber));
    }
    return script;
}

} // namespace brumvale::playtest
