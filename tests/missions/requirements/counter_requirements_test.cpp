/*
 * Checks requirements that mirror a number of the player: coins, level, energy and population. A
 * requirement is read from its XML element, the player's numbers are changed, and then the counter
 * is refreshed, either by update or, for coins, by the registered listener. The help cases go
 * through the targets in order of preference, from a building site to an upgrade to a tab of the
 * shop.
 */
#include "missions/requirements/player_counter_requirements.h"

#include "content/catalogue/shop_data.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement_factory.h"
#include "shop/window/shop_window.h"
#include "shop/window/shop_window_tab.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/facade/vantrel_gui.h"

#include <pugixml.hpp>

namespace brumvale {
namespace {

// Fixture that starts with no window open, so a window found on top is one that the test itself
// brought up. Read builds a requirement the way the game does, and Arrow and ShopTab show where
// its help has led.
class CounterRequirementsTest : public WithWindows<GameTest> {
protected:
    CounterRequirementsTest() { windows.CloseAllWindows(); }

    /// The requirement that the game reads from the `<req>` element.
    template <class Requirement>
    static std::shared_ptr<Requirement> Read(std::string_view xml) {
        // The document lives only inside this call and its nodes die with it, so a requirement has
        // to take what it needs during parseFromXML.
        pugi::xml_document document;
        EXPECT_TRUE(document.load_buffer(xml.data(), xml.size()));
        const pugi::xml_node node = document.first_child();
        // The type attribute chooses the class, and the element is parsed afterwards by the object
        // made.
        const MissionRequirementPtr requirement =
            MissionRequirementFactory().Create(node.attribute("type").value());
        requirement->parseFromXML(node);
        // Gives null when the factory made another class than the one the test names.
        return std::dynamic_pointer_cast<Requirement>(requirement);
    }

    static TutorialArrow& Arrow() { return VantrelGUI::instance().tutorialArrow(); }
    // Needs a shop window on top, so call it after help has opened the shop and Settle has run.
    static std::string ShopTab() { return TopWindow<ShopWindow>()->SelectedTab()->node().name(); }
};

TEST_F(CounterRequirementsTest, CoinsFollowTheHudWhileRegistered) {
    const auto coins = Read<MissionRequirementCoins>(R"(<req id="f1" type="coins" cnt="5000"/>)");
    Hold("item_coin", 3000);
    coins->onMissionStarted();
    EXPECT_EQ(coins->cnt, 3000u);
    // From here on each change of the held coins reaches cnt without a call to the requirement.
    coins->onRegister();
    Hold("item_coin", 5200);
    EXPECT_TRUE(coins->isFulfilled());
    Hold("item_coin", 4100);
    EXPECT_FALSE(coins->isFulfilled()) << "spending below the mark makes it open again";
    // The change to 9000 goes unnoticed after this, and cnt keeps the last value it saw, 4100.
    coins->onUnregister();
    Hold("item_coin", 9000);
    EXPECT_EQ(coins->cnt, 4100u);
    // Continuing a mission reads the held amount afresh, which makes up for changes missed while
    // unregistered.
    coins->onMissionContinue();
    EXPECT_EQ(coins->cnt, 9000u);
    EXPECT_EQ(coins->getItemForIcon(), "item_coin");
}

TEST_F(CounterRequirementsTest, LevelIsReachedOrNotYetReached) {
    struct Case {
        const char* type;
        int level;
        bool fulfilled;
        /// Reached past its mark, a level shows the mark; one that should stay below it shows how far over
        /// it is, not a mark that reads as met.
        const char* progress;
    };
    // Both kinds are tried just below, at and above the mark of 10. At exactly 10 "level" is met
    // and "levelLessThan" is not, as its comparison is strict.
    for (const Case c :
         {Case{"level", 9, false, "9/10"}, Case{"level", 10, true, "10/10"}, Case{"level", 12, true, "10/10"},
          Case{"levelLessThan", 9, true, "9/10"}, Case{"levelLessThan", 10, false, "10/10"},
          Case{"levelLessThan", 11, false, "11/10"}}) {
        SCOPED_TRACE(fmt::format("{} at level {}", c.type, c.level));
        const auto level =
            Read<MissionRequirementLevel>(fmt::format(R"(<req id="s1" type="{}" cnt="10"/>)", c.type));
        player().level = c.level;
        // The first update takes over the new level and reports a change; the second finds the
        // same level and reports none.
        EXPECT_TRUE(level->update());
        EXPECT_FALSE(level->update());
        EXPECT_EQ(level->isFulfilled(), c.fulfilled);
        EXPECT_EQ(level->getProgressString(), c.progress);
        // Skipping wins over the comparison, even for a level that is too low or too high.
        level->skipped = true;
        EXPECT_TRUE(level->isFulfilled());
    }
}

TEST_F(CounterRequirementsTest, TheTownsBalancesCountWhatIsProduced) {
    const auto energy = Read<MissionRequirementEnergy>(R"(<req id="f1" type="electricity" cnt="30"/>)");
    const auto people = Read<MissionRequirementPopulation>(R"(<req id="f2" type="population" cnt="30"/>)");
    // Consumption is set so that the two readings differ: the balance is 31 - 20 = 11, short of
    // 30, while the 31 produced are enough.
    player().electricity.produce = 31;
    player().electricity.consume = 20;
    player().population.produce = 12;
    EXPECT_TRUE(energy->update());
    EXPECT_TRUE(people->update());
    // Nothing was produced since the last update, so there is no change to report.
    EXPECT_FALSE(energy->update());
    EXPECT_TRUE(energy->isFulfilled());
    EXPECT_EQ(people->cnt, 12u);
    EXPECT_EQ(energy->getItemForIcon(), "item_energy");
    EXPECT_EQ(people->getItemForIcon(), "item_people");
    const auto spend = Read<MissionRequirementSpendCoins>(R"(<req id="f3" type="spendCoins" cnt="1000"/>)");
    EXPECT_EQ(spend->getItemForIcon(), "item_coin");
}

TEST_F(CounterRequirementsTest, EnergyHelpPointsAtASiteThenAnAffordableUpgradeThenTheShop) {
    const auto energy = Read<MissionRequirementEnergy>(R"(<req id="f1" type="electricity" cnt="300"/>)");
    const GameFieldObjectPtr turbine = Find("wind_turbine");
    // Makes the solar plant the next level of the turbine, so that there is an upgrade to offer.
    Item("wind_turbine")->child_id = "solar_plant";
    player().level = 12;

    Hold("item_coin", 1000);
    energy->showHelp();
    Settle();
    EXPECT_EQ(ShopTab(), "electricity") << "the upgrade costs 1600 coins";
    windows.CloseAllWindows();
    Settle();

    // Now 1700 coins cover the price of 1600, and the arrow goes to the turbine instead of the
    // shop.
    Hold("item_coin", 1700);
    energy->showHelp();
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), turbine);
    EXPECT_FALSE(Arrow().Obligatory());

