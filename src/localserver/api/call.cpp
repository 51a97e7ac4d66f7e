/*
 * Charges a packet at the price of the moment it is dated to, and joins the method families into
 * one table.
 */
#include "localserver/api/call.h"

#include "content/rules/economy.h"

namespace brumvale::localserver {

namespace {

int ClockLag(std::string_view group) {
    return group == "fb" ? rules::kFbClockLagSeconds : 0;
}

} // namespace

void Call::PayFor(const LibraryItem& item) const {
    farm().PayFor(item, When(), ClockLag(group));
}

void Call::PayForLand(std::string_view currency) const {
    Farm farm = this->farm();
    farm.Take(currency, farm.LandPrice(currency, When(), ClockLag(group)));
}

MethodTable ServerMethods() {
    MethodTable methods;
    for (const auto family : {SignInMethods, LaunchMethods, FieldMethods, BuildingMethods, InventoryMethods,
                              ProgressionMethods, VehicleMethods, MissionMethods, PaymentMethods, SafeMethods,
                              FortuneWheelMethods, FriendVisitMethods, FriendSocialMethods}) {
        // A merge leaves a name that is already in the table as it is, so if two families shared a
        // method name, the one earlier in this list would win.
        methods.merge(family());
    }
    return methods;
}

} // namespace brumvale::localserver
