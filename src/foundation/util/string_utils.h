#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Case and blanks are those of ASCII.
namespace brumvale::StringUtils {

/// Escapes the text for use inside a JSON string.
std::string CleanForJson(std::string_view text);
/// Turns each backslash-n pair into a backslash and a line break.
std::string EscapeLineBreak(std::string_view text);
/// The noun form for a count by the Russian rule: the titles are those for one, two and five.
std::string DeclOfNum(int n, const std::array<std::string, 3>& titles);

/// Empty parts count: an empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Replaces every occurrence; what is put in is not searched again.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

} // namespace brumvale::StringUtils
