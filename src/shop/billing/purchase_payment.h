#pragma once

#include "content/records/value_records.h"
#include "content/rules/billing_products.h"
#include "shop/billing/billing_purchase.h"
#include "shop/fwd.h"

namespace brumvale {

/// What a purchase of the row credits: its resource and total, with the purchase's discount and multiplier.
PaymentVO PaymentFor(const BillingConfig::Entry& row, const BillingPurchase& purchase);

/// Hands a credited purchase to the game, which thanks the player and fills the inventory.
void CompletePayment(const IBillingProduct& product, const BillingPurchase& purchase);

} // namespace brumvale
