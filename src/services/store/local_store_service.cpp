/*
 * Sells a fixed list of products without charging, and keeps each sale in a file until it is
 * confirmed. Initialize comes first: it takes the listener and the receipt key, reads the
 * unconfirmed purchases and builds the catalogue in which the other methods look products up.
 * InitiatePurchase asks the player, Deliver signs and saves the purchase before it tells the
 * listener, and ConfirmPendingPurchase removes it. What was not confirmed is listed again, with
 * its receipt, at the next Initialize.
 */
#include "services/store/local_store_service.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/system.h"
#include "services/settings.h"
#include "services/social/demo_account.h"
#include "services/store/store_receipt.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace brumvale::services {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPendingFile = "store/pending.json";
constexpr const char* kCurrency = "USD";

struct Price {
    const char* id;
    double price;
};

/// The products that the stand-in sells, at its own prices.
constexpr Price kPrices[] = {
    {"money_20", 0.99},
    {"money_50", 1.99},
    {"money_100", 3.99},
    {"money_200", 6.99},
    {"money_500", 14.99},
    {"money_1000", 24.99},
    {"coins_1000", 0.99},
    {"coins_2500", 1.99},
    {"coins_5000", 3.99},
    {"coins_10000", 6.99},
    {"coins_25000", 14.99},
    {"coins_50000", 24.99},
    {"money_20_bundle", 1.99},
    {"money_50_bundle", 3.99},
    {"money_100_bundle", 6.99},
    {"money_200_bundle", 11.99},
    {"money_500_bundle", 24.99},
    {"money_1000_bundle", 44.99},
    {"coins_1000_bundle", 1.99},
    {"coins_2500_bundle", 3.99},
    {"coins_5000_bundle", 6.99},
    {"coins_10000_bundle", 11.99},
    {"coins_25000_bundle", 24.99},
    {"coins_50000_bundle", 44.99},
    {"offer_35", 0.99},
    {"offer_80", 1.99},
    {"offer_180", 3.99},
    {"offer_400", 7.99},
    {"offer_1100", 19.99},
    {"offer_2300", 39.99},
    {"safe_1", 1.99},
    {"first_buy_bundle", 0.99},
};

/// Written as the game writes a price on its buy buttons, the currency's code first and the shortest number
/// that reads back as the same float in the device's language, so that the player is asked the very price
/// that the button showed.
std::string PriceText(double price) {
    return fmt::format(
        "{} {}", kCurrency,
        engine::DecimalText(static_cast<float>(price), engine::Scene::Get<engine::Device>().language()));
}

} // namespace

StoreService& StoreService::Get() {
    return engine::Scene::Get<LocalStoreService>();
}

const char* NameOf(StoreFailure failure) {
    switch (failure) {
    case StoreFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreFailure::ProductUnavailable:
        return "ProductUnavailable";
    case StoreFailure::UserCancelled:
        return "UserCancelled";
    case StoreFailure::PaymentDeclined:
        return "PaymentDeclined";
    case StoreFailure::DuplicateTransaction:
        return "DuplicateTransaction";
    }
    return "Unknown";
}

void LocalStoreService::Initialize(StoreListener& listener) {
    // Kept even when the rest fails, so that a later attempt to buy can still be reported to it as
    // failed.
    _listener = &listener;
    _key = CurrentSettings().storeReceiptKey;
    // Without a key no receipt can be signed, so the store does not open.
    if (_key.empty()) {
        listener.OnInitializeFailed("NoProductsAvailable");
        return;
    }
    // A file that is there but cannot be understood stops the store here. Going on with an empty
    // list would let the next WritePending overwrite purchases that are still owed.
    if (!ReadPending()) {
        listener.OnInitializeFailed("PurchasingUnavailable");
        return;
    }
    _catalogue.clear();
    for (const Price& price : kPrices) {
        _catalogue.push_back(
            {.id = price.id,
             .storeSpecificId = fmt::format("{}.{}", CurrentSettings().storePackageId, price.id),
             .title = price.id,
             .localizedPrice = price.price,
             .localizedPriceString = PriceText(price.price),
             .isoCurrencyCode = kCurrency});
    }
    _products.clear();
    // Each product gets a plain record, and below each unconfirmed purchase adds one more with its
    // receipt. So a product id can occur more than once: 32 products and one such purchase give 33
    // records.
    for (const StorePurchaseRecord& product : _catalogue) {
        _products.push_back(std::make_shared<StorePurchaseRecord>(product));
    }
    for (const Pending& pending : _pending) {
        // A purchase whose product is not in the catalogue is not listed, but it stays in _pending
        // and thus in the file.
        if (StorePurchaseRecordPtr product = WithReceipt(pending)) {
            _products.push_back(std::move(product));
        }
    }
    listener.OnInitialized();
}

