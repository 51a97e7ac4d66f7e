#pragma once

#include "engine/scene/scene.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvale::services {

/// The store's record of one product: what it sells and, while a purchase of it waits for the game's
/// confirmation, that purchase's receipt.
struct StorePurchaseRecord {
    std::string id;
    std::string storeSpecificId;
    /// Whether the store offers it; one that is not is neither sold nor delivered.
    bool availableToPurchase = true;
    std::string title;
    std::string description;
    /// In the player's currency.
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    /// Signed by the store; only a purchase that has not been confirmed holds one.
    std::optional<std::string> receipt;
    std::string transactionId;

    bool hasReceipt() const { return receipt.has_value(); }
};

using StorePurchaseRecordPtr = std::shared_ptr<const StorePurchaseRecord>;

enum class StoreFailure {
    PurchasingUnavailable,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction
};

/// What the store is told of a delivery.
enum class ProcessingResult {
    /// Kept open until `StoreService::ConfirmPendingPurchase`, and delivered again at the next start until
    /// then.
    Pending,
    Complete,
};

/// The owner of the purchases: told when the store is ready, of each delivery and of each failure.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual ProcessingResult ProcessPurchase(const StorePurchaseRecordPtr& purchase) = 0;
    virtual void OnPurchaseFailed(const StorePurchaseRecordPtr& product, StoreFailure reason) = 0;
    /// From now on the store's products and purchases may be used.
    virtual void OnInitialized() = 0;
};

/// What the game needs of the store where the player pays real money.
class StoreService : public engine::System {
public:
    static StoreService& Get();

    /// Starts the store; it ends in `OnInitialized` or `OnInitializeFailed`, at once or later. The listener
    /// must outlive the store's use.
    virtual void Initialize(StoreListener& listener) = 0;
    /// Each product that the store sells and, for each purchase not yet confirmed, its product with the
    /// receipt. Empty before the store is ready.
    virtual const std::vector<StorePurchaseRecordPtr>& Products() const = 0;
    /// Asks the player to pay; the outcome comes as a delivery or a failure. `payload` goes into the receipt.
    virtual void InitiatePurchase(const std::string& productId, const std::string& payload) = 0;
    /// The purchase has reached the player: it is not delivered again.
    virtual void ConfirmPendingPurchase(const StorePurchaseRecord& purchase) = 0;
};

/// The name of a failure, as it is logged.
const char* NameOf(StoreFailure failure);

} // namespace brumvale::services
