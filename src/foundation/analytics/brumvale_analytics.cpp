/*
 * Builds each product event as a name with parameters and picks its route. Launches and errors go
 * to the first service alone, a shown offer to the second alone, and the others to both. What goes
 * to the second passes through SecondaryAnalytics, which drops it until that service is ready, so
 * early events may reach the first service only.
 */
#include "foundation/analytics/brumvale_analytics.h"

#include "foundation/analytics/secondary_analytics.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

using Event = services::AnalyticsEvent;

void SendToFirst(const Event& event) {
    engine::Scene::Get<services::AnalyticsServices>().primary->Send(event);
}

/// The second service knows the same event by its name in lower case.
void SendToBoth(const Event& event) {
    SendToFirst(event);
    // Only the event name is changed: LEVEL_UP with level 7 arrives here as level_up with level 7.
    // Parameter keys must therefore suit both services as they are written.
    SecondaryAnalytics::LogEvent({StringUtils::ToLower(event.name), event.parameters});
}

} // namespace

void BrumvaleAnalytics::OnFirstAppLaunch(const std::string& language) {
    SendToFirst({"FIRST_LAUNCH", {{"language", language}}});
}

void BrumvaleAnalytics::OnAppLaunch(const std::string& language) {
    SendToFirst({"LAUNCH", {{"language", language}}});
}

void BrumvaleAnalytics::OnLevelUp(int level) {
    SendToBoth({"LEVEL_UP", {{"level", level}}});
}

void BrumvaleAnalytics::OnTutorialComplete() {
    SendToBoth({"TUTORIAL_COMPLETE"});
}

void BrumvaleAnalytics::OnReputationLevelUp(int reputationLevel) {
    SendToBoth({"REPUTATION_LEVEL_UP", {{"reputation_level", reputationLevel}}});
}

void BrumvaleAnalytics::OnMissionComplete(const std::string& missionId) {
    SendToBoth({"MISSION_COMPLETE", {{"mission_id", missionId}}});
}

void BrumvaleAnalytics::OnVehicleBuy(const std::string& vehicleLibraryItemId) {
    SendToBoth({"VEHICLE_BUY", {{"vehicle_library_item_id", vehicleLibraryItemId}}});
}

void BrumvaleAnalytics::OnBankWindowOpen() {
    SendToBoth({"BANK_WINDOW_OPEN"});
}

void BrumvaleAnalytics::OnInitiatePurchase(const std::string& productId, int discount, int multiplier) {
    // Written out twice instead of using SendToBoth, because the services differ in a parameter
    // key as well: productId here, product_id below.
    SendToFirst({"INITIATE_PURCHASE",
                 {{"productId", productId}, {"discount", discount}, {"multiplier", multiplier}}});
    SecondaryAnalytics::LogEvent(
        {"initiate_purchase",
         {{"product_id", productId}, {"discount", discount}, {"multiplier", multiplier}}});
}

void BrumvaleAnalytics::OnOfferShown(const std::string& productId, int playerCategory) {
    // The product id travels as billing_product_id here, not as the product_id of
    // initiate_purchase, so anything that matches the two events must map one key to the other.
    SecondaryAnalytics::LogEvent(
        {"offer_shown", {{"billing_product_id", productId}, {"player_category", playerCategory}}});
}

void BrumvaleAnalytics::OnDiscountWindowOpen() {
    SendToBoth({"DISCOUNT_WINDOW_OPEN"});
}

void BrumvaleAnalytics::OnError(const std::string& message) {
    SendToFirst({"ERROR", {{"message", message}}});
}

} // namespace brumvale
