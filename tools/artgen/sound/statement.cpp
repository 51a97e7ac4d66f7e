/*
 * Takes a score line apart into keyword, name, options and words, then hands the options out on
 * request. Taking an option removes it, so Finish has to come last to find those that nothing
 * asked for.
 */
#include "artgen/sound/statement.h"

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace brumvale::soundgen {

// Empty pieces are dropped, so a run of several spaces separates words just as one does.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

double ParseNumber(const std::string& text) {
    // Splits at the first slash and recurses, so "1/3/2" is 1 over 3/2, about 0.67.
    if (const size_t slash = text.find('/'); slash != std::string::npos) {
        return ParseNumber(text.substr(0, slash)) / ParseNumber(text.substr(slash + 1));
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    // The whole text must be used up: "12x" stops at the x and throws, as does empty text.
    if (const auto read = std::from_chars(text.data(), end, value);
        read.ec != std::errc{} || read.ptr != end) {
        throw std::runtime_error("\"" + text + "\" is not a number");
    }
    return value;
}

Statement::Statement(const std::string& line) {
    // Only the first colon divides the line; the words after it may hold colons and equals signs
    // of their own.
    const size_t colon = line.find(':');
    for (const std::string& word : Split(line.substr(0, colon), ' ')) {
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            // Of an option given twice, the last value stays.
            _options[word.substr(0, equals)] = word.substr(equals + 1);
        } else if (_name.empty()) {
            (_keyword.empty() ? _keyword : _name) = word;
        } else {
            throw std::runtime_error("\"" + word + "\" is out of place");
        }
    }
    if (colon != std::string::npos) {
        _words = Split(line.substr(colon + 1), ' ');
    }
}

std::string Statement::TakeText(const std::string& option, const std::string& fallback) {
    const auto given = _options.extract(option);
    // An option written as "db=" is empty, and so throws even where there is a fallback.
    std::string text = given ? given.mapped() : fallback;
    if (text.empty()) {
        throw std::runtime_error("\"" + option + "\" is missing");
    }
    return text;
}

double Statement::TakeNumber(const std::string& option, const std::string& fallback) {
    return ParseNumber(TakeText(option, fallback));
}

std::vector<double> Statement::TakeNumbers(const std::string& option, const std::string& fallback) {
    std::vector<double> numbers;
    for (const std::string& piece : Split(TakeText(option, fallback), ',')) {
        numbers.push_back(ParseNumber(piece));
    }
    return numbers;
}

void Statement::Finish() const {
    if (!_options.empty()) {
        throw std::runtime_error("\"" + _options.begin()->first + "\" is not an option here");
    }
}

} // namespace brumvale::soundgen
