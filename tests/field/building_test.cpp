/*
 * Takes single buildings through their states on a simulated clock and checks what the rest of the
 * game sees: bubbles, animation, goods, pending collections and town totals. A typical test calls
 * Build to place a building, Begin to restart its timer in a chosen state, and StateAfter to
 * advance the clock and run one update. The game object and the item catalogue are shared within a
 * test, so tests edit them to pick a type, a stock level or a requirement. Two tests work through
 * the scheduler and the modifiers instead.
 */
#include "content/globals/vantrel_globals.h"
#include "content/player/player_self.h"
#include "field/extensions/modifiers_data.h"
#include "field/grow_manager.h"
#include "fieldview/popups/state_pop_up.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

using State = BuildingState;
using testing::ElementsAre;
using testing::IsEmpty;

class BuildingTest : public FieldTest {
protected:
    /// With a road beside it.
    GameFieldObjectBuildingData& Build(const char* id, int state) {
        // Spacing by object count keeps plots apart: the first building stands at x 0, and with it
        // and its road on the field the next one goes to 8.
        const int x = 4 * field->getObjectsCount();
        building = Add(id, x, 0);
        building->generateObjectId();
        building->buildingData()->setNearestRoadConnectedToMain(AddRoad(x, -2)->roadData());
        Begin(state);
        return *building->buildingData();
    }

    // Restarts the timer along with the state, since StateAfter's seconds count from buildingTime.
    // Without the new timestamp, time skipped earlier would count towards the new state.
    void Begin(int state) {
        building->buildingData()->buildingTime = Now();
        building->buildingData()->setState(state);
        building->buildingData()->updateStateIcon();
    }

    // Seconds add up over successive calls, so 59 and then 1 reach the sixtieth second. The local
    // pointer keeps the data alive while the update may put another building in its place, so the
    // state returned is that of the old one.
    int StateAfter(double seconds) {
        Skip(seconds);
        const GameFieldObjectBuildingDataPtr data = building->buildingData();
        polling = data->updateVisualState();
        return data->state();
    }

    // A building without a bubble reads as ICON_NONE, which spares the tests a null check.
    int Icon() const {
        return building->statePopUpIcon() ? building->statePopUpIcon()->icon() : StatePopUp::ICON_NONE;
    }
    bool ShowsSite() const {
        return building->displayMode() == GameFieldObject::DISPLAY_MODE_CONSTRUCTION_SITE;
    }

    // The building placed last. After an upgrade it still points at the replaced object, so the
    // successor has to be looked up by object id.
    GameFieldObjectPtr building;
    // What the last updateVisualState returned: true while production runs, false once the
    // building waits for the player.
    bool polling = false;
};

TEST_F(BuildingTest, EveryTypeIsBuiltOpenedAndUpgradedAsFarAsItCanBe) {
    // With no finish items to wait for, a completed upgrade puts mill_l2 on the field within the
    // same update.
    Item("mill_l2")->buildingData->finishItems.clear();
    // Counting through the types relies on their values being consecutive.
    for (int type = BuildingType::SIMPLE; type <= BuildingType::PACKAGING_PLANT; ++type) {
        for (const bool paid : {false, true}) {
            SCOPED_TRACE(fmt::format("type {}, sped up: {}", type, paid));
            const bool generator = type == BuildingType::GENERATOR;
            Item("mill_l1")->buildingData->buildingType = type;
            // Long enough that a generator, which starts producing as soon as it is built, is
            // still in PRODUCTION when checked.
            Item("mill_l1")->buildingData->generationTime = 1000;
            GameFieldObjectBuildingData& data = Build("mill_l1", State::NEW);
            EXPECT_EQ(StateAfter(59), State::NEW);
            EXPECT_TRUE(ShowsSite());
            if (paid) {
                data.setState(State::SPEEDUP);
            }
            const int completed = game->completed;
            // The 59 seconds above plus 1 complete the 60 of construction; a sped-up building
            // completes with no further time.
            EXPECT_EQ(StateAfter(paid ? 0 : 1), generator ? State::PRODUCTION : State::OPENED);
            EXPECT_EQ(game->completed, completed + 1);
            EXPECT_FALSE(ShowsSite());

            Begin(State::UPGRADING);
            // A generator has no upgrading states, so setState has already turned UPGRADING into
            // OPENED and the rest of the round does not apply.
            if (generator) {
                EXPECT_EQ(data.state(), State::OPENED);
                continue;
            }
            EXPECT_EQ(StateAfter(119), State::UPGRADING);
            EXPECT_TRUE(ShowsSite());
            if (paid) {
                data.setState(State::UPGRADING_SPEEDUP);
            }
            EXPECT_EQ(StateAfter(paid ? 0 : 1), State::READY_FOR_OPENING_AFTER_UPGRADE);
            EXPECT_EQ(field->getObjectByObjectId(building->objectId())->libraryItem()->id, "mill_l2");
            // The list holds bare pointers, and the next Build lets go of this building.
            game->awaitingFinish.clear();
        }
    }
}