void LocalStoreService::InitiatePurchase(const std::string& productId, const std::string& payload) {
    const StorePurchaseRecord* product = Catalogued(productId);
    // Only one question is open at a time: a second purchase meanwhile fails as
    // PurchasingUnavailable and leaves the first alone.
    if (!_listener || !product || _asking) {
        const auto failed = std::make_shared<StorePurchaseRecord>(
            product ? *product : StorePurchaseRecord{.id = productId, .availableToPurchase = false});
        if (_listener) {
            _listener->OnPurchaseFailed(failed, product ? StoreFailure::PurchasingUnavailable
                                                        : StoreFailure::ProductUnavailable);
        }
        return;
    }
    // The answer can come after this method has returned, so the texts are captured by value. The
    // product is looked up again, because Initialize rebuilds the catalogue and would leave the
    // pointer dangling.
    const auto answer = [this, productId, payload](DemoAnswer reply) {
        // Cleared before the listener is called, so that it can start another purchase from within
        // its callback.
        _asking = false;
        if (reply == DemoAnswer::Accept) {
            Deliver(productId, payload);
            return;
        }
        _listener->OnPurchaseFailed(std::make_shared<StorePurchaseRecord>(*Catalogued(productId)),
                                    reply == DemoAnswer::Cancel ? StoreFailure::UserCancelled
                                                                : StoreFailure::PaymentDeclined);
    };
    // Set before the presenter runs, which may answer at once. Set afterwards, it would stay true
    // and block later purchases.
    _asking = true;
    const DemoQuestion question{.message = product->localizedPriceString, .purchase = true};
    if (const auto& presenter = engine::Scene::Get<DemoDialog>().presenter) {
        presenter(question, {this, answer});
    } else {
        // With nobody to ask, the purchase ends as PaymentDeclined.
        answer(DemoAnswer::Fail);
    }
}

void LocalStoreService::Deliver(const std::string& productId, const std::string& payload) {
    const StoreReceipt receipt{
        .productId = productId, .transactionId = NewTransactionId(), .payload = payload};
    Pending pending{.productId = productId,
                    .transactionId = receipt.transactionId,
                    .receipt = SignReceipt(receipt, _key)};
    _pending.push_back(pending);
    // Saved before the listener hears of it, so that a purchase outlasts a program that stops
    // before confirming it. The id is tested first, so an entry without one is never written.
    if (receipt.transactionId.empty() || !WritePending()) {
        // Nothing is charged for a purchase that could not be kept.
        _pending.pop_back();
        _listener->OnPurchaseFailed(std::make_shared<StorePurchaseRecord>(*Catalogued(productId)),
                                    StoreFailure::PurchasingUnavailable);
        return;
    }
    // With any other result the purchase stays pending until the game confirms it through
    // ConfirmPendingPurchase.
    if (_listener->ProcessPurchase(WithReceipt(pending)) == ProcessingResult::Complete) {
        ConfirmPendingPurchase(*WithReceipt(pending));
    }
}

void LocalStoreService::ConfirmPendingPurchase(const StorePurchaseRecord& purchase) {
    // Matched by transaction and not by product, so two purchases of the same product are
    // confirmed separately. An id that is not pending erases nothing, and the file is then left
    // alone.
    const auto erased = std::erase_if(
        _pending, [&](const Pending& pending) { return pending.transactionId == purchase.transactionId; });
    if (erased && !WritePending()) {
        engine::LogError("The store could not record that a purchase of {} was confirmed", purchase.id);
    }
}

std::filesystem::path LocalStoreService::PendingFile() const {
    return engine::Scene::Get<engine::Device>().folders().data / kPendingFile;
}

bool LocalStoreService::ReadPending() {
    _pending.clear();
    const std::optional<std::string> text = engine::ReadFile(PendingFile());
    if (!text) {
        // Having no text can mean two things: without a file, as at the first start, nothing is
        // pending and that is a success; a file that exists but could not be read is a failure.
        return !std::filesystem::exists(PendingFile());
    }
    // The false turns exceptions off: damaged text gives a discarded value, which is not an array.
    const Json purchases = Json::parse(*text, nullptr, false);
    if (!purchases.is_array()) {
        engine::LogError("The store's file of purchases to confirm is damaged");
        return false;
    }
    for (const Json& purchase : purchases) {
        // is_object has to come first, because value() throws on other types. The null default
        // makes a missing key fail is_string, so an incomplete entry is skipped and the others are
        // kept.
        if (purchase.is_object() && purchase.value("product", Json()).is_string() &&
            purchase.value("transaction", Json()).is_string() &&
            purchase.value("receipt", Json()).is_string()) {
            _pending.push_back({purchase["product"].get<std::string>(),
                                purchase["transaction"].get<std::string>(),
                                purchase["receipt"].get<std::string>()});
        }
    }
    return true;
}

bool LocalStoreService::WritePending() const {
    Json purchases = Json::array();
    for (const Pending& pending : _pending) {
        purchases.push_back({{"product", pending.productId},
                             {"transaction", pending.transactionId},
                             {"receipt", pending.receipt}});
    }
    return engine::WritePrivateFile(PendingFile(), purchases.dump(1));
}

const StorePurchaseRecord* LocalStoreService::Catalogued(std::string_view productId) const {
    const auto product = std::ranges::find(_catalogue, productId, &StorePurchaseRecord::id);
    return product == _catalogue.end() ? nullptr : &*product;
}

StorePurchaseRecordPtr LocalStoreService::WithReceipt(const Pending& pending) const {
    const StorePurchaseRecord* product = Catalogued(pending.productId);
    if (!product) {
        return nullptr;
    }
    // A copy, so that the receipt and transaction of one purchase do not end up in the catalogue's
    // own record.
    auto record = std::make_shared<StorePurchaseRecord>(*product);
    record->receipt = pending.receipt;
    record->transactionId = pending.transactionId;
    return record;
}

} // namespace brumvale::services
