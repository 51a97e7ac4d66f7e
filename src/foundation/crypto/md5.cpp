/*
 * Computes MD5 through OpenSSL. Md5Sum returns the hex text alone, while hash wraps its text in a
 * ByteArray for hashBinary, which also refills the static digest that all callers share.
 */
#include "foundation/crypto/md5.h"

#include "engine/core/log.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace brumvale {
namespace {

using Digest = std::array<std::uint8_t, 16>;

constexpr std::size_t kWordBytes = 4;

Digest DigestOf(const void* data, std::size_t size) {
    Digest digest{};
    // A null size pointer is allowed, since an MD5 digest always fills exactly these 16 bytes.
    if (EVP_Digest(data, size, digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string ToHex(const Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

/// The index of the last word of a message of `size` bytes, once its length is appended and its last block
/// filled.
std::size_t LastPaddedWord(std::size_t size) {
    constexpr std::size_t kLengthBytes = 8;
    constexpr std::size_t kBlockWords = 16;
    // Setting the low four bits rounds up to the last word of a 16-word block: 55 bytes give 15,
    // while 56 give 31, a second block.
    return ((size + kLengthBytes) / kWordBytes) | (kBlockWords - 1);
}

} // namespace

std::string MD5::Md5Sum(std::string_view text) {
    return ToHex(DigestOf(text.data(), text.size()));
}

std::string MD5::hashBinary(const ByteArray& bytes) {
    engine::LogInfo("maxId: {}", LastPaddedWord(bytes.length()));
    const Digest result = DigestOf(bytes.bytes.data(), bytes.length());
    digest.clear();
    for (std::size_t i = 0; i < result.size(); i += kWordBytes) {
        // Each word is built with its first byte lowest, so digest.ghost holds the 16 digest bytes
        // in their own order and digest.bytes holds each word reversed.
        digest.writeInt(result[i] | result[i + 1] << 8 | result[i + 2] << 16 | result[i + 3] << 24);
    }
    // Each writeInt leaves the position at the end, so it is put back for a reader.
    digest.setPosition(0);
    return ToHex(result);
}

std::string MD5::hash(std::string_view text) {
    ByteArray bytes;
    bytes.writeUTFBytes(text);
    return hashBinary(bytes);
}

} // namespace brumvale
