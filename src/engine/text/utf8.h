#pragma once

#include <string>
#include <string_view>

namespace brumvale::engine {

/// Each stretch of bytes that is not UTF-8 becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// In any script, whatever the process's locale is.
std::string ToUpper(std::string_view text);

} // namespace brumvale::engine
