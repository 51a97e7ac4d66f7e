/*
 * Signs text with HMAC-SHA256 under a shared key, checks such signatures, and makes and keeps the
 * random keys. A check signs the text anew and compares the results, so both sides must hold the
 * same key and build the text byte for byte alike.
 */
#include "services/signing.h"

#include "engine/platform/files.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <vector>

namespace brumvale::services {
namespace {

constexpr std::size_t kKeyBytes = 32;

} // namespace

std::string SignatureOf(std::string_view text, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length);
    // Two digits for each byte, so the 32 bytes of SHA-256 become 64 lowercase characters; the
    // same signature in capitals does not match.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

bool IsSignatureOf(std::string_view signature, std::string_view text, std::string_view key) {
    if (key.empty()) {
        return false;
    }
    const std::string expected = SignatureOf(text, key);
    // CRYPTO_memcmp reads expected.size() bytes from both sides, so the lengths have to be found
    // equal first.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        return {};
    }
    return fmt::format("{:02x}", fmt::join(random, ""));
}

std::optional<std::string> KeyInFile(const std::filesystem::path& file) {
    // An empty file counts as no key and is written over with a new one.
    if (const std::optional<std::string> key = engine::ReadFile(file); key && !key->empty()) {
        return key;
    }
    const std::string key = RandomHex(kKeyBytes);
    if (key.empty() || !engine::WritePrivateFile(file, key)) {
        return std::nullopt;
    }
    return key;
}

} // namespace brumvale::services
