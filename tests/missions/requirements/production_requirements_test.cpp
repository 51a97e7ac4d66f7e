/*
 * Checks where help leads for producing goods, using boosters, selling collections and dealing
 * with friends, and when it shows nothing. The target depends on the state of the game: what the
 * player holds, which window is open and what the friends in the list allow. A test sets that
 * state, calls showHelp or showHelpReminder and then reads the arrow or the window on top. The
 * arrow is shared by all requirements, so it is killed before a test expects it to stay hidden.
 */
#include "content/player/player_list.h"
#include "friends/windows/friends_window.h"
#include "missions/requirements/production_requirements.h"
#include "missions/requirements/requirement_fixture.h"
#include "missions/tutorial/tutorial_manager.h"
#include "ui/facade/user_interface.h"
#include "windows/inventory/inventory_window.h"
#include "windows/production/production_window.h"

namespace brumvale {
namespace {

using ProductionRequirementTest = RequirementTest;

/// Friends who play, each shown in a row of the friends window, and the tutorial's relays of windows shown.
class SocialRequirementTest : public RequirementTest {
protected:
    // Gift help waits for the friends window to appear, so the relays must be in place before a
    // test opens it.
    SocialRequirementTest() { tutorial::TutorialManager::Instance().Initialize(); }

    // The two parameters steer different kinds of help: canGift decides who can be pointed at for
    // a gift, actionsToday who is worth a visit. The pointer returned is the one in the list,
    // which lets ArrowOver find the row by comparing pointers.
    static PlayerPtr AddFriend(std::string uid, bool canGift, std::uint32_t actionsToday) {
        const auto player = std::make_shared<Player>();
        player->setSocialUserInfo(
            std::make_shared<UserInfo>(UserInfo{.uid = uid, .firstName = "Friend", .lastName = uid}));
        player->inGame = true;
        player->level = 3;
        player->setCanSendGift(canGift);
        player->numOfFriendActionsToday = actionsToday;
        PlayerList::getInstance().addPlayer(player);
        return player;
    }

    /// Whether the arrow stands over that button of the friend's row, pointing down at it.
    bool ArrowOver(const PlayerPtr& player, engine::Node& (FriendsWindowItem::*button)() const) {
        // The friends window must be on top, as it is used without a check. The arrow is compared
        // by its x alone, which tells friends apart as long as their rows lie side by side. A
        // player without a row gives false.
        for (FriendsWindowItem* row : TopWindow<FriendsWindow>()->Rows()) {
            if (row->Player() == player) {
                const engine::Rect box = engine::Widget::Of((row->*button)()).ScreenRect();
                const float x = engine::Widget::Of(Arrow().node()).ScreenPosition().x;
                return box.min.x <= x && x <= box.max.x;
            }
        }
        return false;
    }
};

TEST_F(ProductionRequirementTest, ProduceHelpPointsAtTheMillThenAtItsRecipe) {
    const auto flour = Read<MissionRequirementProduce>(R"(type="produceById" value="item_flour")", true);
    flour->showHelp();
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));
    EXPECT_TRUE(flour->obligatory());

    // With the mill's window open, the same requirement has to move its arrow from the field into
    // the window.
    UserInterface::Instance().ShowProductionWindow(Find("wheat_mill_l1"));
    Settle();
    ASSERT_TRUE(TopWindow<ProductionWindow>());
    flour->showHelp();
    EXPECT_TRUE(Arrow().Visible());
    EXPECT_FALSE(ArrowObject()) << "the arrow is on the recipe in the window";
    EXPECT_EQ(Arrow().Requirement(), flour.get());
    Settle();
    ExpectTidy(Top(), "produce_help_in_the_mill");
}

TEST_F(ProductionRequirementTest, TheReminderWaitsForTheIngredients) {
    const auto flour = Read<MissionRequirementProduce>(R"(type="produceById" value="item_flour")");
    // Hold sets the amount and does not add to it, so the step from 2 to 3 crosses the need of
    // three wheat exactly.
    Hold("item_wheat", 2);
    EXPECT_FALSE(flour->showHelpReminder()) << "the mill takes three wheat";
    Hold("item_wheat", 3);
    EXPECT_TRUE(flour->showHelpReminder());
    EXPECT_EQ(ArrowObject(), Find("wheat_mill_l1"));
    EXPECT_FALSE(Arrow().Obligatory());
    // The same three wheat bring no reminder for bread.
    EXPECT_FALSE(
        Read<MissionRequirementProduce>(R"(type="produceById" value="item_bread")")->showHelpReminder());
}

