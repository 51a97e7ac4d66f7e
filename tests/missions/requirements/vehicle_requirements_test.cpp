/*
 * Checks how the requirements to own, to send and to earn with vehicles count their progress and
 * which help they give, by playing them in a running game. Require parses a requirement from XML,
 * the test puts vehicles and goods in place, and the help is asked for again as the van moves from
 * state to state. What it did is read from the top window, the texts on the screen or the tutorial
 * arrow reached through VantrelGUI. A van moves on when a test taps it, plays frames or skips
 * time, so the order of the lines matters.
 */
#include "missions/requirements/vehicle_requirements.h"

#include "content/catalogue/car_data.h"
#include "content/records/trip_vo.h"
#include "content/texts/vantrel_texts.h"
#include "missions/help/help_targets.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "missions/requirements/cargo_revenue_requirements.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/window/shop_window.h"
#include "support/game_vehicles_test.h"
#include "transport/ui/garage_popup.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "windows/trips/trip_popup.h"
#include "windows/trips/trips_popup_trip_item.h"
#include "windows/trips/trips_window.h"
#include "windows/trips/vehicle_load_popup.h"

#include <pugixml.hpp>

namespace brumvale {
namespace {

using Globals = VantrelGlobals;

/// The starting farm with its garage, the tutorial's relays, and what a van's first trip (ten wheat) needs.
class VehicleRequirementsTest : public VehiclesGameTest {
protected:
    // Initialize connects the tutorial's events before a requirement can rely on them. Twenty
    // wheat are two loads of ten, so a trip can be loaded unless a test empties the store.
    VehicleRequirementsTest() {
        tutorial::TutorialManager::Instance().Initialize();
        Hold("item_wheat", 20);
        Hold(Globals::RESOURCE_OIL, 30);
    }

    /// A mission of one finish requirement, read as the missions file gives it; `flags` are the mission's.
    template <class Requirement>
    std::shared_ptr<Requirement> Require(std::string_view requirement, std::string_view flags = {}) {
        // The start requirement is kept apart from the finish ones, so the requirement under test
        // has index 0. Empty flags leave just a blank in the tag, which is still valid XML.
        const std::string xml =
            fmt::format(R"(<mission id="m1" {}><req id="s1" type="start"/>{}</mission>)", flags, requirement);
        pugi::xml_document document;
        EXPECT_TRUE(document.load_string(xml.c_str()));
        // The fixture keeps the mission alive, because a requirement refers to its mission by a
        // plain pointer. A second call replaces the mission, even if parsing then throws, so a
        // requirement from an earlier call must not be used after it.
        _mission = std::make_shared<Mission>();
        _mission->parseFromXML(document.first_child(), MissionRequirementFactory());
        // The cast gives null when the type attribute made a class other than Requirement, and
        // at(0) throws when no finish requirement was read.
        return std::dynamic_pointer_cast<Requirement>(_mission->finishRequirements.at(0));
    }

    static TripVOPtr FirstTrip(const VehicleVOPtr& vehicle) {
        // Taken from the catalogue entry, not from the trip the vehicle is on; at(0) throws if the
        // entry has no trips.
        return vehicle->libraryItem()->carData->availableTrips.at(0);
    }

    using VehiclesGameTest::Tap;
    // Hands the click straight to the game, without a position on the screen, and finishes the
    // uses it started, so a test can read the new state on its next line. Without the using
    // declaration above, this overload would hide the inherited Tap that the popup test calls with
    // a Part.
    void Tap(const VehicleVOPtr& vehicle) {
        game().OnVehicleClick(vehicle);
        FinishUses();
    }

    /// Plays frame by frame until the vehicle is in that state, for at most a minute of game time.
    void PlayUntil(const VehicleVOPtr& vehicle, int state) {
        // At 60 frames a second, 3600 frames make the minute. The limit turns a vehicle that is
        // stuck into a failed assertion rather than an endless loop.
        constexpr int kMostFrames = 3600;
        // The state is tested before the first step, so a vehicle that is already there plays no
        // frame.
        for (int frame = 0; frame < kMostFrames && vehicle->state() != state; ++frame) {
            Step();
        }
        // A fatal assertion in a helper returns from the helper alone: the test goes on with its
        // next line.
        ASSERT_EQ(vehicle->state(), state);
    }

