/*
 * Plays the building commands on the starting farm and checks both what the player holds and the
 * commands sent to the server. Many tests put an object in hand by buying, lifting or taking it
 * from the inventory, carry it to a cell, then confirm or cancel. Sent() hands over what was sent
 * since its last call, so a later check does not see earlier commands. Hold sets an amount rather
 * than adding to it.
 */
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/game_constants.h"
#include "content/texts/vantrel_texts.h"
#include "engine/animation/animator.h"
#include "field/geometry/iso_math.h"
#include "field/layout/initial_field_data.h"
#include "field/tags/tag_checkers.h"
#include "fieldview/daylight/object_concealer.h"
#include "fieldview/effects/dust_effect.h"
#include "fieldview/ground/game_ground.h"
#include "foundation/core/game.h"
#include "support/pointer_game_test.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_home_hud.h"
#include "ui/hud/panels/home_hud_build.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

// house_1 fits on the first cell and is refused on the second; the tests that confirm a placement
// rely on both.
constexpr Cell kFree{12, 10};
constexpr Cell kOnTheRoad{10, 10};

class Building : public PointerGameTest {
protected:
    Building() {
        Hold(Globals::RESOURCE_COINS, 10'000);
        Hold(Globals::RESOURCE_OIL, 10);
    }
};

TEST_F(Building, ACropThatIsBeingHarvestedCannotBeLifted) {
    const GameFieldObjectPtr crop = Find("wheat");
    game().startActionUseForObject(crop);
    Step();
    game().setGameMode(Globals::MODE_BUILD);
    EXPECT_FALSE(game().takeObjectInHandFromField(crop));
    // The refusal does not cancel the harvest: its command still goes out.
    FinishUses();
    EXPECT_THAT(Sent(), Contains(StartsWith("harvest_field")));
}

TEST_F(Building, APurchaseIsPaidAndSentOnlyOnceItFits) {
    ASSERT_TRUE(Buy("house_1"));
    CarryTo(kOnTheRoad);
    root().BuildConfirmClick();
    EXPECT_TRUE(game().objectInHand());
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 10'000);
    EXPECT_THAT(Sent(), IsEmpty());
    // Seen to be refused, not only heard.
    const auto* bar = UserInterface::Instance().GetHomeHud().GetHomeHudBuild().node().Get<engine::Animator>();
    EXPECT_EQ(bar->CurrentState(), "Refuse");

    CarryTo(kFree);
    root().BuildConfirmClick();
    EXPECT_THAT(Sent(), ElementsAre(MatchesRegex("buy_field_object otype=house_1 oid=1001 x=12 y=10 "
                                                 "params=12.10.1.17000000[0-9]+ optime")));
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 10'000 - Item("house_1")->shopData->price.at(0).cnt);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Building, EveryBoughtBuildingThatNeedsARoadIsOfferedAPlaceByOne) {
    player().level = 99;
    Hold(Globals::RESOURCE_COINS, 10'000'000);
    Hold(Globals::RESOURCE_MONEY, 10'000);
    std::vector<std::string> offered;
    // Wherever the player looks: by the houses, by the crops in the south, in the empty north-east corner.
    for (const Cell look : {Cell{2, 2}, Cell{4, 20}, Cell{14, -6}}) {
        for (const LibraryItemPtr& item : Library::instance().buildings()) {
            if (!item->shopData || item->buildingData->withoutRoad || item->parent_id) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << item->id << " bought looking at " << look.x << " " << look.y);
            LookAt(look);
            // Some are refused, for want of power or workers, or once there is one of them.
            if (!Buy(item->id) || !game().objectInHand()) {
                WindowsManager::Instance().CloseAllWindows();
                continue;
            }
            const GameFieldObjectPtr building = game().objectInHand();
            // The building is checked where the game first puts it, before any carrying, so the
            // place offered must itself have a road linked to the main one.
            EXPECT_TRUE(game().field().getConnectedRoad(building, game().field().MainRoad()))
                << "at " << building->isoX() << " " << building->isoY();
            EXPECT_FALSE(building->buildingData()->roadRequiredButNotExists());
            EXPECT_FALSE(Shows(VantrelTexts::TXT_NO_NEAREST_ROAD));
            offered.push_back(item->id);
            root().BuildCancelClick();
            ASSERT_TRUE(IsIdle());
        }
    }
    // Refused purchases are skipped above, so the loop alone could pass without offering anything.
    // These four must have been offered from each of the three views.
    for (const char* id : {"fortune_wheel", "house_1", "bakery_l1", "school"}) {
        EXPECT_EQ(std::ranges::count(offered, id), 3) << id;
    }
}

TEST_F(Building, ASeriesGoesOnUntilTheCoinsRunOut) {
    // Wheat costs 2: 5 - 2 = 3 still pays for another, 3 - 2 = 1 does not, so the second confirm
    // ends the series.
    Hold(Globals::RESOURCE_COINS, 5);
    ASSERT_TRUE(Buy("wheat"));
    root().BuildConfirmClick();
    ASSERT_TRUE(game().objectInHand());
    root().BuildConfirmClick();

    EXPECT_THAT(Sent(), ElementsAre(StartsWith("buy_field_object"), StartsWith("buy_field_object")));
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 1);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Building, TheFieldStaysConcealedThroughASeriesAndComesBackAfterIt) {
    const ObjectConcealer& concealer = *Game::Facade::GetObjectConcealer();
    // Read before anything is concealed, since the well wears the hidden material during the
    // series.
    const engine::MaterialPtr normal = Find("well")->Material();
    const auto concealed = [&] {
        return std::ranges::count(game().field().getAllObjects(), concealer.HiddenMaterial(),
                                  &GameFieldObject::Material);
    };
    const auto dirt =
        std::ranges::count(game().field().getAllObjects(), GameConstants::DIRT,
                           [](const GameFieldObjectPtr& object) { return object->libraryItem()->id; });
    // Dirt is not concealed, so it is left out. Counted before the purchase, the number does not
    // include the wheat.
    const auto others = std::ssize(game().field().getAllObjects()) - dirt;
    Hold(Globals::RESOURCE_COINS, 5);
    ASSERT_TRUE(Buy("wheat"));
    // What is out of sight is concealed in the frames that follow.
    Step();
    EXPECT_EQ(concealed(), others);

    // The wheat just sown is concealed with the rest while the next is in hand.
    root().BuildConfirmClick();
    ASSERT_TRUE(game().objectInHand());
    Step();
    EXPECT_EQ(concealed(), others + 1);
    EXPECT_NE(game().objectInHand()->Material(), concealer.HiddenMaterial());

    root().BuildConfirmClick();
    ASSERT_TRUE(IsIdle());
    EXPECT_EQ(concealed(), 0);
    EXPECT_EQ(std::ranges::count(game().field().getAllObjects(), normal, &GameFieldObject::Material),
              others + 2);
}

