// The openers of windows that are not built yet. None opens anything.

#include "ui/facade/user_interface.h"

namespace brumvale {

// ---- transport

void UserInterface::ShowTripPopup(const VehicleVOPtr&, const GameFieldObjectPtr&) {}
void UserInterface::ShowGaragePopup(const GameFieldObjectPtr&, const VehicleVOPtr&, MissionRequirement*) {}
void UserInterface::ShowCargoSelectPopup(const GameFieldObjectPtr&, const VehicleVOPtr&,
                                         engine::Delegate<const VehicleVOPtr&, const TripVOPtr&>) {}
void UserInterface::ShowTripsWindowOnVehicle(const VehicleVOPtr&, bool, MissionRequirement*) {}
void UserInterface::OpenNewVehicleWindow(const LibraryItemPtr&, bool, bool) {}

// ---- missions and events

void UserInterface::ShowMissionsListWindow() {}
void UserInterface::ShowMissionBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowMissionCompleteWindow(const MissionPtr&) {}
void UserInterface::OpenExchangeWindow(const MissionPtr&, bool) {}
void UserInterface::ShowEventChapterWindow(const MissionPtr&, const MissionPtr&) {}
void UserInterface::ShowFieldBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowAnimatedTutorial(const std::string&) {}

ComixWindow* UserInterface::ShowComixWindow(const std::string&, const std::string&) {
    return nullptr;
}

// ---- friends

void UserInterface::ShowFriendsWindow() {}
void UserInterface::ShowSendGiftsWindow(const PlayerPtr&, bool) {}
void UserInterface::ShowAskForItemFriendsWindow(const LibraryItemPtr&, int,
                                                engine::Delegate<const std::vector<std::string>&>) {}
void UserInterface::ShowNotificationsWindow(const std::vector<NotificationVO>&) {}
void UserInterface::ShowNotificationsWindow() {}

// ---- the bank, offers and purchases

/// As if it had been closed at once.
void UserInterface::ShowBankWindow(const std::string&, engine::Callback callback, bool) {
    callback();
}

IDiscountWindow* UserInterface::ShowDiscountWindow(const DiscountVO&) {
    return nullptr;
}

void UserInterface::ShowAdPlane(const std::string&, engine::Callback) {}
void UserInterface::ShowMoneyOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowCoinsOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowPromoPackOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowBoosterOfferWindow(const LibraryItemPtr&) {}
void UserInterface::ShowSafeWindow() {}
void UserInterface::OpenFortuneWheelWindow() {}
void UserInterface::OpenPurchaseCompleteWindow(const std::string&, std::uint32_t, std::uint32_t,
                                               std::uint32_t, const std::optional<PriceVO>&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const IBillingProduct&, const PaymentVO&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const PriceVO&, const PriceList&, bool) {}

} // namespace brumvale
