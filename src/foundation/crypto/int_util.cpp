/*
 * Formats and rotates 32-bit words; toHex takes its byte order from ByteArray's two buffers, and
 * ror is expressed through rol.
 */
#include "foundation/crypto/int_util.h"

#include "foundation/crypto/byte_array.h"

#include <fmt/format.h>

namespace brumvale::IntUtil {
namespace {

constexpr unsigned kWordBits = 32;

} // namespace

std::string toHex(std::int32_t n, bool bigEndian) {
    ByteArray word;
    word.writeInt(n);
    // For n = 1 this gives "00000001" with bigEndian and "01000000" without.
    return fmt::format("{:02x}", fmt::join(bigEndian ? word.bytes : word.ghost, ""));
}

std::int32_t rol(std::int32_t x, int n) {
    const unsigned left = static_cast<unsigned>(n) % kWordBits;
    // The second remainder turns a shift by 32, which is undefined, into 0.
    return (x << left) | (x >> ((kWordBits - left) % kWordBits));
}

std::int32_t ror(std::int32_t x, int n) {
    return rol(x, static_cast<int>(kWordBits - static_cast<unsigned>(n) % kWordBits));
}

} // namespace brumvale::IntUtil
