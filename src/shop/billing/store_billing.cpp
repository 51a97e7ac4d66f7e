/*
 * Takes one purchase at a time from the store through the server to the game. InitiatePurchase
 * opens it, ProcessPurchase attaches what the store delivered, SendPacket sends the receipt to the
 * server, and OnResponseShopPacket acts on the answer. FinishPurchasing then frees the slot,
 * _currentPurchase, and takes the next delivery from _pendingPurchases, where deliveries wait
 * while the slot is busy or the game is not ready. The discount and multiplier are also kept in
 * local storage, so that a delivery after a restart can still find them.
 */
#include "shop/billing/store_billing.h"

#include "content/globals/game_constants.h"
#include "engine/core/log.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/json.h"
#include "server/protocol/vantrel_network.h"
#include "server/protocol/vantrel_network_packet.h"
#include "shop/billing/billing_product.h"
#include "shop/billing/purchase_payment.h"
#include "shop/billing/purchase_reports.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using services::StorePurchaseRecord;
using services::StorePurchaseRecordPtr;

constexpr const char* kPlatform = "android";
constexpr int kSendDelayFrames = 5;

std::string Describe(const StorePurchaseRecord& product) {
    // Never the receipt or the transaction: they are the purchase's proof.
    return fmt::format("{} - {} - {} - {} - {} - {} - {}", product.id, product.storeSpecificId, product.title,
                       product.description, product.isoCurrencyCode, product.localizedPrice,
                       product.localizedPriceString);
}

void LogProduct(const StorePurchaseRecord& product) {
    engine::LogInfo("{}", Describe(product));
}

} // namespace

void StoreBilling::Initialize() {
    services::StoreService::Get().Initialize(*this);
}

IBillingProductPtr StoreBilling::GetProduct(std::string_view productId) const {
    if (!_initialized) {
        return nullptr;
    }
    const auto product =
        std::ranges::find_if(_products, [&](const auto& each) { return each->Id() == productId; });
    return product == _products.end() ? nullptr : *product;
}

void StoreBilling::OnInitialized() {
    const BillingConfig config;
    _products.clear();
    engine::LogInfo("Available items:");
    std::vector<std::string> listed;
    for (const StorePurchaseRecordPtr& product : services::StoreService::Get().Products()) {
        if (!product->availableToPurchase) {
            continue;
        }
        const BillingConfig::Entry* row = config.Find(product->id);
        // A product id is listed once. A repeated record is not listed again, but its receipt, if
        // it has one, is still queued below.
        if (row && std::ranges::find(listed, product->id) == listed.end()) {
            auto billingProduct = std::make_shared<BillingProduct>();
            billingProduct->SetId(product->id);
            billingProduct->SetStoreSpecificId(product->storeSpecificId);
            billingProduct->SetLocalizedPrice(static_cast<float>(product->localizedPrice));
            billingProduct->SetLocalizedPriceString(product->localizedPriceString);
            billingProduct->SetIsoCurrencyCode(product->isoCurrencyCode);
            // The row points into the local table, so the product takes a copy that outlives this
            // method.
            billingProduct->SetProductConfig(*row);
            _products.push_back(std::move(billingProduct));
            listed.push_back(product->id);
        } else if (!row) {
            engine::LogWarning("NOT FOUND {}", Describe(*product));
        }
        // A receipt at start-up belongs to a purchase that was never closed at the store. It is
        // only queued here, as nothing may go to the server before ReadyToProcessPayments.
        if (product->hasReceipt()) {
            engine::LogWarning("Purchase of {} is not confirmed yet", product->id);
            _pendingPurchases.push_back(product);
        }
    }
    _initialized = true;
}

void StoreBilling::OnInitializeFailed(const std::string& reason) {
    _errorMessage = reason;
    engine::LogWarning("Billing initialization error: {}", reason);
}

void StoreBilling::InitiatePurchase(const std::string& productId, int discount, int multiplier) {
    if (_currentPurchase) {
        // The tap is dropped. Kept for later, it would carry the bonus of this moment, which the purchase
        // under way may end, and its store question would open by itself over that purchase's windows.
        engine::LogInfo("Purchase of {} dropped: {} is under way", productId, _currentPurchase->Id);
        return;
    }
    engine::LogInfo("InitiatingPurchase {}, discount={}, multiplier={}", productId, discount, multiplier);
    // The slot is taken before the store is called, so that a delivery or failure reported inside
    // that call finds its purchase.
    _currentPurchase = BillingPurchase{.Id = productId, .DiscountValue = discount, .Multiplier = multiplier};
    engine::LogInfo("StartPurchasing {}", productId);
    // Saved before the store takes over: if the game ends before the delivery,
    // CreateOrRestorePurchaseFromProduct reads the bonus back from here.
    LocalStorage::SetString(KeyProductId, productId);
    LocalStorage::SetInt(KeyDiscount, discount);
    LocalStorage::SetInt(KeyMultiplier, multiplier);
    LocalStorage::Save();
    services::StoreService::Get().InitiatePurchase(productId, std::to_string(discount));
}

