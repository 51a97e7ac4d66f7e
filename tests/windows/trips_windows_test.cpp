/*
 * Checks the windows for sending vehicles on trips: the cargo popup, the running trip with its
 * speed-up, the new vehicle notice and the trips window with its tabs. Tests give the player
 * vehicles with Own and goods with Hold, open a window and compare its rows, texts and the
 * vehicle's state. The cargo popup reports a choice through a callback, which the fixture records
 * in chosen. Several tests also measure positions on screen, since overlaps and gaps do not show
 * in the texts.
 */
#include "content/catalogue/car_data.h"
#include "content/catalogue/modifier_data.h"
#include "content/records/constants.h"
#include "content/records/trip_vo.h"
#include "engine/widgets/group.h"
#include "support/game_vehicles_test.h"
#include "windows/oil/refill_oil_popup.h"
#include "windows/trips/new_vehicle_window.h"
#include "windows/trips/trip_popup.h"
#include "windows/trips/trips_popup_trip_item.h"
#include "windows/trips/trips_window.h"
#include "windows/trips/trips_window_collection_item.h"
#include "windows/trips/trips_window_pane_collection.h"
#include "windows/trips/trips_window_pane_trips.h"
#include "windows/trips/trips_window_pane_vehicles.h"
#include "windows/trips/vehicle_load_popup.h"
#include "windows/trips/vehicle_load_popup_trip_details.h"
#include "windows/trips/vehicle_speedup_block.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;

class TripWindowsTest : public VehiclesGameTest {
protected:
    using VehiclesGameTest::VehiclesGameTest;

    // The callback appends instead of overwriting, so a trip sent twice shows up as a second
    // entry.
    void OpenCargos(const VehicleVOPtr& vehicle) {
        ui.ShowCargoSelectPopup(Find("garage_l1"), vehicle,
                                [this](const VehicleVOPtr& chosenVehicle, const TripVOPtr& trip) {
                                    chosen.emplace_back(chosenVehicle, trip);
                                });
        Settle();
    }

    /// The cargo ids of the load pop-up's rows, each with "+" when there is enough of it.
    std::vector<std::string> Cargos() const {
        // The order is that of the rows, and the plus sign comes from the row's own Enough(), so
        // one comparison covers the listing, the order and the stock check.
        std::vector<std::string> cargos;
        for (const TripsPopupTripItem* row : TopWindow<VehicleLoadPopup>()->Rows()) {
            cargos.push_back(row->Trip->cargoId + (row->Enough() ? "+" : ""));
        }
        return cargos;
    }

    std::vector<std::pair<VehicleVOPtr, TripVOPtr>> chosen;
};

TEST_F(TripWindowsTest, TheCargoPopupListsTheVehiclesTripsAndSendsTheChosenOne) {
    Hold("item_wheat", 12);
    // Corn needs 8 and only 3 are held, so its row reads "3/8" and has no plus sign. It can still
    // be chosen and sent below, and the popup passes the trip on without refusing it.
    Hold("item_corn", 3);
    const VehicleVOPtr van = Own("1001", "farm_van|6|0");
    OpenCargos(van);
    EXPECT_THAT(Cargos(), ElementsAre("item_wheat+", "item_corn", "item_carrots", "item_bread"));
    EXPECT_THAT(TextsOf(Top()), Contains("3/8")) << "a row short of its cargo still shows";
    // The button appears only once a row is chosen, so sending without a cargo is impossible from
    // here.
    EXPECT_EQ(Top().FindByName("SendButton", engine::Search::ActiveOnly), nullptr) << "no trip is chosen yet";

    Tap(Part("item_corn"));
    Settle();
    EXPECT_THAT(TextsOf(Top()), Contains("02:00"));
    ExpectTidyOnBothScreens("cargo_popup");
    Tap(Part("SendButton"));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen.front().first, van);
    EXPECT_EQ(chosen.front().second->cargoId, "item_corn");
}

