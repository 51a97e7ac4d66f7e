/*
 * Opens the garage pop-up and the garage window in a running game and checks that their rows match
 * the vehicles and follow their changes. Tests set up vehicles, open a window, let it settle and
 * then read it through its rows and texts. Rows are looked up afresh by vehicle each time, so a
 * test does not depend on a row object surviving a refresh.
 */
#include "support/game_vehicles_test.h"
#include "transport/garages/garage.h"
#include "transport/ui/garage_popup.h"
#include "transport/ui/garage_window.h"
#include "windows/trips/trip_popup.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::Not;

class GaragePopupTest : public VehiclesGameTest {
protected:
    // Settling afterwards lets the pop-up finish opening before its rows are read. Calling it
    // again shows changes made to the garage in the meantime.
    void Open(const GameFieldObjectPtr& garage) {
        ui.ShowGaragePopup(garage, nullptr, nullptr);
        Settle();
    }

    // Call it while a garage pop-up is the top window, since the result is dereferenced as it
    // comes.
    GaragePopup& Popup() const { return *TopWindow<GaragePopup>(); }

    /// The places of the strip, each by its name and its vehicle's id.
    std::vector<std::string> Places() const {
        // Hidden rows are left out. A row without a vehicle gives its node's name, so a garage
        // with one van and room for another reads as "1", "FreePlace", "Upgrade".
        std::vector<std::string> places;
        for (const GaragePopupItem* row : Top().GetAllBelow<GaragePopupItem>(engine::Search::ActiveOnly)) {
            const VehicleVOPtr vehicle = row->Vehicle();
            places.push_back(vehicle ? std::to_string(vehicle->vehicleId()) : row->node().name());
        }
        return places;
    }

    // Finds the row by the identity of the vehicle object. A missing row throws, which ends the
    // test there with a clear reason.
    GaragePopupItem& RowOf(const VehicleVOPtr& vehicle) const {
        for (GaragePopupItem* row : Popup().VehicleRows()) {
            if (row->Vehicle() == vehicle) {
                return *row;
            }
        }
        throw std::logic_error("The vehicle has no place in the pop-up");
    }
};

TEST_F(GaragePopupTest, AGarageShowsItsVehiclesAFreePlaceAndItsUpgrade) {
    // A new player's garage holds the delivery truck.
    const GameFieldObjectPtr garage = Find("garage_l1");
    Open(garage);
    EXPECT_EQ(Places(), (std::vector<std::string>{"1", "FreePlace", "Upgrade"}));
    // The pop-up is opened anew through the callback, so that its layout is built for each screen
    // that is checked.
    ExpectTidyOnBothScreens("garage_popup", [&] { Open(garage); });

    // The second vehicle takes the last place, so "FreePlace" gives way to its id while the
    // upgrade stays.
    Own("1001", OnTripSince(10));
    Open(garage);
    EXPECT_EQ(Places(), (std::vector<std::string>{"1", "1001", "Upgrade"}))
        << "a full garage has no free place";
}

TEST_F(GaragePopupTest, TheHelpArrowPointsAtAVehiclesPlaceWithoutCoveringThePopupsTitle) {
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
    const GameFieldObjectPtr garage = Find("garage_l1");
    // Opened to show the van, as a trip's help does, and pointed at it once open, as the trips window does.
    ui.ShowGaragePopup(garage, van, nullptr);
    Settle();
    ASSERT_TRUE(ui.GetTutorialArrow().Visible());
    ExpectArrowCoversNothing(Top(), "garage_popup_show_vehicle");
    Popup().ShowArrowOnVehicle(van, nullptr);
    Settle();
    // The arrow has to point at the row's own node, not merely somewhere in the pop-up.
    ASSERT_EQ(ui.GetTutorialArrow().TargetNode(), &RowOf(van).node());
    ExpectArrowCoversNothing(Top(), "garage_popup_arrow_on_vehicle");
}

