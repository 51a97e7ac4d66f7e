/*
 * Appends each value to two buffers of equal length, which differ only in the byte order of
 * integers. Text goes into both unchanged.
 */
#include "foundation/crypto/byte_array.h"

#include <array>
#include <climits>

namespace brumvale {

void ByteArray::writeInt(std::int32_t value) {
    std::array<std::uint8_t, sizeof(value)> lowFirst{};
    for (std::size_t i = 0; i < lowFirst.size(); ++i) {
        lowFirst[i] = static_cast<std::uint8_t>(value >> (CHAR_BIT * i));
    }
    // For 0x01020304, lowFirst is 04 03 02 01, so bytes gains 01 02 03 04 and ghost gains 04 03 02
    // 01.
    bytes.insert(bytes.end(), lowFirst.rbegin(), lowFirst.rend());
    ghost.insert(ghost.end(), lowFirst.begin(), lowFirst.end());
    _position = length();
}

void ByteArray::writeUTFBytes(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    ghost.insert(ghost.end(), text.begin(), text.end());
    _position = length();
}

} // namespace brumvale