TEST_F(TripWindowsTest, TheTripDetailsFadeInForEachCargoChosen) {
    Hold("item_wheat", 12);
    OpenCargos(Own("1001", "farm_van|6|0"));
    // Climbs from the send button to the panel that holds the trip details. The loop has no other
    // end, so it needs an active send button inside such a panel. A panel without a group counts
    // as fully opaque.
    const auto opacity = [this] {
        const engine::Node* panel = &Part("SendButton");
        while (!panel->Get<VehicleLoadPopupTripDetails>()) {
            panel = panel->parent();
        }
        const engine::Group* group = panel->Get<engine::Group>();
        return group ? group->alpha() : 1.0f;
    };
    for (const char* cargo : {"item_wheat", "item_corn"}) {
        Tap(Part(cargo));
        Step();
        // The second cargo matters most: the panel has already reached 1, so choosing corn must
        // start the fade again instead of leaving the panel as it is.
        EXPECT_LT(opacity(), 1.0f) << cargo;
        Settle();
        EXPECT_EQ(opacity(), 1.0f) << cargo;
    }
}

TEST_F(TripWindowsTest, TheTripDetailsShowEachTripsRewardInTheElementsMadeForTheFirst) {
    Hold("item_wheat", 12);
    OpenCargos(Own("1001", "farm_van|6|0"));
    Tap(Part("item_wheat"));
    Settle();
    const engine::Node& rewards = Part("Reward");
    ASSERT_GT(rewards.childCount(), 0);
    // Kept only to compare addresses. If the details rebuilt their rewards for each cargo, the
    // first child would be a different node.
    const engine::Node* first = &rewards.Child(0);
    const std::vector<std::string> wheat = TextsOf(rewards);
    // Wheat comes last, so its reward is shown again after three others. Equal texts then mean
    // that nothing from another trip was left in the reused elements.
    for (const char* cargo : {"item_corn", "item_carrots", "item_bread", "item_wheat"}) {
        Tap(Part(cargo));
        Settle();
        EXPECT_EQ(&Part("Reward").Child(0), first) << cargo;
    }
    EXPECT_EQ(TextsOf(Part("Reward")), wheat);
}

TEST_F(TripWindowsTest, TheCargoPopupOfAVehicleWithFewTripsLeavesNoEmptyEnd) {
    constexpr float kTolerance = 1.5f;
    const VehicleVOPtr van = Own("1001", "farm_van|6|0");
    std::vector<TripVOPtr> trips;
    // These are shared pointers, so switching a trip off below changes the very trips that the
    // popup lists.
    for (const TripVOPtr& trip : Transport().availableTrips()) {
        if (trip->vehicleId == "farm_van") {
            trips.push_back(trip);
        }
    }
    ASSERT_EQ(trips.size(), 4u);
    for (size_t kept : {1u, 2u, 3u}) {
        for (size_t i = 0; i < trips.size(); ++i) {
            // With kept at 2, trips 0 and 1 stay on and 2 and 3 are switched off. Each round sets
            // all four, so nothing carries over from the round before.
            trips[i]->disabled = i >= kept;
        }
        OpenCargos(van);
        ASSERT_EQ(Cargos().size(), kept);
        const std::vector<TripsPopupTripItem*> rows = TopWindow<VehicleLoadPopup>()->Rows();
        // The frame is taken two levels above the list. The gap before the first row and the gap
        // after the last must agree within 1.5, or the row of cargos would look pushed to one
        // side.
        const engine::Rect frame = engine::Widget::Of(*Part("Cargos").parent()->parent()).ScreenRect();
        const float left = engine::Widget::Of(rows.front()->node()).ScreenRect().min.x - frame.min.x;
        const float right = frame.max.x - engine::Widget::Of(rows.back()->node()).ScreenRect().max.x;
        EXPECT_NEAR(left, right, kTolerance) << kept << " cargos stand in the middle of the pop-up";
        // The popup has to go first, because the layout check opens its own through the function
        // passed to it.
        windows.CloseAllWindows();
        ExpectTidyOnBothScreens(fmt::format("cargo_popup_{}", kept), [&] { OpenCargos(van); });
    }
}