TEST_F(Building, ALiftedObjectGoesBackOnCancelAndWhenAnotherIsBought) {
    const GameFieldObjectPtr well = Find("well");
    const Cell home = well->cell();
    Lift(well);
    CarryTo(kFree);
    root().BuildCancelClick();
    // The frames leave time for a way back; the well must then stand exactly on its old cell, in
    // the mask and in the world.
    Step(40);
    EXPECT_TRUE(IsIdle());
    EXPECT_EQ(game().field().Mask().GetObjectAt(home), well);
    EXPECT_EQ(well->x(), IsoMath::ToWorld(home).x);
    EXPECT_EQ(well->y(), IsoMath::ToWorld(home).y);

    Lift(well);
    // Buying with the well still in hand puts it back without a cancel. Nothing is sent, as the
    // wheat is not placed yet.
    ASSERT_TRUE(Buy("wheat"));
    EXPECT_EQ(game().field().Mask().GetObjectAt(home), well);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Building, AStoredBuildingComesBackOpenAndABadCellKeepsItInHand) {
    // The added objects take 1001 and 1002, so the house gets 1003 when it is placed again: a
    // stored building comes back as a new object.
    const GameFieldObjectPtr house = Add("house_1|12|14|3|0");
    Add("depot_l1|16|0|3|0");
    Lift(house);
    game().moveObjectToWarehouseFromField(house);
    EXPECT_THAT(Sent(), Contains("move_to_warehouse oid=1001 optime"));
    EXPECT_EQ(Held("house_1:finished"), 1);
    EXPECT_TRUE(IsIdle());

    game().UseInventoryObject(Item("house_1"), {});
    CarryTo(kOnTheRoad);
    root().BuildConfirmClick();
    ASSERT_TRUE(game().objectInHand());
    EXPECT_EQ(game().gameMode(), Globals::MODE_BUILD);
    EXPECT_EQ(game().buildMode(), Globals::BUILD_MODE_INVENTORY);

    CarryTo(kFree);
    root().BuildConfirmClick();
    // The 3 in params is the state the house was added with, an open one; a house just bought is
    // sent with 1.
    EXPECT_THAT(Sent(), ElementsAre(StartsWith("place_field_object otype=house_1 oid=1003 x=12 y=10 "
                                               "params=12|10|3|")));
    EXPECT_EQ(Held("house_1:finished"), 0);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Building, AFactoryCanBeDestroyedUnlessItIsTheLastOrTheTankIsEmpty) {
    const GameFieldObjectPtr mill = Find("wheat_mill_l1");
    EXPECT_FALSE(game().canDestroyObject(mill, false));
    // The mill was refused as the only one of its kind. A second lifts that bar, so the next
    // refusal comes from the empty tank.
    Add("wheat_mill_l1|12|14|3|0");
    Lift(mill);
    Hold(Globals::RESOURCE_OIL, 0);
    EXPECT_FALSE(game().canDestroyObject(mill, false));

    // Destroying costs one oil and gives one experience, so a single unit is just enough and
    // leaves 0.
    Hold(Globals::RESOURCE_OIL, 1);
    const int experience = Held(Globals::RESOURCE_EXPERIENCE);
    game().destroyObject(mill);
    EXPECT_THAT(Sent(), Contains("destroy_field_object oid=30 optime"));
    EXPECT_EQ(Held(Globals::RESOURCE_OIL), 0);
    EXPECT_EQ(Held(Globals::RESOURCE_EXPERIENCE), experience + 1);
    EXPECT_EQ(FindAll("wheat_mill_l1").size(), 1u);
    EXPECT_TRUE(IsIdle());
}

