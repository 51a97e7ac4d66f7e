/*
 * Builds one product for each row of the product table, priced in whole votes, and finds products
 * by id. A finished purchase enters through PurchaseSuccess, which raises Success and then credits
 * the payment, or through PurchaseFail, which credits nothing. Lookups find nothing until
 * Initialize has filled the list.
 */
#include "shop/billing/billing_vk.h"

#include "engine/core/log.h"
#include "foundation/util/string_utils.h"
#include "services/store/store_service.h"
#include "shop/billing/purchase_payment.h"

#include <fmt/format.h>

namespace brumvale {

std::string BillingVKProduct::UserFriendlyText() const {
    return fmt::format("{} {}", LocalizedPrice(), CurrencyText);
}

void BillingVK::Initialize() {
    const BillingConfig config;
    // Emptied first, so that a second call rebuilds the list instead of doubling it.
    _products.clear();
    for (const BillingConfig::Entry& row : config.Products) {
        // Integer division drops the remainder: with a cost of 5 a base value of 100 gives 20
        // votes, and so does 104.
        const int votes = row.BaseValue / MONEY_COST;
        auto product = std::make_shared<BillingVKProduct>();
        product->SetId(row.BundleId);
        product->SetLocalizedPrice(static_cast<float>(votes));
        product->SetLocalizedPriceString(std::to_string(votes));
        product->SetProductConfig(row);
        // The word has to agree with the number in Russian, as in 1 голос, 2 голоса, 5 голосов, so
        // it is chosen per product from the same count as the price.
        product->CurrencyText = StringUtils::DeclOfNum(votes, _currencyTexts);
        _products.push_back(std::move(product));
    }
    _inited = true;
}

IBillingProductPtr BillingVK::GetProduct(std::string_view productId) const {
    const auto product =
        std::ranges::find_if(_products, [&](const auto& each) { return each->Id() == productId; });
    return product == _products.end() ? nullptr : *product;
}

void BillingVK::InitiatePurchase(const std::string& productId, int discount, int multiplier) {
    const IBillingProductPtr product = GetProduct(productId);
    if (!product) {
        return;
    }
    // The network's payment dialog is not there: the purchase is made and goes no further.
    const BillingPurchase purchase{
        .Id = productId,
        .DiscountValue = discount,
        .Multiplier = multiplier,
        .Data = std::make_shared<services::StorePurchaseRecord>(
            services::StorePurchaseRecord{.id = product->Id(),
                                          .localizedPrice = product->LocalizedPrice(),
                                          .localizedPriceString = product->LocalizedPriceString()})};
    engine::LogInfo("Purchase of {} made, with no way to pay", purchase.Id);
}

void BillingVK::PurchaseSuccess(const BillingPurchase& purchase) {
    engine::LogInfo("PurchaseSuccess {}", purchase.Id);
    Success.Emit(purchase);
    // The id of the delivered record goes before the purchase's own, which serves when there is no
    // record. For an id outside the table the listeners of Success have been called, but no
    // payment is completed.
    if (const IBillingProductPtr product = GetProduct(purchase.Data ? purchase.Data->id : purchase.Id)) {
        CompletePayment(*product, purchase);
    }
}

void BillingVK::PurchaseFail(const BillingPurchase& purchase) {
    engine::LogInfo("PurchaseFail {}", purchase.Id);
    Fail.Emit(purchase);
}

} // namespace brumvale
