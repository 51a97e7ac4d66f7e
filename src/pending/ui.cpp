// The openers of windows that are not built yet. Where the player has asked for one, the mayor says so.

#include "content/globals/game_constants.h"
#include "gameplay/common/npc_message.h"
#include "ui/facade/user_interface.h"

namespace brumvale {
namespace {

// The text is looked up on each call and not kept, so nothing has to be loaded before this code is
// first reached.
void SayNotOpenYet() {
    NpcSays(NPC::MAYOR, VantrelTexts::Get("TXT_NOT_OPEN_YET"));
}

} // namespace

// ---- transport

void UserInterface::ShowTripPopup(const VehicleVOPtr&, const GameFieldObjectPtr&) {}
// None of the arguments is read, so a null building or vehicle brings the same message.
void UserInterface::ShowGaragePopup(const GameFieldObjectPtr&, const VehicleVOPtr&, MissionRequirement*) {
    SayNotOpenYet();
}
// The delegate is dropped without being called. A caller must not hold anything back until a cargo
// has been chosen.
void UserInterface::ShowCargoSelectPopup(const GameFieldObjectPtr&, const VehicleVOPtr&,
                                         engine::Delegate<const VehicleVOPtr&, const TripVOPtr&>) {}
void UserInterface::ShowTripsWindowOnVehicle(const VehicleVOPtr&, bool, MissionRequirement*) {}
void UserInterface::OpenNewVehicleWindow(const LibraryItemPtr&, bool, bool) {}

// ---- missions and events

void UserInterface::ShowMissionsListWindow() {
    SayNotOpenYet();
}
// Silent, like the other mission windows below, so a mission event puts nothing in front of the
// player. Only the list window above answers with the message.
void UserInterface::ShowMissionBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowMissionCompleteWindow(const MissionPtr&) {}
void UserInterface::OpenExchangeWindow(const MissionPtr&, bool) {}
void UserInterface::ShowEventChapterWindow(const MissionPtr&, const MissionPtr&) {}
void UserInterface::ShowFieldBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowAnimatedTutorial(const std::string&) {}

// Null because no window is created. A caller that wants to follow the window or wait for it to
// close must test the result first.
ComixWindow* UserInterface::ShowComixWindow(const std::string&, const std::string&) {
    return nullptr;
}

// ---- friends

void UserInterface::ShowFriendsWindow() {
    SayNotOpenYet();
}
void UserInterface::ShowSendGiftsWindow(const PlayerPtr&, bool) {}
// As with cargo selection, the delegate never gets a list of friends, not even an empty one.
void UserInterface::ShowAskForItemFriendsWindow(const LibraryItemPtr&, int,
                                                engine::Delegate<const std::vector<std::string>&>) {}
void UserInterface::ShowNotificationsWindow(const std::vector<NotificationVO>&) {}
// This is the overload that ActionShowNotifications calls. It opens nothing, and that action
// finishes itself right after the call, so the queue moves on.
void UserInterface::ShowNotificationsWindow() {}

// ---- the bank, offers and purchases

void UserInterface::ShowBankWindow(const std::string& resourceId, engine::Callback callback, bool) {
    const bool coins = resourceId == GameConstants::RESOURCE_COINS;
    NpcSays(NPC::MAYOR, VantrelTexts::Get(coins ? "TXT_NO_BANK_COINS" : "TXT_NO_BANK_CASH"), callback);
}

void UserInterface::ShowMoneyOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowCoinsOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowPromoPackOfferWindow(const IBillingProductPtr&) {}
void UserInterface::ShowBoosterOfferWindow(const LibraryItemPtr&) {}
void UserInterface::ShowSafeWindow() {}
void UserInterface::OpenFortuneWheelWindow() {}
// The three overloads are told apart by their first arguments alone, and none of them confirms the
// purchase on screen.
void UserInterface::OpenPurchaseCompleteWindow(const std::string&, std::uint32_t, std::uint32_t,
                                               std::uint32_t, const std::optional<PriceVO>&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const IBillingProduct&, const PaymentVO&, bool) {}
void UserInterface::OpenPurchaseCompleteWindow(const PriceVO&, const PriceList&, bool) {}

} // namespace brumvale