void StoreBilling::ReadyToProcessPayments() {
    // Set first, because ProcessPendingProducts does nothing while it is false.
    _readyToProcessPayments = true;
    if (_currentPurchase && _awaitingAnswer) {
        // Sent in a session that ended before the answer came: the server answers again, once.
        SendPacket();
        return;
    }
    ProcessPendingProducts();
}

services::ProcessingResult StoreBilling::ProcessPurchase(const StorePurchaseRecordPtr& purchase) {
    // With "a" started and not yet delivered, a delivery of "a" goes ahead and one of "b" waits.
    // Once "a" has its Data, a second delivery of "a" waits too, so it cannot replace the receipt
    // being processed.
    const bool another = _currentPurchase && (_currentPurchase->Data || _currentPurchase->Id != purchase->id);
    if (!_readyToProcessPayments || another) {
        // A product other than the current purchase's waits for its own turn, to be credited as what it is.
        engine::LogWarning("Purchase of {} waits for its turn", purchase->id);
        _pendingPurchases.push_back(purchase);
        return services::ProcessingResult::Pending;
    }
    engine::LogInfo("ProcessPurchase: {}", purchase->id);
    // A delivery can come with no purchase under way, for example one started before a restart.
    if (!_currentPurchase) {
        _currentPurchase = CreateOrRestorePurchaseFromProduct(purchase);
    }
    _currentPurchase->Data = purchase;
    SendPacket();
    ReportDelivery(*purchase);
    // Pending keeps the purchase open at the store. It is closed by ConfirmPendingPurchase, after
    // the server has answered.
    return services::ProcessingResult::Pending;
}

// Sends the current purchase's receipt and bonus to the server. It throws when there is no current
// purchase or its record has no receipt, so callers attach Data first. The price is written with
// four decimals: 4.99 goes as "4.9900".
void StoreBilling::SendPacket() {
    if (!_currentPurchase) {
        throw std::logic_error("currentPurchase is null.");
    }
    if (!_currentPurchase->Data || !_currentPurchase->Data->receipt) {
        throw std::logic_error("Invalid purchase Data. Product expected.");
    }
    const StorePurchaseRecord& product = *_currentPurchase->Data;
    VantrelNetworkPacket packet(Packet::METHOD_MOBILE_PAYMENT_NEW,
                                {{"platform", kPlatform},
                                 {"receipt", *product.receipt},
                                 {"price", fmt::format("{:.4f}", product.localizedPrice)},
                                 {"currency", product.isoCurrencyCode},
                                 {"discount", std::to_string(_currentPurchase->DiscountValue)},
                                 {"multiplier", std::to_string(_currentPurchase->Multiplier)}});
    // Set before sending, so that the answer's handler, which clears it, cannot run first. While
    // it is set, ReadyToProcessPayments sends the same purchase again.
    _awaitingAnswer = true;
    VantrelNetwork& network = VantrelNetwork::instance();
    network.sendPacket(std::move(packet), {this, &StoreBilling::OnResponseShopPacket}, true);
    network.setCustomDelay(kSendDelayFrames);
    network.forseSend();
}

void StoreBilling::OnResponseShopPacket(const VantrelNetworkPacket& packet, const Json& reply) {
    // The reply holds no receipt: only the result and, when refused, the server's error.
    engine::LogInfo("API response received {}", reply.dump());
    // The packet is the request being answered, and its receipt ties the answer to a purchase.
    const auto& fields = packet.ToDictionary();
    const auto receipt = fields.find("receipt");
    const bool current = _currentPurchase && _currentPurchase->Data && _currentPurchase->Data->receipt &&
                         receipt != fields.end() && receipt->second == *_currentPurchase->Data->receipt;
    if (!current) {
        // The answer to a copy sent again after a reset, when the first answer has already been handled.
        return;
    }
    _awaitingAnswer = false;
    // A reply that is no object, or has no text as its result, gives an empty result and ends
    // below as a failure.
    const std::string result = reply.is_object() && reply.contains("result") && reply["result"].is_string()
                                   ? reply["result"].get<std::string>()
                                   : "";
    // A copy, so that the signals and the crediting do not depend on _currentPurchase, which
    // FinishPurchasing resets.
    const BillingPurchase purchase = *_currentPurchase;
    if (result == "ok") {
        ReportTransaction(*purchase.Data);
        LogProduct(*purchase.Data);
        services::StoreService::Get().ConfirmPendingPurchase(*purchase.Data);
        ReportRevenue(*purchase.Data);
        PurchaseSuccess(purchase);
    } else if (result == "already_processed") {
        LogProduct(*purchase.Data);
        services::StoreService::Get().ConfirmPendingPurchase(*purchase.Data);
        Confirmed.Emit(purchase);
    } else {
        // A refused purchase is not confirmed at the store.
        PurchaseFail(purchase);
    }
    // Reached after a failure as well, so that a refused purchase does not block the queue.
    FinishPurchasing();
}

