#pragma once

#include <string_view>

namespace brumvale {

/// Whether a picture path of the missions file, which the windows look for below content/, stays there: it
/// is not absolute and takes no step up.
bool IsContentPicture(std::string_view path);

} // namespace brumvale