TEST_F(Building, TheDustOfADestroyedObjectRisesWhereItWasOnTheScreen) {
    const GameFieldObjectPtr mill = Add("wheat_mill_l1|12|14|3|0");
    Lift(mill);
    // Worked out before the destruction, while the mill still has its place; the dust must then be
    // within 1 of it in screen coordinates.
    const engine::Vec2 onScreen(IsoMath::WorldToScreen(IsoMath::ObjectCenterWorld(*mill)));
    game().destroyObject(mill);
    const DustEffect* dust = scene.root().GetBelow<DustEffect>();
    ASSERT_TRUE(dust);
    EXPECT_LT(engine::Length(engine::Vec2(dust->node().worldPosition()) - onScreen), 1.0f);
}

TEST_F(Building, NothingIsLiftedWhileThePointerIsOverTheLockedPark) {
    // The same mill can be lifted in other tests; here the pointer's cell, a corner of the park,
    // is what forbids it.
    game().handlerViewPortSectorUnderCursorChanged({-40, 48});
    game().setGameMode(Globals::MODE_BUILD);
    EXPECT_FALSE(game().takeObjectInHandFromField(Find("wheat_mill_l1")));
    Wait(1);
    EXPECT_TRUE(Shows(VantrelTexts::TXT_CITY_PARK_LOCKED));
}