void StoreBilling::PurchaseSuccess(const BillingPurchase& purchase) {
    engine::LogInfo("PurchaseSuccess {}", purchase.Id);
    // Listeners run before the payment is credited and while the slot is still taken, so a
    // purchase started from a listener is dropped by InitiatePurchase.
    Success.Emit(purchase);
    CompletePayment(GetBillingProduct(purchase.Id), purchase);
}

void StoreBilling::PurchaseFail(const BillingPurchase& purchase) {
    engine::LogInfo("PurchaseFail {}", purchase.Id);
    Fail.Emit(purchase);
}

void StoreBilling::FinishPurchasing() {
    if (!_currentPurchase) {
        return;
    }
    engine::LogInfo("FinishPurchasing {}", _currentPurchase->Id);
    // The saved bonus goes before the next delivery is taken. Otherwise a waiting delivery of the
    // same product would restore the discount and multiplier that this purchase has used.
    ClearPurchaseFromPreferences(_currentPurchase->Id);
    _currentPurchase.reset();
    _awaitingAnswer = false;
    ProcessPendingProducts();
}

void StoreBilling::ProcessPendingProducts() {
    // One delivery is taken per call; the next follows when FinishPurchasing calls again after the
    // answer, so the queue empties one at a time in order of arrival.
    if (!_readyToProcessPayments || _currentPurchase || _pendingPurchases.empty()) {
        return;
    }
    const StorePurchaseRecordPtr product = _pendingPurchases.front();
    // Removed before it is sent, so that the same delivery is not taken twice.
    _pendingPurchases.pop_front();
    engine::LogInfo("Try to confirm pending purchase {}", product->title);
    _currentPurchase = CreateOrRestorePurchaseFromProduct(product);
    SendPacket();
}

void StoreBilling::OnPurchaseFailed(const StorePurchaseRecordPtr& product, services::StoreFailure reason) {
    if (!_currentPurchase) {
        engine::LogWarning("Purchase failed {} with none running", product->id);
        return;
    }
    // A duplicate that comes with a receipt has something for the server to judge, so it is sent
    // like a delivery, with the current purchase's discount and multiplier. The slot stays taken
    // until the answer.
    if (reason == services::StoreFailure::DuplicateTransaction && product->receipt) {
        engine::LogInfo("PurchaseFailed DuplicateTransaction {}, {}, {}", product->id, product->title,
                        services::NameOf(reason));
        _currentPurchase->Data = product;
        SendPacket();
        return;
    }
    engine::LogInfo("Purchase failed {}, {}, {}", product->id, product->title, services::NameOf(reason));
    PurchaseFail(*_currentPurchase);
    FinishPurchasing();
}

BillingPurchase
StoreBilling::CreateOrRestorePurchaseFromProduct(const StorePurchaseRecordPtr& product) const {
    // The saved bonus counts only for the product it was saved with. With "a", 50 and 2 saved, a
    // delivery of "a" gets a discount of 50 and a multiplier of 2, while one of "b" gets 0 and 1.
    if (LocalStorage::HasKey(KeyProductId) && LocalStorage::GetString(KeyProductId) == product->id) {
        return {.Id = product->id,
                .DiscountValue = LocalStorage::GetInt(KeyDiscount, 0),
                .Multiplier = LocalStorage::GetInt(KeyMultiplier, 1),
                .Data = product};
    }
    return {.Id = product->id, .DiscountValue = 0, .Multiplier = 1, .Data = product};
}

void StoreBilling::ClearPurchaseFromPreferences(const std::string& productId) const {
    // Finishing a queued "b" must not erase the bonus saved for "a", whose delivery may still
    // come.
    if (LocalStorage::HasKey(KeyProductId) && LocalStorage::GetString(KeyProductId) != productId) {
        // They belong to the purchase that the player started.
        return;
    }
    LocalStorage::DeleteKey(KeyProductId);
    LocalStorage::DeleteKey(KeyDiscount);
    LocalStorage::DeleteKey(KeyMultiplier);
    LocalStorage::Save();
}

const IBillingProduct& StoreBilling::GetBillingProduct(const std::string& productId) const {
    const IBillingProductPtr product = GetProduct(productId);
    if (!product) {
        throw std::runtime_error(fmt::format("Product with id {} not found", productId));
    }
    // The reference outlives the local pointer because _products shares ownership of the product.
    // It holds until OnInitialized rebuilds that list, so callers should use it at once and not
    // store it.
    return *product;
}

} // namespace brumvale