TEST_F(ProductionRequirementTest, UseHelpLeadsToTheWarehouseOrTheShop) {
    const auto booster =
        Read<MissionRequirementUseObject>(R"(type="useObjectById" value="item_boost_production_x2")", true);
    ASSERT_TRUE(booster->canShowHelp());
    // With no booster held the help leads to the shop to get one; with one held it leads to the
    // warehouse to use it.
    Hold("item_boost_production_x2", 0);
    booster->showHelp();
    EXPECT_EQ(ArrowButton(), "ShopButton");
    EXPECT_TRUE(Arrow().Obligatory());
    Hold("item_boost_production_x2", 1);
    booster->showHelp();
    EXPECT_EQ(ArrowButton(), "InventoryButton");

    const auto anyBooster = Read<MissionRequirementUseObject>(R"(type="useObjectBySG" value="boosts")");
    EXPECT_TRUE(anyBooster->canShowHelp());
    // Trees are a group that placement requirements know, but there is nothing in it to use, so no
    // help is offered.
    EXPECT_FALSE(Read<MissionRequirementUseObject>(R"(type="useObjectBySG" value="trees")")->canShowHelp());
    UserInterface::Instance().ShowInventoryWindow();
    Settle();
    anyBooster->showHelp();
    ASSERT_TRUE(TopWindow<InventoryWindow>()) << "it moves to the boosters' tab";

    // The goal is 1 when cnt is left out, so one use fulfils the requirement.
    booster->cnt = 1;
    VantrelGUI::instance().killHelpArrow();
    booster->showHelp();
    EXPECT_FALSE(Arrow().Visible()) << "a fulfilled requirement shows nothing";
}

TEST_F(ProductionRequirementTest, SocialHelpLeadsToTheFriendsOrTheCollections) {
    const auto coins = Read<MissionRequirementNeighborCollectItem>(
        R"(type="neighborCollectItemById" value="item_coin" cnt="3")");
    // Outside a tutorial mission the requirement does not force its step on the player.
    EXPECT_FALSE(coins->obligatory());
    coins->showHelp();
    EXPECT_EQ(ArrowButton(), "FriendsButton");
    coins->cnt = 3;
    VantrelGUI::instance().killHelpArrow();
    coins->showHelp();
    EXPECT_FALSE(Arrow().Visible());

    Read<MissionRequirementSellCollection>(R"(type="sellCollectionById" value="item_coin")")->showHelp();
    Settle();
    // Under the note on collections that the warehouse shows first.
    EXPECT_TRUE(windows.IsWindowInStack(UserInterface::Instance().SingleWindow<InventoryWindow>()));

    const auto gift = Read<MissionRequirementSendGift>(R"(type="sendGiftById" value="item_planks")");
    EXPECT_TRUE(gift->isApplicable(*Item("item_planks")));
    EXPECT_FALSE(gift->isApplicable(*Item("item_wheat")));
}

TEST_F(SocialRequirementTest, GiftHelpWaitsForTheFriendsAndPointsOnceAtOneWhoCanBeGiven) {
    AddFriend("7", false, 0);
    // Friend 7 comes first and cannot be given anything, so an arrow that simply took the first
    // row would fail.
    const PlayerPtr giftable = AddFriend("8", true, 0);
    const auto gift = Read<MissionRequirementSendGift>(R"(type="sendGiftById" value="item_bulb_fertilizer")");
    gift->showHelp();
    // The second call, made while the first still waits, must not leave a second wait behind; it
    // would show up when the window is opened again below.
    gift->showHelp();
    EXPECT_FALSE(Arrow().Visible()) << "nothing is pointed at before the friends are up";
    Settle();
    ASSERT_TRUE(TopWindow<FriendsWindow>());
    ASSERT_TRUE(Arrow().Visible());
    EXPECT_EQ(Arrow().Requirement(), gift.get());
    EXPECT_EQ(Arrow().TargetType(), TargetTypeEnum::SendGiftButton);
    EXPECT_TRUE(ArrowOver(giftable, &FriendsWindowItem::GiftButton));

    // The help waited for one showing only.
    VantrelGUI::instance().killHelpArrow();
    windows.CloseAllWindows();
    Settle();
    UserInterface::Instance().ShowFriendsWindow();
    Settle();
    EXPECT_FALSE(Arrow().Visible());
}

TEST_F(SocialRequirementTest, CollectHelpInTheFriendsWindowPointsAtAFriendToVisit) {
    // Both friends can be given gifts, so the five actions of friend 7 are the one thing that sets
    // them apart.
    AddFriend("7", true, 5);
    const PlayerPtr rested = AddFriend("8", true, 0);
    const auto coins = Read<MissionRequirementNeighborCollectItem>(
        R"(type="neighborCollectItemById" value="item_coin" cnt="3")");
    UserInterface::Instance().ShowFriendsWindow();
    Settle();
    // The window is already up, so the arrow appears at once, with no Settle in between.
    coins->showHelp();
    ASSERT_TRUE(Arrow().Visible());
    EXPECT_EQ(Arrow().Requirement(), coins.get());
    EXPECT_EQ(Arrow().TargetType(), TargetTypeEnum::FRIEND_ITEM);
    EXPECT_TRUE(ArrowOver(rested, &FriendsWindowItem::node)) << "not the friend helped five times today";
}

} // namespace
} // namespace brumvale
