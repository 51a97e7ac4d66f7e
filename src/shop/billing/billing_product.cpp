#include "shop/billing/billing_product.h"

#include "engine/platform/system.h"
#include "engine/scene/scene.h"

#include <fmt/format.h>

namespace brumvale {

std::string BillingProduct::UserFriendlyText() const {
    // The shortest text that reads back as the same float, as the platform writes one in the device's
    // language: the same as the store's own question, also where the game has no texts in that language.
    const std::string number =
        engine::DecimalText(_localizedPrice, engine::Scene::Get<engine::Device>().language());
    return _isoCurrencyCode.empty() ? number : fmt::format("{} {}", _isoCurrencyCode, number);
}

} // namespace brumvale
