#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// The names of the byte orders.
namespace Endian {
inline constexpr const char* kBigEndian = "bigEndian";
inline constexpr const char* kLittleEndian = "littleEndian";
} // namespace Endian

/// A growing byte buffer that keeps its content in both byte orders. Writing appends.
class ByteArray {
public:
    void writeInt(std::int32_t value);
    void writeUTFBytes(std::string_view text);
    void clear() { *this = {}; }

    std::uint32_t length() const { return static_cast<std::uint32_t>(bytes.size()); }
    std::uint32_t position() const { return _position; }
    void setPosition(std::uint32_t position) { _position = position; }

    /// The content, integers with their most significant byte first.
    std::vector<std::uint8_t> bytes;
    /// The same content, integers with their least significant byte first.
    std::vector<std::uint8_t> ghost;

    // Kept for the buffer's user; writing consults none of them.
    std::string endian;
    std::uint32_t objectEncoding = 0;
    std::uint32_t defaultObjectEncoding = 0;

private:
    std::uint32_t _position = 0;
};

} // namespace brumvale
