#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace brumvale::contentgen {

/// The texts of one language by id.
using StringTable = std::map<std::string, std::string>;

/// Reads a file of `id = text` lines. Blank lines and lines that begin with '#' are skipped, and quotes
/// around a whole text keep the blanks inside them. Throws on a line without an id and on a repeated id.
StringTable ReadStringTable(const std::filesystem::path& file);

} // namespace brumvale::contentgen