TEST_F(BuildingTest, AStateThatATypeCannotHaveBecomesOpened) {
    GameFieldObjectBuildingData& data = Build("mill_l1", State::OPENED);
    // Collects the states that checkState hands back unchanged for a type; a state that is not
    // allowed comes back as a different one. The type stays changed in the catalogue afterwards.
    const auto kept = [&](int type) {
        Item("mill_l1")->buildingData->buildingType = type;
        std::vector<int> states;
        for (int state = 0; state <= State::REFILL_REQUIRED; ++state) {
            if (data.checkState(state) == state) {
                states.push_back(state);
            }
        }
        return states;
    };
    for (const int type :
         {BuildingType::SIMPLE, BuildingType::GARAGE, BuildingType::WAREHOUSE, BuildingType::FORTUNE_WHEEL}) {
        EXPECT_THAT(kept(type), ElementsAre(0, 1, 2, 3, 6, 7, 10, 11, 15));
    }
    EXPECT_THAT(kept(BuildingType::GENERATOR), ElementsAre(0, 1, 2, 3, 4, 5, 10, 11, 13, 14, 15, 17));
    // A bank keeps all eighteen states, 0 to 17.
    EXPECT_EQ(kept(BuildingType::BANK).size(), 18u);
    building->isFriendOwner = true;
    EXPECT_EQ(data.checkState(State::OPENED), State::FRIENDFIELD_IDLE);
}

TEST_F(BuildingTest, FactoriesProduceTheirRecipeAndOfferIt) {
    // With the multiplier at 0.5 the chosen recipe completes after 19 + 1 seconds.
    VantrelGlobals::BOOST_MULTIPLIER_PRODUCTION_DURATION = 0.5;
    for (const int type : {BuildingType::PRODUCTION, BuildingType::PACKAGING_PLANT}) {
        Item("mill_l1")->buildingData->buildingType = type;
        GameFieldObjectBuildingData& data = Build("mill_l1", State::OPENED);
        EXPECT_EQ(Icon(), StatePopUp::ICON_IDLE);
        data.setRecipe(Item("mill_l1")->buildingData->RecipeAt(2));
        EXPECT_EQ(data.recipeTooltipText(), "Flour x3 , \nBran");
        Begin(State::PRODUCTION);
        EXPECT_EQ(StateAfter(19), State::PRODUCTION);
        EXPECT_TRUE(polling && building->showingAnimation());
        EXPECT_EQ(StateAfter(1), State::PRODUCTION_COMPLETE);
        EXPECT_FALSE(polling || building->showingAnimation());
        EXPECT_EQ(building->statePopUpIcon()->product(), "item_flour");

        // Collecting a bonus is not timed: 100 seconds leave the state as it was.
        Begin(State::COLLECT_BONUS);
        EXPECT_EQ(StateAfter(100), State::COLLECT_BONUS);
        // Full for one type and free for the other, so the two rounds cover both bubble
        // backgrounds.
        game->warehouseFull = type == BuildingType::PACKAGING_PLANT;
        Begin(State::PRODUCTION_SPEEDUP);
        EXPECT_EQ(StateAfter(0), State::PRODUCTION_COMPLETE);
        EXPECT_EQ(building->statePopUpIcon()->Background(),
                  game->warehouseFull ? StatePopUp::BG_BROWN : StatePopUp::BG_BLUE);
    }
}

