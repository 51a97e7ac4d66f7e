#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale::playtest {

/// A step that cannot be read or carried out, or an expectation that does not hold.
using Failure = std::runtime_error;

/// The words of one line, read from left to right. Whatever is missing or malformed throws.
class Words {
public:
    /// Blanks divide words, except between double quotes. A word that begins with # starts a comment.
    explicit Words(std::string_view line);

    bool empty() const { return _next == _words.size(); }
    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    /// `what` names the word for the complaint.
    std::string Text(std::string_view what);
    int Int(std::string_view what);
    float Number(std::string_view what);
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

struct Line {
    int number = 0;
    std::string text;
};

/// A playtest as it is played: without comments, and with each `repeat` written out.
struct Script {
    /// Throws a Failure that begins with the line's number.
    static Script Parse(std::string_view text);

    /// What the opening lines say about "farm", "size", "language" and "seed".
    std::map<std::string, std::string> options;
    /// What they set in the game's settings file, as `setting demo_failures true`: each value as JSON, or
    /// as a text where it is none.
    std::map<std::string, std::string> settings;
    std::vector<Line> lines;
};

} // namespace brumvale::playtest
