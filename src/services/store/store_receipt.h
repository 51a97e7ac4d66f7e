#pragma once

// The receipts of the store stand-in. Only who holds the store's key, the store and the game server, can make
// one that reads back.

#include <optional>
#include <string>
#include <string_view>

namespace brumvale::services {

struct StoreReceipt {
    std::string productId;
    /// Unique to the purchase.
    std::string transactionId;
    /// What the game handed the store with the purchase.
    std::string payload;
};

/// The receipt as text, signed with `key`.
std::string SignReceipt(const StoreReceipt& receipt, std::string_view key);
/// None for a text that is not a receipt signed with `key`.
std::optional<StoreReceipt> ReadReceipt(std::string_view text, std::string_view key);

/// A new transaction id, from the system's source of randomness.
std::string NewTransactionId();

} // namespace brumvale::services
