#pragma once

// What the outside services are told of a store purchase. Receipts go to the analytics' transaction report
// only, never to the log.

#include "services/store/store_service.h"

namespace brumvale {

/// The store has delivered the purchase and it has gone to the server.
void ReportDelivery(const services::StorePurchaseRecord& product);
/// The server has credited it: the transaction, then, once the store has closed it, the revenue.
void ReportTransaction(const services::StorePurchaseRecord& product);
void ReportRevenue(const services::StorePurchaseRecord& product);

} // namespace brumvale
