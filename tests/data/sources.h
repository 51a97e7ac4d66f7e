#pragma once

#include <set>
#include <string>
#include <string_view>

// The game's code as text, for the tests that look for what it asks of the data.

namespace brumvale {

/// A file, or all the files of a folder, below src/, without includes and comment lines.
std::string ReadSources(const std::string& path = {});

/// What stands between double quotes in the code.
std::set<std::string> Literals(std::string_view code);

} // namespace brumvale
