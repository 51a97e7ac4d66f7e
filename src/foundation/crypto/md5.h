#pragma once

#include "foundation/crypto/byte_array.h"

#include <string>
#include <string_view>

namespace brumvale {

/// MD5 digests as 32 lower-case hexadecimal digits.
class MD5 {
public:
    /// The digest of the text's bytes; requests to the game server are signed with it.
    static std::string Md5Sum(std::string_view text);

    /// These three also leave the digest's four words in `digest`.
    static std::string hashBinary(const ByteArray& bytes);
    static std::string hashBytes(const ByteArray& bytes) { return hashBinary(bytes); }
    static std::string hash(std::string_view text);

    static inline ByteArray digest;
};

} // namespace brumvale