TEST_F(Building, WithNoRoomLeftTheMostParticularAreaOfTheObjectIsNamed) {
    using Texts = VantrelTexts;
    // A plain island or coast gives way to the circus or water named with it, while port_b counts
    // as coast. A lettered island together with a lettered coast has a text of its own.
    const std::pair<std::vector<std::string>, const std::string*> cases[] = {
        {{"island", "circus"}, &Texts::TXT_NO_PLACE_OBJECT_TAG_CIRCUS},
        {{"coast", "water"}, &Texts::TXT_NO_PLACE_OBJECT_TAG_WATER},
        {{"port_b"}, &Texts::TXT_NO_PLACE_OBJECT_TAG_COAST},
        {{"island_a", "coast_d"}, &Texts::TXT_NO_PLACE_OBJECT_TAG_ISLAND_COAST},
    };
    for (const auto& [tags, text] : cases) {
        SCOPED_TRACE(tags.front());
        EXPECT_TRUE(game().HasMessageAboutTags(tags));
        Wait(1);
        EXPECT_TRUE(Shows(*text));
        // The window is closed so that the next case cannot find a text left by this one.
        WindowsManager::Instance().CloseAllWindows();
        Wait(1);
    }
    EXPECT_FALSE(game().HasMessageAboutTags({"farm"}));
}

TEST_F(Building, LandCostsWhatItsNumberSays) {
    // Land is numbered from 1 and the prices from 0, so number 1 costs 100. Number 2 costs 20,000,
    // more than the 9,900 left, so it is refused and the coins stay.
    Globals::ExtensionPricesCoins = {100, 20'000};
    ASSERT_TRUE(game().buyExtension(1, Globals::RESOURCE_COINS, 16, 0));
    EXPECT_THAT(Sent(), ElementsAre("buy_extension_for_coins idx=1 price=100 oid=1001 x=16 y=0 optime"));
    EXPECT_TRUE(game().field().isSectorBuyed(16, 0));
    EXPECT_EQ(Held(Globals::RESOURCE_OPENED_TERRITORY), 1);

    EXPECT_FALSE(game().buyExtension(2, Globals::RESOURCE_COINS, 16, 8));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Held(Globals::RESOURCE_COINS), 9'900);
}

TEST_F(Building, TheParkOpensWhenItsCertificateArrivesAndStaysOpen) {
    TagCheckerMask& blocked = game().field().taggedSectors().getOrCreateCheckerMask(TagCheckers::TAG_BLOCKED);
    blocked.addRectangleArea(-48, 40, -17, 71);
    const auto isBlocked = [&blocked](Cell cell) { return blocked.isRectInside(cell.x, cell.y, 1, 1); };
    for (const Cell corner : {Cell{-40, 48}, Cell{-25, 63}}) {
        ASSERT_TRUE(isBlocked(corner));
    }
    Hold(ObjectId::ITEM_CERTIFICATE_PARK, 1);
    for (const Cell corner : {Cell{-40, 48}, Cell{-25, 63}}) {
        EXPECT_FALSE(isBlocked(corner));
    }
    // The certificate opens only the park, whose x begins at -40; the next cell of the blocked
    // rectangle stays shut.
    EXPECT_TRUE(isBlocked({-41, 48}));

    Hold(ObjectId::ITEM_CERTIFICATE_PARK, 0);
    // In another test this pointer move brings up the message that the park is locked. Here the
    // park was opened before, so losing the certificate must not close it.
    game().handlerViewPortSectorUnderCursorChanged({-40, 48});
    EXPECT_FALSE(game().cityParkLock);
    EXPECT_FALSE(isBlocked({-40, 48}));
}

TEST_F(Building, GoodsAreBoughtAndUsedWithThePacketsThatTheServerExpects) {
    Hold(Globals::RESOURCE_MONEY, 1000);
    EXPECT_TRUE(Buy(Globals::RESOURCE_OIL_CANISTER));
    EXPECT_TRUE(game().buyBoosters(1));
    EXPECT_THAT(Sent(), ElementsAre("buy_into_inventory otype=item_oil_canister params=default",
                                    "buy_boosters_for_money idx=1 optime"));

    game().UseInventoryObject(Item(Globals::RESOURCE_OIL_CANISTER), {});
    EXPECT_THAT(Sent(), Contains("use_object otype=item_oil_canister optime"));
    // The canister goes into the inventory when bought and adds oil only when used; 10 is what the
    // fixture gave.
    EXPECT_GT(Held(Globals::RESOURCE_OIL), 10);

    Hold(Globals::RESOURCE_MONEY, 9);
    EXPECT_FALSE(game().BuyOil(2, {}));
    EXPECT_THAT(Sent(), IsEmpty());
}

} // namespace
} // namespace brumvale
