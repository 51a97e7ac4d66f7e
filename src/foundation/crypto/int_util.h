#pragma once

#include <cstdint>
#include <string>

/// Operations on 32-bit words.
namespace brumvale::IntUtil {

/// Eight lower-case hexadecimal digits, the bytes in the order asked for.
std::string toHex(std::int32_t n, bool bigEndian = false);
/// Rotations whose right shift extends the sign: for a negative word, that part fills with ones.
std::int32_t rol(std::int32_t x, int n);
std::int32_t ror(std::int32_t x, int n);

} // namespace brumvale::IntUtil
