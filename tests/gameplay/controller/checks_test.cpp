/*
 * Tests the checks that come before buying, placing, storing or destroying, and the explanations
 * they give. In checkCanBuy the second argument asks for an explanation and the third withdraws
 * the price. In checkModifiers the second marks a removal, the third asks for an explanation and
 * the fourth marks storing. The tests shape prices, modifiers and balances so that one condition
 * decides, then compare the answer and, through Said, the text on screen.
 */
#include "content/texts/vantrel_texts.h"
#include "gameplay/boosts/discounts.h"
#include "support/game_test.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

class ChecksTest : public GameTest {
protected:
    /// Whether a character has said it; the window is closed again.
    bool Said(const std::string& text) {
        // The texts mark a line break with a backslash and an n, so just the part before the first
        // one is looked for. Without a mark, find returns npos and substr keeps the whole text.
        const bool shown = Shows(text.substr(0, text.find("\\n")));
        // The window is closed after the look, so that a later call cannot find this text again.
        WindowsManager::Instance().CloseAllWindows();
        Wait(1);
        return shown;
    }
};

TEST_F(ChecksTest, APriceIsWithdrawnWholeOrNotAtAll) {
    const LibraryItemPtr house = Item("house_1");
    house->shopData->price = {{"item_coin", 100}, {"item_planks", 3}};
    Hold("item_coin", 100);
    Hold("item_planks", 2);
    // The coins would be enough, but one plank is missing. The coins must still be 100 afterwards,
    // and the refused withdrawal logs one error.
    EXPECT_FALSE(game().checkCanBuy(house, false, true));
    EXPECT_EQ(log.TakeErrors("checkCanBuy"), 1);
    EXPECT_EQ(Held("item_coin"), 100);

    Hold("item_planks", 3);
    // Asking without withdrawing must leave the balances alone, or the next call would find too
    // little.
    EXPECT_TRUE(game().checkCanBuy(house, false, false));
    EXPECT_TRUE(game().checkCanBuy(house, false, true));
    EXPECT_EQ(Held("item_coin") + Held("item_planks"), 0);
}

TEST_F(ChecksTest, ADiscountLowersWhatIsNeededAndWhatIsTaken) {
    Item("house_1")->shopData->price = {{"item_coin", 100}};
    game().discounts().addDiscount("sale", "items", "house_1,85", 0, kStartTime * 1.1, 0);
    // The discount brings the price of 100 down to 85. Holding just that much tests both sides:
    // the full price would refuse the purchase, and any other amount taken would not leave 0.
    Hold("item_coin", 85);
    EXPECT_TRUE(game().checkCanBuy(Item("house_1"), false, true));
    EXPECT_EQ(Held("item_coin"), 0);
}

TEST_F(ChecksTest, LevelsAndLimitsAreExplainedOnlyWhenAsked) {
    const LibraryItemPtr bench = Item("bench");
    EXPECT_FALSE(game().checkCanBuy(bench, false, false));
    // The same refusal opens no window when no explanation was asked for.
    EXPECT_FALSE(WindowsManager::Instance().IsAnyWindowOpened());
    EXPECT_FALSE(game().checkCanBuy(bench, true, false));
    EXPECT_TRUE(Said(FillText(Texts::TXT_NO_LEVEL, bench->shopData->minLevel)));
    EXPECT_FALSE(game().checkCanBuy(Item("warehouse_l1"), true, false));
    EXPECT_TRUE(Said(Texts::TXT_LIMIT_BUIULDINGS_OF_ONE_TYPE));
}