    static TutorialArrow& Arrow() { return VantrelGUI::instance().tutorialArrow(); }

    /// Takes the garage off the field and stands another level of it in its place; null takes it away.
    static void ReplaceGarage(const char* nextLevel) {
        const GameFieldObjectPtr garage = FindFirstGarage();
        ASSERT_NE(garage, nullptr);
        // The spot is read before the removal and used again for the next level, so the field
        // differs just in the garage standing there.
        const int x = garage->isoX();
        const int y = garage->isoY();
        game().field().removeObject(garage);
        if (nextLevel) {
            Add(fmt::format("{}|{}|{}|3|0", nextLevel, x, y));
        }
    }

private:
    MissionPtr _mission;
};

constexpr const char* kSendVan = R"(<req id="f1" type="sendVehicleById" value="farm_van"/>)";
// Attributes for the mission tag, passed as the flags of Require. With them the help for sending
// points an obligatory arrow at the next thing to tap; without them it sends the van itself.
constexpr const char* kTutorialStep = R"(tutorial="1" hideIcon="1" hideMissionComplete="1")";

// One van and one guest give a count of 1 out of 2. The second update() finds the same vehicles
// and returns false, as the count has not changed. The third van is away on a trip and counts all
// the same, which makes the two.
TEST_F(VehicleRequirementsTest, OwningCountsEveryVehicleOfTheKindButGuestsAndBuyingOpensTheShop) {
    const auto have = Require<MissionRequirementHaveVehicle>(
        R"(<req id="f1" type="haveVehicleById" value="farm_van" cnt="2"/>)");
    Own("1001", "farm_van|0|0");
    const VehicleVOPtr guest = Own("1002", "farm_van|0|0");
    guest->setGuest(true);
    EXPECT_TRUE(have->update());
    EXPECT_EQ(have->cnt, 1u);
    EXPECT_FALSE(have->update());
    Own("1003", OnTripSince(10));
    // Starting the mission counts the vehicles as well, so those owned beforehand fulfil it
    // without another update().
    have->onMissionStarted();
    EXPECT_TRUE(have->isFulfilled());

    EXPECT_TRUE(have->canShowHelp());
    have->showHelp();
    Settle();
    ASSERT_NE(TopWindow<ShopWindow>(), nullptr);
    EXPECT_EQ(TopWindow<ShopWindow>()->SelectedLibraryItem(), Item("farm_van"));
}

// Outside the tutorial the help acts for the player, and what is at hand decides how: no van
// brings a message, a van with wheat in store is sent, and a van without wheat brings up the
// garage.
TEST_F(VehicleRequirementsTest, SendHelpOutsideTheTutorialSendsALoadableTripOrOpensTheGarageOrTheShop) {
    const auto send = Require<MissionRequirementSendVehicle>(kSendVan);
    send->showHelp();
    EXPECT_TRUE(Shows(VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE));
    windows.CloseAllWindows();
    Settle();

    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
    send->showHelp();
    // Oil is in store, so the help takes the van past fuelling. Loading is left to the player,
    // under an arrow that may be ignored.
    EXPECT_EQ(van->state(), VehicleVO::STATE_WAITING_FOR_LOADING)
        << "sent and fuelled, without the cargo dialog";
    EXPECT_EQ(Arrow().TargetAs<VehicleVO>(), van) << "to be loaded by a tap";
    EXPECT_FALSE(Arrow().Obligatory());

    // Cancelling frees the van for another trip. The store is emptied after that, so whatever the
    // cancelled trip does to the wheat cannot make a trip loadable.
    Transport().CancelTrip(van);
    Hold("item_wheat", 0);
    send->showHelp();
    Settle();
    EXPECT_NE(TopWindow<GaragePopup>(), nullptr) << "no trip can be loaded: the garage shows the free van";
}

TEST_F(VehicleRequirementsTest, SendHelpWalksAVanThroughItsStepsInTheTutorial) {
    const auto send = Require<MissionRequirementSendVehicle>(kSendVan, kTutorialStep);
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
    const GameFieldObjectPtr garage = Find("garage_l1");

    send->showHelp();
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), garage);
    EXPECT_TRUE(Arrow().Obligatory());

