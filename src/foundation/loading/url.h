#pragma once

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

/// Where a picture is, given its address in the catalogue: a relative one is in the content.
inline std::string ContentAddress(const std::string& url) {
    const bool relative = url.find("://") == std::string::npos && !url.starts_with('/');
    return relative ? "content/" + url : url;
}

} // namespace brumvale
