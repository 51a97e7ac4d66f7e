#include "shop/billing/billing_product.h"

#include "content/texts/local_texts.h"
#include "engine/platform/system.h"

#include <fmt/format.h>

namespace brumvale {

std::string BillingProduct::UserFriendlyText() const {
    // The shortest text that reads back as the same float, as the platform writes one in the player's
    // language.
    const std::string number = engine::DecimalText(_localizedPrice, LocalTexts::Language);
    return _isoCurrencyCode.empty() ? number : fmt::format("{} {}", _isoCurrencyCode, number);
}

} // namespace brumvale