    // Sent this way the van stops to be fuelled although oil is in store, which gives the tutorial
    // a step of its own for it.
    ASSERT_TRUE(Transport().sendVehicle(van, FirstTrip(van), false));
    EXPECT_EQ(van->state(), VehicleVO::STATE_WAITING_FOR_FUELING);
    send->showHelp();
    EXPECT_EQ(Arrow().TargetAs<VehicleVO>(), van);
    EXPECT_TRUE(Arrow().Obligatory());

    Tap(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_WAITING_FOR_LOADING);
    send->showHelp();
    EXPECT_EQ(Arrow().TargetAs<VehicleVO>(), van);

    Tap(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_LOADING);
    // The arrow of the loading step is removed first; left in place, it would hide whether
    // showHelp put up a new one.
    Arrow().Kill();
    van->isWaitingForPath = true;
    send->showHelp();
    EXPECT_FALSE(Arrow().Visible()) << "the last send is being loaded: the help waits for it";
    van->isWaitingForPath = false;
    PlayUntil(van, VehicleVO::STATE_ON_DUTY);
    EXPECT_EQ(van->Duration(), 1) << "a hidden tutorial step does not keep the player waiting";
}

TEST_F(VehicleRequirementsTest, InTheCargoPopupTheArrowGoesFromTheFirstCargoToTheSendButtonOfItsTrip) {
    const auto send = Require<MissionRequirementSendVehicle>(kSendVan, kTutorialStep);
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");
    // The help is shown before the popup opens, and the arrow then moves into the popup without
    // another call of showHelp.
    send->showHelp();
    game().PrepareCarForTheTrip(Find("garage_l1"), van);
    Settle();
    const VehicleLoadPopup* popup = TopWindow<VehicleLoadPopup>();
    ASSERT_NE(popup, nullptr);
    // The rows belong to the popup and are used again after the taps, so the popup has to stay
    // open until the end of the test.
    const std::vector<TripsPopupTripItem*> rows = popup->Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(Arrow().TargetNode(), &rows[0]->node());

    Tap(Part("item_corn"));
    Settle();
    EXPECT_EQ(Arrow().TargetNode(), &rows[0]->node()) << "another cargo is not the one asked for";
    Tap(Part("item_wheat"));
    Settle();
    EXPECT_EQ(Arrow().TargetNode(), &Part("SendButton"));
    EXPECT_TRUE(Arrow().Obligatory());
    // Besides the button, the arrow carries the trip that the button is to send, here the one of
    // row 0.
    EXPECT_EQ(Arrow().ContextAs<TripVO>(), rows[0]->Trip);
}

TEST_F(VehicleRequirementsTest, TutorialHelpFindsTheGarageAfterItsUpgradeAndShowsNoArrowWithoutOne) {
    const auto send = Require<MissionRequirementSendVehicle>(kSendVan, kTutorialStep);
    Own("1001", "farm_van|0|0");
    ReplaceGarage("garage_l2");
    send->showHelp();
    EXPECT_TRUE(Arrow().Visible());
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), Find("garage_l2"));

    // With the old arrow gone and no garage on the field, showHelp has nothing to point at, so a
    // visible arrow could come from nowhere but this call.
    Arrow().Kill();
    ReplaceGarage(nullptr);
    send->showHelp();
    EXPECT_FALSE(Arrow().Visible());
}

