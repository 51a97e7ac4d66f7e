/*
 * Follows single field objects from a saved line to their removal. Loading and writing parameters
 * come first, then how the picture is chosen and placed, then what an object does while carried or
 * gliding, and last the pop-ups and effects attached to it. Pictures arrive later than they are
 * asked for, so LoadPictures has to run before a new one can be checked. Expected log errors are
 * taken out with TakeErrors, which also proves how many there were.
 */
#include "content/globals/game_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "field/object/game_field_object_motion.h"
#include "fieldview/effects/effect_factory_item.h"
#include "fieldview/objects/visual_field_object.h"
#include "fieldview/popups/state_pop_up.h"
#include "foundation/actions/action_manager.h"
#include "foundation/display/bitmap.h"
#include "foundation/util/error.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

using FieldObjectTest = FieldTest;

TEST_F(FieldObjectTest, ParametersSurviveAReadAndAWrite) {
    for (const std::string line :
         {"road_2x2|-6|4", "rock|0|-3", "wheat|3|5|1|1700000000", "apple_tree|-20|5|2|1699999999",
          "mill_l1|10|10|4|1700000000", "garage_l1|20|-9|1|1700000001", "power_plant|30|0|17|0"}) {
        const auto object = Load(line);
        EXPECT_EQ(object->libraryItem()->id + "|" + object->serializeParams(), line);
    }
}

// The same sixth field is a recipe index for a working mill and a collect count for the power
// plant. The garage ends up open, so its "junk" is not read and does no harm.
TEST_F(FieldObjectTest, TheFieldsAfterTheTimeDependOnTheStateTheBuildingEndsIn) {
    EXPECT_EQ(Load("mill_l1|0|0|4|5|2")->buildingData()->recipe()->idx, 2);
    EXPECT_EQ(Load("mill_l1|4|0|4|5|1")->buildingData()->recipe(), nullptr);
    EXPECT_EQ(Load("power_plant|8|0|6|5|7")->buildingData()->CollectCount(), 7);
    EXPECT_EQ(Load("garage_l1|12|0|4|5|junk")->buildingData()->state(), BuildingState::OPENED);

    const auto site = Load("garage_l1|16|0|1|5|3;1|item_planks;2;item_planks;1")->buildingData();
    // Recipe ids keep their saved order, and repeated deliveries of one item add up: 2 + 1 = 3
    // planks.
    EXPECT_THAT(site->GetRecipeIds(), ElementsAre(3, 1));
    EXPECT_EQ(site->GetDeliveredItemCount("item_planks"), 3u);

    // Without state and time the building still loads with zeros for both, and the error names the
    // object's id.
    EXPECT_EQ(Load("mill_l1|20|0", 9)->serializeParams(), "20|0|0|0");
    EXPECT_EQ(log.TakeErrors("Incorrect parameters for object 9"), 1);
}

TEST_F(FieldObjectTest, ASavedUpgradeThatHasNoNextLevelLoadsAsAnOpenBuilding) {
    // The trailing empty fields belong to the abandoned upgrade and must not make the line fail.
    for (const char* line : {"market_l1|0|0|6|0|", "market_l1|4|0|7|0", "power_plant|8|0|15|0||"}) {
        const auto building = Load(line);
        ASSERT_NE(building, nullptr) << line;
        EXPECT_EQ(building->buildingData()->state(), BuildingState::OPENED) << line;
    }
}

// Each line breaks one rule: a value that is no number, a missing field, a cell at the top of the
// int range, an empty list entry, or an item without its count.
TEST_F(FieldObjectTest, AMalformedLineLeavesNoTraceButItsId) {
    std::uint32_t id = 1200;
    for (const char* line : {"rock|x|0", "rock|0", "rock|0|2147483647", "wheat|0|0|1", "wheat|0|0|1|soon",
                             "mill_l1|0|0|eleven|0", "mill_l1|0|0|4|0|", "garage_l1|0|0|1|0|1;;2",
                             "garage_l1|0|0|1|0||item_planks"}) {
        EXPECT_EQ(Load(line, ++id), nullptr) << line;
        EXPECT_EQ(log.TakeErrors("skipped"), 1) << line;
    }
    EXPECT_EQ(field->getObjectsCount(), 0);
    const auto fresh = Make("rock");
    fresh->generateObjectId();
    // Rejected ids still push the counter on: nine lines use 1201 to 1209, so the next new object
    // gets 1210.
    EXPECT_EQ(fresh->objectId(), id + 1);

    EXPECT_THROW(Make("item_coin"), Error);
    EXPECT_EQ(log.TakeErrors("fieldData"), 1);
}