TEST_F(TripWindowsTest, ATapBesideTheCargoPopupTakesTheVehicleHome) {
    const VehicleVOPtr van = Own("1001", "farm_van|6|0");
    OpenCargos(van);
    Tap(engine::Vec2(5, 5));
    Settle();
    // Opening the popup has taken hold of the vehicle, so leaving without a choice must set it
    // back to idle, or it could not be sent later.
    EXPECT_EQ(van->state(), VehicleVO::STATE_IDLE);
    EXPECT_EQ(windows.WindowOnTop(), nullptr);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(TripWindowsTest, TheSpeedupBlockShowsTheTripsPricesUntilThereIsNothingToSpeedUp) {
    const VehicleVOPtr van = Own("1001", OnTripSince(10));
    auto& block = TemplatesList::Instantiate<VehicleSpeedupBlock>(ui.HudLayer());
    // Without a vehicle, both the set-up and a click on the oil button must be harmless, and the
    // block hides itself.
    block.Initialize(nullptr);
    block.OnOilClick();
    EXPECT_FALSE(block.node().activeSelf()) << "bound to no vehicle it shows nothing";

    block.Initialize(van);
    EXPECT_THAT(TextsOf(block.node()), Contains(std::to_string(van->speedUpPriceOil())));
    EXPECT_THAT(TextsOf(block.node()), Contains(std::to_string(van->speedUpPriceMoney())));
    // The trip began 10 seconds ago with less than a minute left, so 60 more seconds take it past
    // its end. Refresh is called by hand to make the block look again.
    Skip(60);
    block.Refresh();
    EXPECT_FALSE(block.node().activeSelf());
}

TEST_F(TripWindowsTest, TheTripPopupShowsTheRewardAndTheTimeLeftAndClosesWhenTheVehicleIsHome) {
    const VehicleVOPtr van = Own("1001", OnTripSince(10));
    ui.ShowTripPopup(van, Find("garage_l1"));
    Settle();
    EXPECT_THAT(TextsOf(Part("Reward")), ElementsAre("45"));
    EXPECT_THAT(TextsOf(Part("SpeedupForOilButton")), Contains(std::to_string(van->speedUpPriceOil())));
    ExpectTidyOnBothScreens("trip_popup", [&] { ui.ShowTripPopup(van, Find("garage_l1")); });

    // Opened once more after the layout check, so the reference below belongs to the popup that
    // the remaining steps watch.
    ui.ShowTripPopup(van, Find("garage_l1"));
    Settle();
    const auto& popup = *TopWindow<TripPopup>();
    // The state is set by hand while the trip still has time to run. That separates the two
    // conditions: the speed-up must go because of the state, although breaks() is still 1.
    van->setState(VehicleVO::STATE_ANIMATING_RETURN);
    Settle();
    Settle();
    Settle();
    EXPECT_EQ(Top().FindByName("SpeedupForOilButton", engine::Search::ActiveOnly), nullptr)
        << "a vehicle on its way home cannot be sped up";
    EXPECT_EQ(popup.breaks(), 1.0f) << "the trip still has time left";

    // Nobody taps anything here: the popup has to notice the new state and close itself.
    van->setState(VehicleVO::STATE_READY_TO_COLLECT_REWARD);
    Settle();
    EXPECT_EQ(windows.WindowOnTop(), nullptr);
}

TEST_F(TripWindowsTest, TooLittleOilForASpeedupOffersARefill) {
    const VehicleVOPtr van = Own("1001", OnTripSince(10));
    Hold("item_oil", 0);
    ui.ShowTripPopup(van, Find("garage_l1"));
    Settle();
    Tap(Part("SpeedupForOilButton"));
    Settle();
    EXPECT_NE(TopWindow<RefillOilPopup>(), nullptr);
    // The speed-up was not carried out, so the vehicle must still be on its trip when the refill
    // is offered.
    EXPECT_EQ(van->state(), VehicleVO::STATE_ON_DUTY);
}

TEST_F(TripWindowsTest, TheNewVehicleWindowNamesTheKindOfVehicle) {
    const LibraryItemPtr van = Item("farm_van");
    const LibraryItemPtr flying = std::make_shared<LibraryItem>(*Item("farm_truck"));
    // Copying the item copies only the pointer to its modifier data. Without a copy of the data
    // too, setting garageType below would change the library's own truck.
    flying->modifierData = std::make_shared<LibraryItemModifierData>(*flying->modifierData);
    const std::vector<std::pair<LibraryItemPtr, std::string>> kinds{{van, "A new vehicle!"},
                                                                    {Item("fishing_smack"), "A new ship!"}};
    for (const auto& [item, title] : kinds) {
        ui.OpenNewVehicleWindow(item, true, false);
        Settle();
        EXPECT_THAT(TextsOf(Top()), Contains(title)) << item->id;
        EXPECT_THAT(TextsOf(Top()), Contains(item->title));
        windows.CloseAllWindows();
    }
    // No library item is needed for these two kinds: the copied truck gets another garage type
    // each time, and the title must follow that type rather than the item.
    for (const auto& [type, title] : {std::pair(GarageType::HELIPAD, "A new helicopter!"),
                                      std::pair(GarageType::AEROSTAT, "A new balloon!")}) {
        flying->modifierData->garageType = type;
        ui.OpenNewVehicleWindow(flying, true, false);
        Settle();
        EXPECT_THAT(TextsOf(Top()), Contains(title));
        windows.CloseAllWindows();
    }

    // With false as the second argument the window has no OK button, so a tap beside it is the way
    // out.
    ui.OpenNewVehicleWindow(van, false, false);
    Settle();
    EXPECT_EQ(Top().FindByName("OkButton", engine::Search::ActiveOnly), nullptr);
    Tap(engine::Vec2(5, 5));
    Settle();
    EXPECT_EQ(windows.WindowOnTop(), nullptr) << "a tap beside it closes it";
}

TEST_F(TripWindowsTest, TheHudsTripsButtonOpensTheTripsOfEveryVehicle) {
    Tap(*ui.HudLayer().FindByName("TripsButton", engine::Search::ActiveOnly));
    Settle();
    const TripsWindow* window = TopWindow<TripsWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectedTabName(), "trips");
    const auto& trips = *Top().GetBelow<TripsWindowPaneTrips>();
    std::vector<std::string> listed;
    for (const TripVOPtr& trip : trips.Trips()) {
        listed.push_back(trip->vehicleId + ":" + trip->cargoId);
    }
    EXPECT_THAT(listed, testing::IsSupersetOf({"farm_van:item_wheat", "farm_truck:item_cheese"}));
    // Trips() holds the whole list while Rows() holds the nodes made for it. Creating a node for
    // each trip would break this limit.
    EXPECT_LE(trips.Rows().size(), 5u) << "only the rows in view and one more are made";
    ExpectTidyOnBothScreens("trips_window");
}

