#include "missions/mission/content_picture.h"

namespace brumvale {

bool IsContentPicture(std::string_view path) {
    // The missions file writes some folders with a backslash, which the content host reads as a slash.
    constexpr std::string_view kSeparators = "/\\";
    const bool drive = path.size() > 1 && path[1] == ':';
    if (path.empty() || kSeparators.find(path.front()) != std::string_view::npos || drive) {
        return false;
    }
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find_first_of(kSeparators, start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

} // namespace brumvale