TEST_F(ChecksTest, TheTownKeepsWhatItCannotDoWithout) {
    const LibraryItemPtr turbine = Item("wind_turbine");
    player().electricity = {.produce = 1000};
    EXPECT_FALSE(game().checkModifiers(turbine, true, true, false));
    EXPECT_TRUE(Said(Texts::TXT_CANT_DESTROY_SYSTEM_OBJECT));
    // Destroying was refused even with 1000 to spare, whereas storing depends on the supply that
    // remains.
    EXPECT_TRUE(game().checkModifiers(turbine, true, false, true)) << "a spare one may be stored";
    // One less than the turbine gives: if it gives 50, removing it leaves 49 - 50 = -1, so even
    // storing is refused.
    player().electricity = {.produce = turbine->modifierData->electricity - 1};
    EXPECT_FALSE(game().checkModifiers(turbine, true, false, true));

    const LibraryItemPtr house = Item("house_1");
    // The house supplies the whole population and nobody is needed, so removing it leaves exactly
    // 0, which is allowed. With one consumer the same removal falls one short.
    player().population = {.produce = house->modifierData->population};
    EXPECT_TRUE(game().checkModifiers(house, true, false, false));
    player().population.consume = 1;
    EXPECT_FALSE(game().checkModifiers(house, true, true, false));
    EXPECT_TRUE(Said(Texts::TXT_CANT_DESTROY_HOUSE));
}

TEST_F(ChecksTest, EachBalanceRefusesWhatItCannotCarry) {
    const LibraryItemPtr item = Item("house_1");
    *item->modifierData = {.population = -2, .electricity = -2, .government = -2, .commerce = -2};
    const std::array balances{&player().population, &player().electricity, &player().commerce,
                              &player().government};
    for (TypeConsumerProducer* balance : balances) {
        *balance = {.produce = 2};
    }
    EXPECT_TRUE(game().checkModifiers(item, false, false, false));
    // Each balance is tried alone. Producing 2 against a need of 2 just fits, but with 1 consumed
    // the result is 2 - 1 - 2 = -1. Consumption goes back to 0 so that the next refusal has a
    // single cause.
    for (TypeConsumerProducer* balance : balances) {
        balance->consume = 1;
        EXPECT_FALSE(game().checkModifiers(item, false, false, false));
        balance->consume = 0;
    }
}

TEST_F(ChecksTest, AVehicleWithoutAPlaceIsToldWhatWouldGiveItOne) {
    LibraryItemModifierData& needs = *Item("farm_van")->modifierData;
    const GameFieldObjectPtr garage = Find("garage_l1");
    // One place more than the garage offers: with a capacity of 4 the van needs 5. While the
    // garage stands the text speaks of its room, and once it is gone, of the missing building.
    needs.capacity = -(garage->libraryItem()->modifierData->capacity + 1);
    EXPECT_FALSE(game().checkModifiers(Item("farm_van"), false, true, false));
    EXPECT_TRUE(Said(Texts::TXT_NO_GARAGE_CAPACITY));
    game().field().removeObject(garage);
    game().onFieldObjectRemoved(garage, true);
    EXPECT_FALSE(game().checkModifiers(Item("farm_van"), false, true, false));
    EXPECT_TRUE(Said(Texts::TXT_FOR_BUY_CAR_NEED_GARAGE_BUILDING));

    // A school bus: of the two buildings that would take it, the first one under construction names the
    // other.
    needs = {.schoolCapacity = -1, .garageType = GarageType::SCHOOL, .capacity = -1};
    EXPECT_FALSE(game().checkModifiers(Item("farm_van"), false, true, false));
    EXPECT_TRUE(Said(Texts::TXT_FOR_BUY_CAR_NEED_SCHOOL_BUILDING));
    const GameFieldObjectPtr school = Add(fmt::format("school|12|14|1|{}", kStartTime));
    EXPECT_FALSE(game().checkModifiers(Item("farm_van"), false, true, false));
    EXPECT_TRUE(Said(Texts::TXT_FOR_BUY_CAR_NEED_KINDERGARDEN_BUILDING));
    // The school goes before the kindergarten comes, so that the next answer can be due to the
    // kindergarten alone.
    game().field().removeObject(school);
    Add(fmt::format("kindergarten|12|14|1|{}", kStartTime));
    EXPECT_FALSE(game().checkModifiers(Item("farm_van"), false, true, false));
    EXPECT_TRUE(Said(Texts::TXT_FOR_BUY_CAR_NEED_SCHOOL_BUILDING));
}

} // namespace
} // namespace brumvale