TEST_F(VehicleRequirementsTest, RevenueCountsWhatIsStillToBeSentBesidesTheLoadsOnTheirWay) {
    const auto revenue = Require<MissionRequirementCollectRevenue>(
        R"(<req id="f1" type="collectRevenueById" value="item_wheat" cnt="20"/>)");
    EXPECT_EQ(revenue->getItemForIcon(), "item_wheat");
    // The cnt attribute is the goal, the cnt field the progress. What is left to send is the goal
    // less the progress less the loads under way: 20 - 8 = 12, and 2 with ten on the road. At 12
    // collected it would be 20 - 12 - 10 = -2, which is given as 0.
    revenue->cnt = 8;
    EXPECT_EQ(revenue->getCountNeedToSend(), 12);
    Own("1001", OnTripSince(10));
    EXPECT_EQ(revenue->getCountNeedToSend(), 2);
    revenue->cnt = 12;
    EXPECT_EQ(revenue->getCountNeedToSend(), 0);

    // This van is free, yet the help leaves it alone: with 0 left to send it turns to the van on
    // the road.
    Own("1002", "farm_van|0|0");
    revenue->showHelp();
    Settle();
    EXPECT_NE(TopWindow<TripPopup>(), nullptr)
        << "nothing more to send: the help follows the van on its trip";

    // An item the catalogue lacks makes Require throw. The fixture has let go of the earlier
    // mission by then, so revenue is not used from here on.
    EXPECT_THROW(Require<MissionRequirementCollectRevenue>(
                     R"(<req id="f1" type="collectRevenueById" value="item_unheard_of"/>)"),
                 std::runtime_error);
    const auto guests = Require<MissionRequirementCollectRevenueGuest>(
        R"(<req id="f1" type="collectRevenueGuestById" value="item_coin" cnt="500"/>)");
    EXPECT_EQ(guests->getItemForIcon(), "item_coin");
    EXPECT_THROW(Require<MissionRequirementCollectRevenueGuest>(
                     R"(<req id="f1" type="collectRevenueGuestById" value="item_unheard_of"/>)"),
                 std::runtime_error);
}

TEST_F(VehicleRequirementsTest, TheTripTutorialFollowsTheVanFromTheGarageToItsRewardAcrossANewSession) {
    player().level = 3;
    // Ten wheat are one load of the first trip, so a single round trip takes the van through the
    // whole tutorial.
    const auto revenue = Require<MissionRequirementCollectRevenue>(
        R"(<req id="f1" type="collectRevenueById" value="item_wheat" cnt="10"/>)", kTutorialStep);
    const VehicleVOPtr van = Own("1001", "farm_van|0|0");

    revenue->showHelp();
    Settle();
    EXPECT_NE(TopWindow<GaragePopup>(), nullptr) << "the garage is opened on the trip to send";
    windows.CloseAllWindows();
    Settle();

    ASSERT_TRUE(Transport().sendVehicle(van, FirstTrip(van), false));
    revenue->showHelp();
    EXPECT_EQ(Arrow().TargetAs<VehicleVO>(), van);
    EXPECT_TRUE(Arrow().Obligatory());
    // The first tap fuels the van and the second starts the loading.
    Tap(van);
    Tap(van);
    ASSERT_EQ(van->state(), VehicleVO::STATE_LOADING);

    // The van drives out: being obligatory, the help shows itself again and points at the garage.
    PlayUntil(van, VehicleVO::STATE_ON_DUTY);
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), Find("garage_l1"));

    // A session ends and the next begins, as at a reload, while the van is away.
    transport::TransportManager::Instance().Kill();
    // Kill made the transport forget its listeners, so the relays are connected again before the
    // step asks for help. Without this the step would not hear of the van's return.
    tutorial::TutorialManager::Instance().OnGameInitialized();
    revenue->showHelp();

    // Skipping the trip's time keeps the wait within the minute that PlayUntil allows.
    Skip(FirstTrip(van)->time);
    PlayUntil(van, VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    EXPECT_EQ(Arrow().TargetAs<VehicleVO>(), van) << "home with its reward";
    EXPECT_TRUE(Arrow().Obligatory());

    Tap(van);
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_FALSE(Arrow().Visible());
}

