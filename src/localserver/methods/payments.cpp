// Purchases in the store. The store signs each receipt; the server checks it, takes each receipt once, and
// credits what the game's product table and rules give, so that the game shows what is credited.

#include "content/globals/game_constants.h"
#include "content/rules/billing_products.h"
#include "foundation/util/numbers.h"
#include "localserver/api/call.h"
#include "localserver/methods/safe.h"
#include "services/store/store_receipt.h"

#include <algorithm>

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

/// Of every account, since a receipt pays once whoever sends it.
constexpr const char* kReceipts = "receipts";
constexpr const char* kPayments = "payments_cnt";
constexpr int kFirstPaymentMultiplier = 2;
constexpr int kMostDiscount = 100;

bool Seen(const Call& call, std::string_view transactionId) {
    return !call.database
                .Query("SELECT 1 FROM records WHERE section = ? AND key = ?", {kReceipts, transactionId})
                .empty();
}

/// The client's percentage, but never more than the store was told when the player paid.
int DiscountOf(const Call& call, const services::StoreReceipt& receipt) {
    const int paid = std::clamp(TryParseInt(receipt.payload).value_or(0), 0, kMostDiscount);
    return std::clamp(call.packet.Int("discount"), 0, paid);
}

/// Doubled only while the account has never paid.
int MultiplierOf(const Call& call, const Farm& farm) {
    const bool first = farm.profile.Number(kPayments) == 0;
    return first && call.packet.Int("multiplier") == kFirstPaymentMultiplier ? kFirstPaymentMultiplier : 1;
}

void MobilePaymentNew(Call& call) {
    const std::optional<services::StoreReceipt> receipt =
        services::ReadReceipt(call.packet.Text("receipt"), call.storeKey);
    if (!receipt) {
        throw Refusal("forged_receipt");
    }
    const BillingConfig table;
    const BillingConfig::Entry* row = table.Find(receipt->productId);
    if (!row) {
        throw Refusal("unknown_product");
    }
    if (Seen(call, receipt->transactionId)) {
        call.answer = {{"result", "already_processed"}};
        return;
    }
    Farm farm = call.farm();
    Records(call.database, call.account.value().id, kReceipts)
        .Set(receipt->transactionId, receipt->productId);
    if (row->ResourceId == Ids::SAFE) {
        PayOutSafe(call);
    } else {
        farm.Give(row->ResourceId,
                  rules::PurchaseCredit(*row, DiscountOf(call, *receipt), MultiplierOf(call, farm)));
        if (row->AdditionalItems) {
            farm.Give(*row->AdditionalItems);
        }
    }
    farm.profile.Add(kPayments, 1);
    call.answer = {{"result", "ok"}};
}

} // namespace

MethodTable PaymentMethods() {
    return {{ServerVocabulary::METHOD_MOBILE_PAYMENT_NEW, {MobilePaymentNew}}};
}

} // namespace brumvale::localserver
