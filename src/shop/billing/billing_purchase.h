#pragma once

#include <memory>
#include <string>

namespace brumvale {
namespace services {
struct StorePurchaseRecord;
}

/// One purchase in flight.
struct BillingPurchase {
    /// The store product id.
    std::string Id;
    /// The percentage that a running money discount adds, 0 when none.
    int DiscountValue = 0;
    /// 2 on the player's first payment in the bank, else 1.
    int Multiplier = 1;
    /// What the store delivered, receipt included; none until it delivers. Only the back end reads it.
    std::shared_ptr<const services::StorePurchaseRecord> Data;
};

} // namespace brumvale