TEST_F(FieldObjectTest, ThePictureIsPlacedByTheItemsOffsets) {
    const auto shownAt = [&](float offsetX, float offsetY, std::optional<Point> shift = {}) {
        // The offsets are written into the shared item, so both are set on each call and before
        // the rock is made.
        Item("rock")->fieldData->offsetX = offsetX;
        Item("rock")->fieldData->offsetY = offsetY;
        const auto rock = Make("rock");
        if (shift) {
            rock->setCustomAssetURL("dirt.png", shift, shift);
        }
        LoadPictures();
        EXPECT_EQ(rock->assetState(), GameFieldObject::ASSET_LOADED);
        // The sign of y is turned so that the expected values read downwards, as the offsets do on
        // screen.
        return Point(rock->bitmap()->x(), -rock->bitmap()->y());
    };
    EXPECT_EQ(shownAt(10, -5), Point(32, -20));
    EXPECT_EQ(shownAt(-14, 12), Point(-22, 8));
    // The shift (1, 2) is passed for both arguments and both count, so the result moves by (2, 4)
    // from (32, -20).
    EXPECT_EQ(shownAt(10, -5, Point(1, 2)), Point(34, -16));
}

TEST_F(FieldObjectTest, OnlyTheLatestPictureIsShownAndTheOldOneStaysTillThen) {
    const auto rock = Add("rock");
    const auto land = Add("opened_territory");
    LoadPictures();
    // Land has no flat picture, so its sprite stays null even after loading.
    EXPECT_EQ(land->bitmap()->sprite(), nullptr);

    rock->setCustomAssetURL("boat.png");
    EXPECT_EQ(rock->bitmap()->sprite()->name(), "content/rock");
    // Asking for the rock again while the boat is still on its way makes the boat's picture stale;
    // it must be dropped when it arrives, or the rock would turn into a boat.
    rock->setCustomAssetURL("rock.png");
    LoadPictures();
    EXPECT_EQ(rock->bitmap()->sprite()->name(), "content/rock");
}

TEST_F(FieldObjectTest, TheAnimatedPictureStandsInForTheFlatOneWhileAnimationIsOn) {
    const auto mill = Add("mill_l1", 3, 4);
    LoadPictures();
    ASSERT_NE(mill->visualObject(), nullptr);
    EXPECT_EQ(mill->bitmap()->sprite(), nullptr);
    // The position is taken now because switching animation off removes the visual object; the
    // flat picture must then appear at the same spot.
    const engine::Vec3 animatedAt = mill->visualObject()->node().Find("Picture/Body")->worldPosition();
    mill->setInHand(true);
    EXPECT_FALSE(mill->visualObject()->animatorEnabled());

    field->setAnimationEnabled(false);
    EXPECT_EQ(mill->visualObject(), nullptr);
    EXPECT_EQ(mill->bitmap()->sprite()->name(), "content/mill_l1");
    EXPECT_EQ(mill->bitmap()->node().worldPosition(), animatedAt);
}

TEST_F(FieldObjectTest, AFlatObjectRisesOffTheGroundWhileItIsCarried) {
    const auto road = Add("road_2x2", 2, 2);
    // On the ground the picture hangs in a shared container, apart from its object. Carrying moves
    // it under the object, and letting go has to undo both the move and the bounce.
    EXPECT_EQ(road->groundSprite()->parent()->name(), "Container Ground");
    game->building = GameConstants::BUILD_MODE_ROAD;
    road->setInHand(true);
    EXPECT_EQ(road->content()->parent(), road.get());
    EXPECT_EQ(road->content()->alpha(), 1);
    Wait(0.8f);
    road->update();
    EXPECT_NEAR(road->node().localPosition().y, road->y() + GameFieldObject::BouncingHeight, 0.1);

    road->setInHand(false);
    EXPECT_EQ(road->content()->parent(), road->groundSprite().get());
    EXPECT_EQ(road->node().localPosition().y, road->y());
}

