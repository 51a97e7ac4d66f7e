/*
 * Sends a store purchase to the attribution, Facebook and analytics services, taking the values
 * from the store's record of it. A delivery goes to attribution and Facebook, while the
 * transaction and the revenue go to the primary analytics service. Nothing here remembers what was
 * sent, so a second call reports the purchase again.
 */
#include "shop/billing/purchase_reports.h"

#include "services/analytics/analytics_service.h"
#include "services/attribution/attribution_service.h"
#include "services/social/facebook_service.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

// The primary service has to exist before the first transaction or revenue report.
services::AnalyticsService& FirstAnalytics() {
    return *engine::Scene::Get<services::AnalyticsServices>().primary;
}

void SendAttributionPurchaseEvent(const services::StorePurchaseRecord& product) {
    services::AttributionService::Get().TrackPurchase(fmt::format("{}", product.localizedPrice), product.id,
                                                      product.isoCurrencyCode);
}

void SendFacebookPurchaseEvent(const services::StorePurchaseRecord& product) {
    services::FacebookService::Get().LogPurchase(static_cast<float>(product.localizedPrice),
                                                 product.isoCurrencyCode, {{"product_id", product.id}});
}

} // namespace

void ReportDelivery(const services::StorePurchaseRecord& product) {
    SendAttributionPurchaseEvent(product);
    SendFacebookPurchaseEvent(product);
}

void ReportTransaction(const services::StorePurchaseRecord& product) {
    // A record without a receipt is still reported, with an empty text in the receipt's place.
    FirstAnalytics().Send({"TRANSACTION",
                           {{"product_id", product.id},
                            {"price", product.localizedPrice},
                            {"currency", product.isoCurrencyCode},
                            {"receipt", product.receipt.value_or("")},
                            {"store", "store_purchasing"}}});
}

void ReportRevenue(const services::StorePurchaseRecord& product) {
    FirstAnalytics().Send(
        {"REVENUE", {{"price", product.localizedPrice}, {"currency", product.isoCurrencyCode}}});
}

} // namespace brumvale
