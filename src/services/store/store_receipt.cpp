/*
 * Turns a store receipt into signed JSON text and back. The three fields become one JSON string,
 * and that string goes into an outer object together with its signature. Reading takes the steps
 * backwards: it checks the signature over the inner string as received, and parses the fields only
 * after that.
 */
#include "services/store/store_receipt.h"

#include "services/signing.h"

#include <nlohmann/json.hpp>

namespace brumvale::services {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kTransactionBytes = 16;

/// What the signature covers: the fields in a fixed order.
std::string Signed(const StoreReceipt& receipt) {
    return Json{
        {"product", receipt.productId}, {"transaction", receipt.transactionId}, {"payload", receipt.payload}}
        .dump();
}

} // namespace

std::string SignReceipt(const StoreReceipt& receipt, std::string_view key) {
    // The signed text is stored as a string, not as a nested object, so the reader checks the very
    // bytes that were signed and need not serialize the fields again.
    const std::string text = Signed(receipt);
    return Json{{"receipt", text}, {"signature", SignatureOf(text, key)}}.dump();
}

std::optional<StoreReceipt> ReadReceipt(std::string_view text, std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    // With exceptions off, malformed text gives a discarded value, which fails the `is_object`
    // test below.
    const Json outer = Json::parse(text, nullptr, false);
    if (!outer.is_object() || !outer.contains("receipt") || !outer.contains("signature") ||
        !outer["receipt"].is_string() || !outer["signature"].is_string()) {
        return std::nullopt;
    }
    const auto& inner = outer["receipt"].get_ref<const std::string&>();
    const auto& signature = outer["signature"].get_ref<const std::string&>();
    if (!IsSignatureOf(signature, inner, key)) {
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

} // namespace brumvale::services