TEST_F(TripWindowsTest, ATripShortOfFuelOffersARefillAndASpecialTripWithoutAVehicleListsNothing) {
    Hold("item_oil", 0);
    ui.ShowTripsWindow();
    Settle();
    // The search here also accepts an inactive button. With no oil at all, the tap must lead to
    // the refill popup.
    Tap(*Part("farm_van:item_carrots").FindByName("SendButton"));
    Settle();
    EXPECT_NE(TopWindow<RefillOilPopup>(), nullptr);
    windows.CloseAllWindows();

    auto& window = ui.SingleWindow<TripsWindow>();
    // The window is set up before it is opened, since no ui call does this here. A null vehicle
    // means the player has none for this trip, so the list must be empty rather than fail.
    window.InitializeWithSpecialTrip(nullptr, Find("garage_l1"), Item("truck_02")->carData->Recipes.front(),
                                     {}, 0);
    windows.OpenMain(window);
    Settle();
    EXPECT_TRUE(Top().GetBelow<TripsWindowPaneTrips>()->Trips().empty());
    // The Tabs node itself must be active, as its result is used at once. Only the garage tab
    // inside it has to be hidden.
    EXPECT_EQ(Top()
                  .FindByName("Tabs", engine::Search::ActiveOnly)
                  ->FindByName("garage", engine::Search::ActiveOnly),
              nullptr)
        << "a special trip is shown without tabs";
}