TEST_F(GaragePopupTest, ATripThatEndsWhileThePopupIsOpenTurnsIntoItsStateWithinASecond) {
    // Not yet due home: a van with a few seconds left would already be driving home, which shows beside the
    // timer.
    const VehicleVOPtr van = Own("1001", OnTripSince(20));
    Open(Find("garage_l1"));
    EXPECT_TRUE(RowOf(van).OnDuty());
    EXPECT_THAT(TextsOf(Top()), Contains(testing::StartsWith("00:")));
    EXPECT_THAT(TextsOf(Top()), Not(Contains("On the road"))) << "the timer stands for the state";

    // Time is moved on past the end of the trip, but the drive home still has to be played frame
    // by frame, for at most 3600 frames.
    Skip(45);
    for (int frame = 0; frame < 3600 && van->state() != VehicleVO::STATE_READY_TO_COLLECT_REWARD; ++frame) {
        Step();
    }
    ASSERT_EQ(van->state(), VehicleVO::STATE_READY_TO_COLLECT_REWARD) << "it drives home and waits there";
    // Seventy frames are a little over a second at sixty a second, enough for a refresh that comes
    // once a second.
    for (int frame = 0; frame < 70; ++frame) {
        Step();
    }
    EXPECT_FALSE(RowOf(van).OnDuty());
    EXPECT_THAT(TextsOf(Top()), Contains("Collect the profit"));
}

// Sets up a vehicle that one building lists while its own garageBuilding names another, and checks
// that its row still treats it as being out on a trip.
TEST_F(GaragePopupTest, AVehicleOnATripInAnotherBuildingsRecordIsFoundNotSentAgain) {
    const GameFieldObjectPtr first = Find("garage_l1");
    const GameFieldObjectPtr second = Add("garage_l1|12|10|3|0");
    const VehicleVOPtr a = Own("1001", "farm_van|0|0");
    const VehicleVOPtr b = Own("1002", "farm_van|0|0");
    const VehicleVOPtr away = Own("1003", OnTripSince(10));
    // The first garage has two places, so later vans spill over into the second. The case depends
    // on this one being parked there.
    ASSERT_EQ(away->garageBuilding->Id(), second->objectId());

    // Upgrading the first garage gives it more places, and the places are handed out anew.
    Hold("item_bricks", 4);
    Hold("item_cement", 2);
    game().onUpgradeFinished(first, Item("garage_l2"));
    GameFieldObjectPtr shown;
    for (const GameFieldObjectPtr& building : {Find("garage_l2"), second}) {
        // Looks for the building that lists the van although the van's record names a different
        // one; otherwise the value found so far is kept.
        const VehicleList vehicles = Transport().getVehiclesInGarage(building);
        const bool listed = std::ranges::find(vehicles, away) != vehicles.end();
        shown = listed && away->garageBuilding->Id() != building->objectId() ? building : shown;
    }
    // If both agree there is nothing to test, so the test stops here and does not pass by
    // accident.
    ASSERT_TRUE(shown) << "no building lists the vehicle that another one parks";

    Open(shown);
    EXPECT_TRUE(RowOf(away).OnDuty());
    Tap(RowOf(away).node());
    Settle();
    // The tap must leave the trip as it was and open the trip's pop-up.
    EXPECT_EQ(away->state(), VehicleVO::STATE_ON_DUTY);
    EXPECT_NE(TopWindow<TripPopup>(), nullptr) << "a tap on a vehicle that is out finds it";
}

TEST_F(GaragePopupTest, TheGarageWindowListsTheVehiclesAndTheirFreePlacesAndKeepsTheRowsUpToDate) {
    // The van alone, so that the garage has a free place.
    transport::TransportManager::Instance().RemoveVehicle(
        transport::TransportManager::Instance().GetAnySpecialVehicle());
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
    auto& window = ui.SingleWindow<GarageWindow>();
    window.Initialize(Find("garage_l1"));
    windows.OpenMain(window);
    Settle();
    ASSERT_EQ(window.VehicleRows().size(), 1u);
    EXPECT_NE(Top().FindByName("FreeSlot", engine::Search::ActiveOnly), nullptr);
    // Checked before the change as well, so that the icon found later is known to come from the
    // new state.
    EXPECT_EQ(Part("Vehicle1001").FindByName("IconStateFuel", engine::Search::ActiveOnly), nullptr);
    ExpectTidy(Top(), "garage_window");

    // No frame is played after this call, so the row must be updated by the state change itself.
    van->setState(VehicleVO::STATE_WAITING_FOR_FUELING);
    EXPECT_NE(Part("Vehicle1001").FindByName("IconStateFuel", engine::Search::ActiveOnly), nullptr)
        << "the vehicle refreshes the row that shows it";
    // Initializing without a garage must also clear the vehicle's link to its row, or later state
    // changes would still be directed at it.
    window.Initialize();
    EXPECT_FALSE(van->vehiclesWindowItem);
}

} // namespace
} // namespace brumvale
