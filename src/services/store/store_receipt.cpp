#include "services/store/store_receipt.h"

#include "engine/platform/files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>

namespace brumvale::services {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kTransactionBytes = 16;
constexpr std::size_t kKeyBytes = 32;

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) {
        return {};
    }
    return fmt::format("{:02x}", fmt::join(random, ""));
}

/// What the signature covers: the fields in a fixed order.
std::string Signed(const StoreReceipt& receipt) {
    return Json{
        {"product", receipt.productId}, {"transaction", receipt.transactionId}, {"payload", receipt.payload}}
        .dump();
}

std::string Signature(std::string_view text, std::string_view key) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data(), &length);
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + length, ""));
}

} // namespace

std::string SignReceipt(const StoreReceipt& receipt, std::string_view key) {
    const std::string text = Signed(receipt);
    return Json{{"receipt", text}, {"signature", Signature(text, key)}}.dump();
}

std::optional<StoreReceipt> ReadReceipt(std::string_view text, std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    const Json outer = Json::parse(text, nullptr, false);
    if (!outer.is_object() || !outer.contains("receipt") || !outer.contains("signature") ||
        !outer["receipt"].is_string() || !outer["signature"].is_string()) {
        return std::nullopt;
    }
    const auto& inner = outer["receipt"].get_ref<const std::string&>();
    const auto& signature = outer["signature"].get_ref<const std::string&>();
    const std::string expected = Signature(inner, key);
    if (signature.size() != expected.size() ||
        CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    const Json fields = Json::parse(inner, nullptr, false);
    StoreReceipt receipt;
    for (const auto& [name, field] :
         {std::pair{"product", &receipt.productId}, std::pair{"transaction", &receipt.transactionId},
          std::pair{"payload", &receipt.payload}}) {
        if (!fields.is_object() || !fields.contains(name) || !fields[name].is_string()) {
            return std::nullopt;
        }
        *field = fields[name].get<std::string>();
    }
    return receipt;
}

std::string NewTransactionId() {
    return RandomHex(kTransactionBytes);
}

std::optional<std::string> StoreKeyInFile(const std::filesystem::path& file) {
    if (const std::optional<std::string> key = engine::ReadFile(file); key && !key->empty()) {
        return key;
    }
    std::string key = RandomHex(kKeyBytes);
    if (key.empty() || !engine::WritePrivateFile(file, key)) {
        return std::nullopt;
    }
    return key;
}

} // namespace brumvale::services
