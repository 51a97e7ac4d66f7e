#include "shop/billing/billing_product.h"

#include <fmt/format.h>

namespace brumvale {

std::string BillingProduct::UserFriendlyText() const {
    // The shortest text that reads back as the same float, as the platform writes one.
    const std::string number = fmt::format("{}", _localizedPrice);
    return _isoCurrencyCode.empty() ? number : fmt::format("{} {}", _isoCurrencyCode, number);
}

} // namespace brumvale
