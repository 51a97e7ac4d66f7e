/*
 * Turns code into the set of quoted strings it contains, so that tests can hold those names
 * against the data. ReadSources joins the text of a file or of a whole folder tree, and Literals
 * then cuts that text at its quotes.
 */
#include "data/sources.h"

#include "engine/platform/files.h"
#include "foundation/util/string_utils.h"

#include <filesystem>
#include <sstream>

namespace brumvale {
namespace {

namespace fs = std::filesystem;

std::string ReadCode(const fs::path& file) {
    std::istringstream lines(engine::ReadFile(file).value());
    std::string code;
    for (std::string line; std::getline(lines, line);) {
        // An include is dropped only at the very start of its line, a comment at any indent. A
        // comment after code stays, along with any quotes in it.
        if (!line.starts_with("#include") && !StringUtils::Trim(line).starts_with("//")) {
            code.append(line).push_back('\n');
        }
    }
    return code;
}

} // namespace

std::string ReadSources(const std::string& path) {
    const fs::path root = fs::path(BRUMVALE_SOURCE_FOLDER) / path;
    if (!fs::is_directory(root)) {
        return ReadCode(root);
    }
    std::string code;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            code += ReadCode(entry.path());
        }
    }
    return code;
}

std::set<std::string> Literals(std::string_view code) {
    std::set<std::string> literals;
    // Line by line, so that a lone or escaped quote misleads no further than its own line.
    for (const std::string& line : StringUtils::Split(code, '\n')) {
        const std::vector<std::string> pieces = StringUtils::Split(line, '"');
        // Odd pieces lie between quotes: a "b" c "d" e gives five, of which 1 and 3 are kept.
        for (size_t i = 1; i + 1 < pieces.size(); i += 2) {
            literals.insert(pieces[i]);
        }
    }
    return literals;
}

} // namespace brumvale