TEST_F(VehicleRequirementsTest, RevenueHelpWithoutAVehicleThatCarriesTheCargoOpensTheShopOnOne) {
    const auto revenue = Require<MissionRequirementCollectRevenue>(
        R"(<req id="f1" type="collectRevenueById" value="item_corn" cnt="10"/>)");
    // The shop is the right answer just when no owned vehicle can carry corn. Each is tried in a
    // list of its own, so a failure belongs to one vehicle; with none owned the loop passes.
    for (const VehicleVOPtr& vehicle : Transport().vehicles()) {
        ASSERT_EQ(TransportManager::getFirstVehicleWhichCanTransportCargoFromArray({vehicle}, "item_corn"),
                  nullptr);
    }
    revenue->showHelp();
    EXPECT_TRUE(Shows(VantrelTexts::TXT_NO_VEHICLE_OF_THAT_TYPE));
    windows.CloseWindow();
    Settle();
    ASSERT_NE(TopWindow<ShopWindow>(), nullptr);
    // Which vehicle the shop selects is left open; its carData shows that it is a vehicle at all.
    EXPECT_TRUE(TopWindow<ShopWindow>()->SelectedLibraryItem()->carData);
}

TEST_F(VehicleRequirementsTest, RevenueHelpWithEveryCarrierAwayOnAnotherTripShowsTheVanInItsGarage) {
    const auto revenue = Require<MissionRequirementCollectRevenue>(
        R"(<req id="f1" type="collectRevenueById" value="item_wheat" cnt="10"/>)");
    // This van could carry wheat but is away with corn, so the help has to tell a busy carrier
    // from a missing one.
    const VehicleVOPtr van = Own("1001", fmt::format("farm_van|1|{}|2", UnixNow() - 10));
    ASSERT_EQ(van->MainCargoLibraryItemId(), "item_corn");
    revenue->showHelp();
    EXPECT_TRUE(Shows(VantrelTexts::TXT_ALL_VEHICLES_ON_DUTY));
    EXPECT_TRUE(Arrow().Visible()) << "the garage view keeps its arrow on the van";
    windows.CloseWindow();
    Settle();
    EXPECT_NE(TopWindow<GaragePopup>(), nullptr);
}

TEST_F(VehicleRequirementsTest, BelowTheTripPopupsLevelTheHelpPointsAtTheGarageUntilTheTripsWindowOpens) {
    player().level = 3;
    const auto revenue = Require<MissionRequirementCollectRevenue>(
        R"(<req id="f1" type="collectRevenueById" value="item_wheat" cnt="10"/>)");
    const VehicleVOPtr van = Own("1001", OnTripSince(10));
    revenue->showHelp();
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), Find("garage_l1"));
    EXPECT_FALSE(Arrow().Obligatory());

    // Opening the trips window removes the optional arrow and asks for the help again. The van's
    // trip popup is on top after one window has been closed.
    UserInterface::Instance().ShowTripsWindow();
    Settle();
    EXPECT_FALSE(Arrow().Visible()) << "the trips window shows the help again, with the van's trip";
    windows.CloseWindow();
    Settle();
    ASSERT_NE(TopWindow<TripPopup>(), nullptr);
    windows.CloseWindow();
    Settle();

    // Opened a second time, the trips window itself is on top, so the test can see it close when
    // the van comes home.
    UserInterface::Instance().ShowTripsWindow();
    Settle();
    ASSERT_NE(TopWindow<TripsWindow>(), nullptr);
    Skip(FirstTrip(van)->time);
    PlayUntil(van, VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    Settle();
    EXPECT_EQ(TopWindow<TripsWindow>(), nullptr) << "the van is home: the trips window makes way for it";
    EXPECT_EQ(Arrow().TargetAs<VehicleVO>(), van);
}

} // namespace
} // namespace brumvale