TEST_F(FieldObjectTest, ItGlidesFastFirstAndArrivesExactly) {
    const auto rock = Add("rock", 1, 0);
    // The way runs from (16, 16) to (116, 56) in 12 frames. At half time an ease-out has covered 1
    // - 0.5 * 0.5 = 75 percent, which is (91, 46).
    const auto glide =
        std::make_shared<GameFieldObjectMoveAction>(rock, Point(116, 56), 12 * engine::kFrameSeconds);
    glide->startAction();
    const auto after = [&](int updates) {
        while (updates-- > 0) {
            glide->updateAction();
        }
        return Point(std::round(rock->x()), std::round(-rock->y()));
    };
    EXPECT_EQ(after(6), Point(91, 46));
    // This makes 13 updates, one more than the glide needs, so an overshoot would show.
    EXPECT_EQ(after(7), Point(116, 56));
}

TEST_F(FieldObjectTest, ABubbleHidesTheMissionMarkerUntilItGoes) {
    // The field never looks into a mission.
    const std::shared_ptr<Mission> mission(game, reinterpret_cast<Mission*>(game.get()));
    const auto rock = Add("rock");
    rock->SetMissionPopup(mission, "item_flour");
    LoadPictures();
    EXPECT_TRUE(rock->HasMissionPopup());

    rock->setStatePopUp(StatePopUp::ICON_IDLE, StatePopUp::BG_YELLOW);
    const auto bubble = rock->statePopUpIcon();
    // Asking for the same icon and background keeps the bubble that is already up instead of
    // building another.
    rock->setStatePopUp(StatePopUp::ICON_IDLE, StatePopUp::BG_YELLOW, true);
    EXPECT_EQ(rock->statePopUpIcon(), bubble);
    EXPECT_FALSE(rock->HasMissionPopup());
    // A bubble under the cursor counts as its owner, so a tap on it reaches the rock.
    field->checkObjectsUnderCursor({bubble});
    EXPECT_EQ(field->objectUnderCursor(), rock);

    rock->setStatePopUp(StatePopUp::ICON_NONE);
    EXPECT_TRUE(rock->HasMissionPopup());
    rock->kill();
    // Killing the rock must hand back the marker that had just returned.
    EXPECT_EQ(game->markersOut, 0);
}

TEST_F(FieldObjectTest, TheSmallCoinPopsUpAgainAtEachCall) {
    const auto rock = Add("rock");
    rock->setStatePopUp(StatePopUp::ICON_COLLECT);
    engine::Node* const coin = rock->node().Find("CoinCollectPopup");
    ASSERT_NE(coin, nullptr);
    // The coin is a node of its own and is not reported as the state icon.
    EXPECT_EQ(rock->statePopUpIcon(), nullptr);
    engine::Animator& pop = *coin->Get<engine::Animator>();
    pop.SetEnabled(false); // as it does once its pop has played

    rock->setStatePopUp(StatePopUp::ICON_COLLECT);
    Step();
    EXPECT_TRUE(rock->HasCoinPopup());
    EXPECT_TRUE(coin->activeInHierarchy());
    EXPECT_TRUE(pop.enabled());
}

TEST_F(FieldObjectTest, AnObjectThatDiesGivesBackItsEffects) {
    GameFieldObjectPtr site = Load("mill_l1|0|0|1|0");
    site->ShowInHandArrows(true);
    site->setStatePopUp(StatePopUp::ICON_COLLECT);
    const auto held = site->node().GetAllBelow<EffectFactoryItem>();
    // Handles do not keep the effects alive, so the final check can tell an effect given back from
    // one destroyed.
    const std::vector<engine::Handle<EffectFactoryItem>> effects(held.begin(), held.end());
    ASSERT_EQ(effects.size(), 3u);

    // Moving the pointer in leaves the test without a reference that would keep the object alive.
    field->removeObject(std::move(site));
    Step();
    field->update();
    for (const auto& effect : effects) {
        // Each effect must still exist but be switched off, ready to be used again.
        EXPECT_TRUE(effect && !effect->node().activeInHierarchy());
    }
}

} // namespace
} // namespace brumvale
