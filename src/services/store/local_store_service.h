#pragma once

#include "services/store/store_service.h"

#include <filesystem>

namespace brumvale::services {

/// Stands in for the store: it sells the game's products at prices of its own, asks the player to confirm
/// each purchase in a demonstration dialog that says that nothing is charged, and signs the receipt with the
/// key of the settings, which the game server checks. A purchase stays on disk until the game confirms it,
/// and is delivered again at the next start until then.
class LocalStoreService : public StoreService {
public:
    void Initialize(StoreListener& listener) override;
    const std::vector<StorePurchaseRecordPtr>& Products() const override { return _products; }
    void InitiatePurchase(const std::string& productId, const std::string& payload) override;
    void ConfirmPendingPurchase(const StorePurchaseRecord& purchase) override;

private:
    struct Pending {
        std::string productId;
        std::string transactionId;
        std::string receipt;
    };

    std::filesystem::path PendingFile() const;
    bool ReadPending();
    bool WritePending() const;
    const StorePurchaseRecord* Catalogued(std::string_view productId) const;
    StorePurchaseRecordPtr WithReceipt(const Pending& pending) const;
    void Deliver(const std::string& productId, const std::string& payload);

    StoreListener* _listener = nullptr;
    std::string _key;
    std::vector<StorePurchaseRecord> _catalogue;
    std::vector<StorePurchaseRecordPtr> _products;
    std::vector<Pending> _pending;
    bool _asking = false;
};

} // namespace brumvale::services