TEST_F(BuildingTest, AGeneratorRunsUntilItNeedsARefill) {
    GameFieldObjectBuildingData& data = Build("power_plant", State::OPENED);
    // Each run lasts 29 + 1 seconds and adds one pending collection. Recording the collection and
    // reopening starts the next run.
    for (int collected = 1; collected <= 2; ++collected) {
        EXPECT_EQ(StateAfter(29), State::PRODUCTION);
        EXPECT_EQ(StateAfter(1), State::PRODUCTION_COMPLETE);
        EXPECT_EQ(game->pendingCollections, collected);
        EXPECT_TRUE(building->HasCoinPopup());
        data.SetCollectCount(collected);
        Begin(State::OPENED);
    }
    // After two collections, OPENED leads to REFILL_REQUIRED at once instead of to another run,
    // and the bubble shows the goods needed.
    EXPECT_EQ(StateAfter(0), State::REFILL_REQUIRED);
    EXPECT_EQ(building->statePopUpIcon()->product(), "item_planks");
    EXPECT_FALSE(polling || data.CanRefillNow());
    game->goods["item_planks"] = 2;
    EXPECT_TRUE(data.CanRefillNow());
}

TEST_F(BuildingTest, FinishItemsHoldUpTheOpeningAndOnlyTheMissingAreTaken) {
    GameFieldObjectBuildingData& data = Build("garage_l1", State::NEW);
    data.AddDeliveredItems({{"item_planks", 3}});
    EXPECT_EQ(StateAfter(60), State::READY_FOR_OPENING);
    // Opening now depends on the player, so polling stops. The single EXPECT_FALSE requires all
    // three to be false.
    EXPECT_FALSE(polling || data.CanFinishNow() || data.canMoveToWarehouse());
    EXPECT_EQ(Icon(), StatePopUp::ICON_OPEN);
    EXPECT_THAT(game->awaitingFinish, ElementsAre(building.get()));

    game->goods["item_planks"] = 10;
    data.openBuilding();
    // Three of the five planks were delivered beforehand, so opening takes only 5 - 3 = 2 and
    // leaves 8 of the 10.
    EXPECT_EQ(game->goods["item_planks"], 8);
    EXPECT_THAT(game->awaitingFinish, IsEmpty());
    EXPECT_THAT(data.GetDeliveredItems(), IsEmpty());

    GameFieldObjectBuildingData& mill = Build("mill_l1", State::UPGRADING_SPEEDUP);
    EXPECT_EQ(StateAfter(0), State::READY_FOR_OPENING_AFTER_UPGRADE);
    EXPECT_TRUE(polling);
    mill.AddDeliveredItems({{"item_planks", 6}});
    // Passing false keeps a fully delivered item in the list with amount 0; passing true drops it.
    EXPECT_THAT(mill.GetFinishItemsWithoutDelivered(false), ElementsAre(PriceVO("item_planks", 0)));
    EXPECT_THAT(mill.GetFinishItemsWithoutDelivered(true), IsEmpty());
}