TEST_F(TripWindowsTest, TheGarageTabListsTheVehiclesWithTheirTripsAndLeavesOutAnIdleSpecialOne) {
    const VehicleVOPtr away = Own("1001", OnTripSince(10));
    const VehicleVOPtr idle = Own("1002", "farm_van|0|0");
    // This one is idle and must be missing from the list, while the ordinary idle van is shown
    // with a send button.
    Own("1", "truck_02|0|0");
    ui.ShowTripsWindow(TripsWindow::TabGarage);
    Settle();
    const auto& pane = *Top().GetBelow<TripsWindowPaneVehicles>();
    // ElementsAre also fixes the order: the vehicle on its trip stands before the idle one.
    EXPECT_THAT(pane.Vehicles(), ElementsAre(away, idle));
    EXPECT_THAT(TextsOf(Part("Vehicle1001")), Contains(testing::StartsWith("00:00:")));
    EXPECT_NE(Part("Vehicle1002").FindByName("SendButton", engine::Search::ActiveOnly), nullptr);
    ExpectTidyOnBothScreens("trips_garage");
}

TEST_F(TripWindowsTest, TheCollectionTabCountsTheOwnedVehiclesOfEachKindTheShopOffers) {
    // Clearing the flag on both makes the shop offer them, which puts them in this tab whatever
    // the game data says.
    Item("farm_van")->shopData->hiddenFlag = 0;
    Item("farm_truck")->shopData->hiddenFlag = 0;
    Own("1001", "farm_van|0|0");
    ui.ShowTripsWindow(TripsWindow::TabCollection);
    Settle();
    const auto& pane = *Top().GetBelow<TripsWindowPaneCollection>();
    ASSERT_GE(pane.Rows().size(), 2u);
    EXPECT_EQ(pane.Rows()[0]->libraryItem()->id, "farm_van") << "the lower level comes first";
    EXPECT_THAT(TextsOf(pane.Rows()[0]->node()), Contains("1/3"));
    // Bound once, so that the result of the search and rows.end() belong to the same list. The
    // truck is searched for because only the van's place, the first, is fixed.
    const auto& rows = pane.Rows();
    const auto truck =
        std::ranges::find_if(rows, [](const auto* row) { return row->libraryItem()->id == "farm_truck"; });
    ASSERT_NE(truck, rows.end());
    EXPECT_THAT(TextsOf((*truck)->node()), Contains("0/3"));
    ExpectTidyOnBothScreens("trips_collection");
}

TEST_F(TripWindowsTest, AVehiclesPictureStaysClearOfItsName) {
    // A picture drawn at its own size, or one as tall as its box, is drawn where its box is.
    const auto expectClear = [](const engine::Node& car, const std::string& what) {
        const engine::Rect drawn =
            car.FindByName("Picture")->GetBelow<engine::Image>()->widget().ScreenRect();
        const engine::Rect name = car.FindByName("Title")->Get<engine::Widget>()->ScreenRect();
        const engine::Rect shared = drawn.Intersection(name);
        // An overlap counts only if it is more than one unit both wide and high, so edges that
        // touch or are rounded differently do not fail.
        EXPECT_FALSE(shared.width() > 1 && shared.height() > 1) << what;
    };
    ui.ShowTripsWindow();
    Settle();
    Settle();
    expectClear(Part("farm_van:item_wheat"), "a van's trip");
    windows.CloseAllWindows();

    ui.ShowTripsWindow(TripsWindow::TabCollection);
    Settle();
    Settle();
    int aircraft = 0;
    for (const TripsWindowCollectionItem* row : Top().GetBelow<TripsWindowPaneCollection>()->Rows()) {
        const std::string& id = row->libraryItem()->id;
        if (id == "helicopter" || id == "aerostat") {
            ++aircraft;
            expectClear(row->node(), id);
        }
    }
    // Makes sure that both aircraft were really measured. If their rows were missing, the loop
    // would check nothing and still pass.
    EXPECT_EQ(aircraft, 2);
}