    // The upgrade is still affordable, but a site already begun comes first.
    const GameFieldObjectPtr site = Add("solar_plant|12|10|1|0");
    energy->showHelp();
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), site);
    EXPECT_TRUE(energy->showHelpReminder());
    EXPECT_EQ(MissionRequirementEnergy::getEnergyBuildingUnderConstructionOnField(), site);

    // With both the site and the turbine gone the reminder has nothing to point at and returns
    // false; it does not fall back to the shop as showHelp does.
    game().field().removeObject(site);
    game().field().removeObject(turbine);
    EXPECT_FALSE(energy->showHelpReminder());
    // A turbine the player already holds is the one selected when the shop opens.
    Hold("wind_turbine", 1);
    energy->showHelp();
    Settle();
    ASSERT_NE(TopWindow<ShopWindow>(), nullptr);
    EXPECT_EQ(TopWindow<ShopWindow>()->SelectedLibraryItem(), Item("wind_turbine"));
}

TEST_F(CounterRequirementsTest, PopulationHelpPointsAtAHouseBeingBuiltOrTheHousesTab) {
    const auto people = Read<MissionRequirementPopulation>(R"(<req id="f1" type="population" cnt="300"/>)");
    people->showHelp();
    Settle();
    EXPECT_EQ(ShopTab(), "houses");
    EXPECT_FALSE(people->showHelpReminder());
    windows.CloseAllWindows();
    Settle();

    const GameFieldObjectPtr site = Add("house_1|7|21|1|0");
    people->showHelp();
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), site);
    // Removes the arrow that showHelp left at the site, so the last check can only pass through
    // the reminder.
    Arrow().Kill();
    player().level = 0;
    // The site still stands, but at level 0 the reminder holds back because the house needs level
    // 1. Reaching exactly level 1 is enough.
    Item("house_1")->shopData->minLevel = 1;
    EXPECT_FALSE(people->showHelpReminder()) << "the player could not buy such a house yet";
    player().level = 1;
    EXPECT_TRUE(people->showHelpReminder());
    EXPECT_EQ(Arrow().TargetAs<GameFieldObject>(), site);
}

} // namespace
} // namespace brumvale