TEST_F(BuildingTest, TheSchedulerSurvivesABuildingReplacedInItsTurnAndOneThatFails) {
    Item("mill_l2")->buildingData->finishItems.clear();
    GrowManager& scheduler = GrowManager::instance();
    scheduler.onGameInitialized();
    // Only a weak pointer is kept, so expired() below proves that the field and the scheduler both
    // released the replaced building.
    const std::weak_ptr<GameFieldObject> upgraded = Load("mill_l1|0|0|7|0");
    scheduler.registerBuilding(upgraded.lock());
    const auto failing = Add("market_l1", 4, 0);
    // market_l1 has no next level, so its turn ends in an error. The building registered after it
    // must still get its own turn.
    failing->buildingData()->setState(State::READY_FOR_OPENING_AFTER_UPGRADE);
    scheduler.registerBuilding(failing);
    const auto last = Load("market_l1|8|0|2|0");
    scheduler.registerBuilding(last);

    for (int tick = 0; tick < 5; ++tick) {
        scheduler.update();
    }
    EXPECT_TRUE(upgraded.expired());
    EXPECT_EQ(last->buildingData()->state(), State::OPENED);
    // One error over five ticks: the failure is not reported again on later ticks.
    EXPECT_EQ(log.TakeErrors("no level to be upgraded to"), 1);
}

TEST_F(BuildingTest, BonusesAndAMissingRoadComeBeforeTheStatesOwnBubble) {
    GameFieldObjectBuildingData& data = Build("garage_l1", State::OPENED);
    EXPECT_EQ(Icon(), StatePopUp::ICON_NONE);
    game->vehiclesOnDuty = 1;
    // Changing the number of vehicles does not refresh the bubble by itself.
    data.updateStateIcon();
    EXPECT_EQ(Icon(), StatePopUp::ICON_CAR);

    building = Load("mill_l1|0|8|3|0");
    EXPECT_EQ(Icon(), StatePopUp::ICON_ROAD);
    EXPECT_FALSE(building->buildingData()->canClick());
    // A waiting bonus now covers the road bubble, and the safe bonus further down takes precedence
    // over both.
    building->addAdditionalBonus({"bonus_for_beauty"});
    building->addAdditionalBonus({"bonus_for_friend"});
    EXPECT_TRUE(building->HasCoinPopup());
    building->SetSafeBonusGenerated(true);
    EXPECT_EQ(building->statePopUpIcon()->product(), "item_money");
    building->SetSafeBonusGenerated(false);

    building->removeFirstAdditionalBonus();
    EXPECT_EQ(building->additionalBonus()->type, "bonus_for_friend");
    // In build mode the road bubble wins again, although the friend's bonus is still waiting.
    game->mode = GameConstants::MODE_BUILD;
    building->buildingData()->updateStateIcon();
    EXPECT_EQ(Icon(), StatePopUp::ICON_ROAD);
    building->removeFirstAdditionalBonus();
    EXPECT_EQ(building->additionalBonusState(), AdditionalBonusVO::STATE_BONUS_NONE);
}

TEST_F(BuildingTest, ItTakesFromTheTownAtOnceAndGivesOnlyWhileOpen) {
    PlayerSelf player;
    // Passing false applies the building's effects to the player; passing true takes them back.
    const auto process = [&](bool reverse) { building->modifiersData()->processAll(player, reverse); };
    Build("power_plant", State::NEW);
    process(false);
    EXPECT_EQ(player.population.consume, 2);
    EXPECT_EQ(player.electricity.produce, 0);

    Begin(State::OPENED);
    process(false);
    // The repeated call must add nothing: consumption stays at 2, production at 10, and the energy
    // change is reported once.
    process(false);
    EXPECT_EQ(player.population.consume, 2);
    EXPECT_EQ(player.electricity.produce, 10);
    EXPECT_EQ(player.warehouse2Capacity, 0);
    EXPECT_EQ(game->energyChanges, 1);
    process(true);
    EXPECT_EQ(player.population.consume, 0);
    EXPECT_EQ(player.electricity.produce, 0);

    Build("garage_l1", State::OPENED);
    process(false);
    EXPECT_EQ(game->garagePlaces[GarageType::GARAGE], 2);
    process(true);
    EXPECT_EQ(game->garagePlaces[GarageType::GARAGE], 0);
}

} // namespace
} // namespace brumvale