TEST_F(TripWindowsTest, ATripsCountAndTickStayClearOfItsSendButton) {
    // A count of two and three digits each way is the widest that a stocked farm shows.
    Hold("item_wheat", 120);
    ui.ShowTripsWindow();
    Settle();
    Settle();
    engine::Node& row = Part("farm_van:item_wheat");
    const engine::Rect send = engine::Widget::Of(*row.FindByName("SendButton")).ScreenRect();
    for (const char* part : {"Count", "Tick"}) {
        engine::Node* node = row.FindByName(part);
        ASSERT_NE(node, nullptr) << part;
        // A hidden part would make the comparison below meaningless, so it must be visible before
        // its position counts.
        EXPECT_TRUE(node->activeInHierarchy()) << part;
        // The right edge of the part may touch the left edge of the button but not pass it.
        EXPECT_LE(engine::Widget::Of(*node).ScreenRect().max.x, send.min.x) << part;
    }
}

class TripWindowsLookTest : public testing::WithParamInterface<const char*>, public TripWindowsTest {
protected:
    TripWindowsLookTest() : TripWindowsTest(GetParam()) {}

    // The language goes into the name, so the results of the seven runs do not mix.
    void ExpectTidyAtAnySize(const std::string& name, const std::function<void()>& open) {
        ExpectTidyOnBothScreens(fmt::format("{}_{}", name, GetParam()), open);
    }
};

TEST_P(TripWindowsLookTest, EveryWindowIsTidy) {
    const GameFieldObjectPtr garage = Find("garage_l1");
    // Two vans in different states serve the whole test: one on a trip for the trip popup and one
    // ready to load for the cargo popup.
    const VehicleVOPtr away = Own("1001", OnTripSince(10));
    const VehicleVOPtr waiting = Own("1002", "farm_van|6|0");
    Hold("item_wheat", 12);
    ExpectTidyAtAnySize("garage_popup", [&] { ui.ShowGaragePopup(garage, nullptr, nullptr); });
    ExpectTitlesAtAboutTheirSizeOnBothScreens(fmt::format("garage_popup_{}", GetParam()),
                                              [&] { ui.ShowGaragePopup(garage, nullptr, nullptr); });
    // The trawler's cargos have the longest names.
    const VehicleVOPtr trawler = Own("1003", "trawler|0|0");
    ExpectTitlesAtAboutTheirSizeOnBothScreens(fmt::format("trawler_cargos_{}", GetParam()),
                                              [&] { ui.ShowCargoSelectPopup(garage, trawler, {}); });
    // Choosing a cargo is part of the opening, so the trip details are measured as well. Settling
    // first lets the rows arrive before the tap.
    ExpectTidyAtAnySize("cargo_popup", [&] {
        ui.ShowCargoSelectPopup(garage, waiting, {});
        Settle();
        Tap(Part("item_wheat"));
    });
    ExpectTidyAtAnySize("trip_popup", [&] { ui.ShowTripPopup(away, garage); });
    ExpectTidyAtAnySize("new_vehicle", [&] { ui.OpenNewVehicleWindow(Item("farm_truck"), true, false); });
    ExpectTidyAtAnySize("trips_window", [&] { ui.ShowTripsWindow(); });
    // The garage tab is checked apart from the default one because its rows differ: one van shows
    // its time left and another its send button.
    ExpectTidyAtAnySize("trips_garage", [&] { ui.ShowTripsWindow(TripsWindow::TabGarage); });
}

INSTANTIATE_TEST_SUITE_P(Languages, TripWindowsLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
