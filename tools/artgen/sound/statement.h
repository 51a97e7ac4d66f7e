#pragma once

#include <map>
#include <string>
#include <vector>

namespace brumvale::soundgen {

std::vector<std::string> Split(const std::string& text, char separator);
/// A decimal number, or a fraction such as "1/3". Throws when it is neither.
double ParseNumber(const std::string& text);

/// One line of a score: `keyword [name] option=value ... [: words ...]`.
class Statement {
public:
    explicit Statement(const std::string& line);

    const std::string& keyword() const { return _keyword; }
    const std::string& name() const { return _name; }
    const std::vector<std::string>& words() const { return _words; }

    /// Each of these takes an option out. An empty fallback makes the option a must.
    std::string TakeText(const std::string& option, const std::string& fallback = "");
    double TakeNumber(const std::string& option, const std::string& fallback = "");
    std::vector<double> TakeNumbers(const std::string& option, const std::string& fallback = "");
    /// Throws when an option was left, which is likely a misspelt one.
    void Finish() const;

private:
    std::string _keyword;
    std::string _name;
    std::map<std::string, std::string> _options;
    std::vector<std::string> _words;
};

} // namespace brumvale::soundgen
