#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace brumvale {

/// From the last full stop of the last segment on, the stop included; empty when there is none.
inline std::string_view UrlExtension(std::string_view url) {
    const std::size_t last = url.find_last_of("./");
    return last != std::string_view::npos && url[last] == '.' ? url.substr(last) : std::string_view();
}

inline std::string UrlWithoutExtension(std::string_view url) {
    return std::string(url.substr(0, url.size() - UrlExtension(url).size()));
}

/// A picture may come from the web, or from the content by a path that stays inside it.
inline bool IsPictureAddressAllowed(std::string_view url) {
    if (url.starts_with("https://") || url.starts_with("http://")) {
        return true;
    }
    if (url.empty() || url.starts_with('/') || url.find("://") != std::string_view::npos ||
        url.find('\\') != std::string_view::npos) {
        return false;
    }
    for (std::size_t start = 0; start <= url.size();) {
        const std::size_t end = std::min(url.find('/', start), url.size());
        if (url.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

/// Where a picture is, given its address in the catalogue: a relative one is in the content.
inline std::string ContentAddress(const std::string& url) {
    const bool relative = url.find("://") == std::string::npos && !url.starts_with('/');
    return relative ? "content/" + url : url;
}

} // namespace brumvale
