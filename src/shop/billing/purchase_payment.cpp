/*
 * Turns a purchase and its product's table row into the payment record that the game controller
 * receives.
 */
#include "shop/billing/purchase_payment.h"

#include "gameplay/controller/game_controller.h"
#include "shop/billing/billing_product.h"

namespace brumvale {
namespace {

constexpr int kFirstPaymentMultiplier = 2;

} // namespace

PaymentVO PaymentFor(const BillingConfig::Entry& row, const BillingPurchase& purchase) {
    PaymentVO payment;
    payment.itemId = row.ResourceId;
    payment.optionIndex = 0;
    payment.discountPercents = static_cast<std::uint32_t>(purchase.DiscountValue);
    // The flag and the total both follow the purchase's multiplier: 2 sets the flag, 1 leaves it
    // off.
    payment.firstPayment = purchase.Multiplier == kFirstPaymentMultiplier;
    payment.based = static_cast<std::uint32_t>(row.BaseValue);
    payment.total =
        static_cast<std::uint32_t>(rules::PurchaseCredit(row, purchase.DiscountValue, purchase.Multiplier));
    payment.coupons = static_cast<std::uint32_t>(row.Coupons);
    return payment;
}

void CompletePayment(const IBillingProduct& product, const BillingPurchase& purchase) {
    // Without a controller there is no game to credit, and the call does nothing.
    if (GameController* controller = GameController::instance()) {
        controller->OnPaymentComplete(product, PaymentFor(product.ProductConfig(), purchase));
    }
}

} // namespace brumvale
