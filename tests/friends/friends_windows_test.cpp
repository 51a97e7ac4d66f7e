/*
 * Drives the friends, gift, notification and friend selector windows as a player would, by tapping
 * buttons found by node name, and checks the packets sent, the rows that remain and the player's
 * stock. The fixture signs in to a fake network and adds three friends to the PlayerList
 * singleton; tests then change those same player objects to set up their case. A test that opens a
 * window lets it settle before reading it. The parameterised tests at the end open the windows in
 * seven languages and hand them to the layout checks.
 */
#include "content/player/player_list.h"
#include "engine/core/log.h"
#include "foundation/display/display_object_container.h"
#include "friends/windows/action_invite_friends_bonus_animation.h"
#include "friends/windows/friend_selector_window.h"
#include "friends/windows/friends_window.h"
#include "friends/windows/notifications_window.h"
#include "friends/windows/send_gifts_window.h"
#include "server/social/social_manager.h"
#include "support/fake_social_network.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/widgets/buttons.h"
#include "ui/window/window_tab.h"

namespace brumvale {
namespace {

using testing::ElementsAre;

/// The starting farm signed in to a network that delivers gifts, with three friends who play.
class FriendsWindowsTest : public WithWindows<GameTest> {
protected:
    // The base class is built first, so the windows exist before this body closes them. A derived
    // fixture can hand in its own kind of network; either way ownership passes on to
    // SocialManager.
    explicit FriendsWindowsTest(const std::string& language = "en", std::unique_ptr<FakeSocialNetwork> owned =
                                                                        std::make_unique<FakeSocialNetwork>())
        : WithWindows(language) {
        windows.CloseAllWindows();
        // Taken before the move below, which leaves owned empty.
        network = owned.get();
        SocialManager& social = SocialManager::instance();
        social.AddSupportedNetwork(std::move(owned));
        social.SignIn("ok", {});
        // The last name repeats the uid, so the rows read Friend 7, Friend 8 and Friend 9. All
        // three start out able to be asked and to get a free gift; a test that needs another state
        // switches it off for one of them.
        for (const char* uid : {"7", "8", "9"}) {
            const auto player = std::make_shared<Player>();
            player->setSocialUserInfo(
                std::make_shared<UserInfo>(UserInfo{.uid = uid, .firstName = "Friend", .lastName = uid}));
            player->inGame = true;
            player->level = 3;
            player->can_ask = true;
            player->setCanSendGift(true);
            PlayerList::getInstance().addPlayer(player);
        }
    }

    // Looks the friend up in the shared list, so a change made through the result is what the
    // windows read too.
    static PlayerPtr Friend(std::string_view uid) { return PlayerList::getInstance().getPlayerById(uid); }
    // A message about a gift from the given friend. The last braces are the bonus, empty here and
    // filled in for the wake and invite messages further down.
    static NotificationVO Gift(std::string uid) {
        return {"gift", std::move(uid), kStartTime, "item_planks", {}};
    }

    // Finds the window afresh on each call, so it can be used again after the window was closed
    // and reopened.
    NotificationsWindow& Notifications() { return ui.SingleWindow<NotificationsWindow>(); }
    // The uids in row order. A friend with two messages would appear twice, so the tests see both
    // which rows are left and how many.
    std::vector<std::string> NotifiedFriends() {
        std::vector<std::string> uids;
        for (const NotificationsWindowItem* row : Notifications().Rows()) {
            uids.push_back(row->Notification().userId);
        }
        return uids;
    }

    // Not owned: it points into the network that SocialManager holds, and lets a test decide
    // whether gifts are delivered.
    FakeSocialNetwork* network = nullptr;
};

TEST_F(FriendsWindowsTest, ASendBackThatIsCalledOffForgetsItsRowSoThatAnotherGiftLeavesIt) {
    ui.ShowNotificationsWindow({Gift("7"), Gift("8")});
    Settle();
    // The front row is friend 7's, so the send-back now pending belongs to that row.
    Tap(*Notifications().Rows().front()->node().FindByName("SendButton"));
    Settle();
    ASSERT_TRUE(TopWindow<SendGiftsWindow>());
    // Closing without choosing a gift calls the send-back off. If the row were still remembered,
    // the next gift sent from anywhere would remove it.
    Tap(*Top().FindByName("CloseButton"));
    Settle();
    // A free gift to another friend, from the friends window.
    game().sendGiftFree(Friend("8"), Item("item_planks"));
    // Friend 7's row is no longer pending, and friend 8's row stays although a gift just went to
    // friend 8: only a send-back begun on a row removes it.
    EXPECT_THAT(NotifiedFriends(), ElementsAre("7", "8"));

    // Sent back, the row goes; a gift to its friend from elsewhere takes no other row.
    Tap(*Notifications().Rows().front()->node().FindByName("SendButton"));
    Settle();
    // The gift's node is named after its item, and the button is searched for inside it because
    // other gifts have a button of the same name.
    Tap(*Top().FindByName("item_planks")->FindByName("SendButton"));
    Settle();
    EXPECT_THAT(NotifiedFriends(), ElementsAre("8"));
    game().sendGiftFree(Friend("7"), Item("item_planks"));
    EXPECT_THAT(NotifiedFriends(), ElementsAre("8"));
    // Three packets for three gifts, in the order sent; the send-back that was called off sent
    // none.
    EXPECT_THAT(Sent(), ElementsAre("send_gift otype=item_planks optime friend=8",
                                    "send_gift otype=item_planks optime friend=7",
                                    "send_gift otype=item_planks optime friend=7"));
}

// The first showing is closed with both its rows unanswered. If they were kept, the second would
// list 7, 8 and 9 instead of 9 alone.
TEST_F(FriendsWindowsTest, EachShowingOfTheNotificationsHoldsOnlyItsOwnRows) {
    ui.ShowNotificationsWindow({Gift("7"), Gift("8")});
    Settle();
    windows.CloseAllWindows();
    ui.ShowNotificationsWindow({Gift("9")});
    Settle();
    EXPECT_THAT(NotifiedFriends(), ElementsAre("9"));
    Tap(*Notifications().Rows().front()->node().FindByName("DismissButton"));
    Settle();
    // Dismissing the last row closes the window, so nobody is left with an empty list.
    EXPECT_FALSE(TopWindow<NotificationsWindow>());
}

TEST_F(FriendsWindowsTest, TheButtonsOfEveryMessageLineUpWhetherOrNotACountdownStandsBeside) {
    // Friend 9 had today's free gift: the row counts down to the next one.
    Friend("9")->setCanSendGift(false);
    ui.ShowNotificationsWindow({Gift("7"), Gift("9")});
    Settle();
    std::vector<float> widths;
    for (const NotificationsWindowItem* row : Notifications().Rows()) {
        widths.push_back(engine::Widget::Of(*row->node().FindByName("SendButton")).ScreenRect().width());
    }
    // Stops the test here if a row is missing, since front() and back() below need a filled
    // vector.
    ASSERT_EQ(widths.size(), 2u);
    // Proves that the countdown really shows on friend 9's row; without it the equal widths would
    // say nothing about the case.
    EXPECT_TRUE(Notifications().Rows().back()->node().FindByName("TimerBlock")->activeSelf());
    EXPECT_FLOAT_EQ(widths.front(), widths.back());
}

TEST_F(FriendsWindowsTest, AWakeButtonPressedForOneFriendIsReadyForTheNextOnTheSameRow) {
    Friend("7")->sleeping = true;
    ui.ShowFriendsWindow();
    Settle();
    // Gives the button of the first sleeping friend, or an empty handle when no row has one.
    const auto wakeButton = [&] {
        for (FriendsWindowItem* row : ui.GetFriendsWindow().Rows()) {
            if (row->Player()->sleeping) {
                return engine::Handle(row->WakeButton().Get<ButtonWithText>());
            }
        }
        return engine::Handle<ButtonWithText>();
    };
    // Kept in a handle because the search goes by who is asleep, and the test must look at the
    // very button it pressed even if the tap changes that.
    engine::Handle<ButtonWithText> pressed = wakeButton();
    Tap(pressed->node());
    EXPECT_FALSE(pressed->Interactable());
    EXPECT_THAT(Sent(), ElementsAre("wake_friend friend=7 optime"));
    windows.CloseAllWindows();
    Settle();

    // The sleepers change places: 7 is awake while 8 and 9 sleep, so a row whose button was used
    // up can now hold a friend who needs it.
    Friend("7")->sleeping = false;
    for (const char* uid : {"8", "9"}) {
        Friend(uid)->sleeping = true;
    }
    ui.ShowFriendsWindow();
    Settle();
    for (FriendsWindowItem* row : ui.GetFriendsWindow().Rows()) {
        const auto& button = *row->WakeButton().Get<ButtonWithText>();
        // Checked on every row, the player's own included: the button shows exactly when that
        // player sleeps, and it is ready for use even where it is hidden.
        EXPECT_EQ(row->WakeButton().activeSelf(), row->Player()->sleeping) << row->Player()->userId();
        EXPECT_TRUE(button.Interactable()) << row->Player()->userId();
    }
}

TEST_F(FriendsWindowsTest, ThePlayersOwnRowStandsByTheLevelReachedSinceTheListWasSorted) {
    const PlayerPtr self = PlayerList::getInstance().playerSelf();
    ASSERT_TRUE(self);
    // Sorted while the old level still counts. The level is then raised without another sort, so
    // the order in the list is out of date when the window opens.
    PlayerList::getInstance().sortPlayers();
    self->level = 10;
    ui.ShowFriendsWindow();
    Settle();
    ASSERT_FALSE(ui.GetFriendsWindow().Rows().empty());
    // Level 10 beats the friends' level 3, which puts the player's own row first.
    EXPECT_EQ(ui.GetFriendsWindow().Rows().front()->Player(), self);
}

// Both calls return true, so the result does not tell whether the gift arrived; the stock and the
// packets do. The refused try costs nothing later either: after the delivered one the money is
// down by 4, not by 8.
TEST_F(FriendsWindowsTest, APaidGiftIsChargedOnlyWhenTheNetworkDeliversIt) {
    const int money = Held("item_money");
    network->delivers = false;
    EXPECT_TRUE(game().sendGiftPaid(Friend("7"), Item("item_oil_barrel")));
    EXPECT_EQ(Held("item_money"), money);
    EXPECT_THAT(Sent(), ElementsAre());
    network->delivers = true;
    EXPECT_TRUE(game().sendGiftPaid(Friend("7"), Item("item_oil_barrel")));
    EXPECT_EQ(Held("item_money"), money - 4);
    EXPECT_THAT(Sent(), ElementsAre("send_gift_paid otype=item_oil_barrel optime friend=7"));
}

TEST_F(FriendsWindowsTest, AFriendWhoHadTodaysFreeGiftCanOnlyBeSentAPaidOne) {
    Friend("9")->setCanSendGift(false);
    ui.ShowSendGiftsWindow(Friend("9"), false);
    Settle();
    // Searches for the tab on each call, so it reports the choice as it stands at that moment.
    const auto selected = [&](const char* tab) {
        return Top().FindByName(tab)->Get<WindowTab>()->Selected();
    };
    // With no free gift to give, the window opens on the paid tab. The free tab can still be
    // chosen, but only to show its warning.
    EXPECT_TRUE(selected("PaidTab"));
    Tap(*Top().FindByName("FreeTab"));
    Settle();
    ASSERT_TRUE(selected("FreeTab"));
    // The warning stands over the free gifts: none of their buttons can be pressed.
    for (SendGiftsWindowItem* gift : Top().FindByName("FreeGifts")->GetAllBelow<SendGiftsWindowItem>()) {
        Tap(*gift->node().FindByName("SendButton"));
        Settle();
    }
    EXPECT_THAT(Sent(), ElementsAre());
    ASSERT_TRUE(TopWindow<SendGiftsWindow>());
    // The warning's own button leads back to the paid gifts.
    Tap(*Top().FindByName("PaidGiftsButton"));
    EXPECT_TRUE(selected("PaidTab"));
}

TEST_F(FriendsWindowsTest, TheLogSaysWhichGiftWentButNotToWhom) {
    std::vector<std::string> lines;
    // Declared after lines, which it fills by reference, so it is destroyed first and cannot write
    // to a vector that is gone.
    const engine::LogListener listener(
        [&](engine::LogLevel, std::string_view message) { lines.emplace_back(message); });
    // Fetched under the old uid and then held, as the next statement gives this player a new one.
    // The long number is unlikely to turn up in a message by chance, unlike a plain 9.
    const PlayerPtr secret = Friend("9");
    secret->setSocialUserInfo(std::make_shared<UserInfo>(UserInfo{.uid = "4242424242"}));
    game().sendGiftFree(secret, Item("item_planks"));
    game().sendGiftPaid(secret, Item("item_oil_barrel"));
    // Also shows that something was logged at all; the check below would pass on an empty list.
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("item_planks")));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::HasSubstr("4242424242"))));
}

TEST_F(FriendsWindowsTest, TheSelectorAsksThePickedFriendsUpToItsLimit) {
    // Through a network that carries no requests, nobody is asked.
    game().AskForItem("item_oil_canister");
    Settle();
    EXPECT_FALSE(TopWindow<FriendSelectorWindow>());
    // The second network can carry requests, and signing in to it makes the same call open the
    // selector.
    SocialManager::instance().AddSupportedNetwork(std::make_unique<FakeAskingNetwork>());
    SocialManager::instance().SignIn("fb", {});
    game().AskForItem("item_oil_canister");
    Settle();
    auto* selector = TopWindow<FriendSelectorWindow>();
    ASSERT_TRUE(selector);
    ASSERT_EQ(selector->friendItems().size(), 3);
    // Bound to the selector's own list and used again after the window is closed and reopened, so
    // it relies on the same window object being shown both times.
    const auto& rows = selector->friendItems();
    // The window is made for five picks; with a limit of two the third row fades.
    windows.CloseAllWindows();
    ui.ShowAskForItemFriendsWindow(Item("item_oil_canister"), 2, {});
    Settle();
    // Two picks reach the limit of two, so the tap on rows[1] is refused and that row stays
    // inactive. Unpicking rows[2] makes room again, and rows[1] can then be picked.
    Tap(rows[0]->node());
    Tap(rows[2]->node());
    Tap(rows[1]->node());
    EXPECT_FALSE(rows[1]->isSelected());
    EXPECT_FALSE(rows[1]->isActive());
    Tap(rows[2]->node());
    EXPECT_TRUE(rows[1]->isActive());
    Tap(rows[1]->node());
    Tap(*Top().FindByName("OkButton"));
    Settle();
    EXPECT_THAT(Sent(), ElementsAre("ask_for_item otype=item_oil_canister optime friend=7",
                                    "ask_for_item otype=item_oil_canister optime friend=8"));
    // Being asked uses up a friend's can_ask. Friend 9, picked and then unpicked, keeps it.
    EXPECT_FALSE(Friend("7")->can_ask);
    EXPECT_TRUE(Friend("9")->can_ask);
}

TEST_F(FriendsWindowsTest, AnInvitationsBonusBobsForFifteenStepsAndEndsWhereItBegan) {
    const auto sprite = std::make_shared<FSprite>();
    sprite->setY(40);
    const double start = sprite->y();
    int completed = 0;
    // The test steps the action by hand, without the action manager, so it can count the steps.
    const auto bob = std::make_shared<ActionInviteFriendsBonusAnimation>(
        sprite, [&](ActionInviteFriendsBonusAnimation&) { ++completed; });
    bob->startAction();
    int steps = 0;
    double farthest = 0;
    while (bob->isStarted()) {
        bob->updateAction();
        // The distance is taken without its sign, so the bob may go up or down first.
        farthest = std::max(farthest, std::abs(sprite->y() - start));
        ++steps;
    }
    EXPECT_EQ(steps, 15);
    // The tolerance of 1 allows for a peak that falls between two steps, while the end position
    // below must match exactly.
    EXPECT_NEAR(farthest, ActionInviteFriendsBonusAnimation::Y_OFFSET, 1);
    EXPECT_EQ(sprite->y(), start);
    EXPECT_EQ(completed, 1);
}

/// A guest, who may sign in through a network that knows friends.
class FriendsWindowGuestTest : public WithWindows<GameTest> {
protected:
    // The network is registered but nobody signs in, which is what makes this player a guest. Its
    // code has to be set before the move gives it away.
    FriendsWindowGuestTest() {
        windows.CloseAllWindows();
        auto network = std::make_unique<FakeSocialNetwork>();
        network->code = "fb";
        SocialManager::instance().AddSupportedNetwork(std::move(network));
    }
};

TEST_F(FriendsWindowGuestTest, TheHelpArrowPointsAtTheSignInWithoutCoveringItsWords) {
    ui.ShowFriendsWindow();
    Settle();
    auto* window = TopWindow<FriendsWindow>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(Top().FindByName("FacebookRow")->activeInHierarchy());
    // With no friend to give to, the help points at the way to friends: the sign-in row's button.
    window->ShowHelpArrowOnFriendWhichCanGift(nullptr);
    Settle();
    ASSERT_TRUE(ui.GetTutorialArrow().Visible());
    ExpectArrowCoversNothing(Top(), "friends_guest");
}

class FriendsWindowsLookTest : public testing::WithParamInterface<const char*>, public FriendsWindowsTest {
protected:
    // Passes the language and a network that can invite to the base fixture, so the windows are
    // built in that language.
    FriendsWindowsLookTest() : FriendsWindowsTest(GetParam(), std::make_unique<FakeInvitingNetwork>()) {}

    // Adds the language to the name, as in friends_de, to keep the results of the runs apart.
    void ExpectTidyAtAnySize(const std::string& name, const std::function<void()>& open) {
        ExpectTidyOnBothScreens(fmt::format("{}_{}", name, GetParam()), open);
    }
};

TEST_P(FriendsWindowsLookTest, EveryFriendsWindowIsTidy) {
    // Spreads the states over the friends so that one window shows many at once: 8 sleeps and has
    // had two actions today, 9 can get neither a free gift nor an answer to a request.
    Friend("8")->sleeping = true;
    Friend("8")->numOfFriendActionsToday = 2;
    Friend("9")->setCanSendGift(false);
    Friend("9")->setCanSendResponseForRequest(false);
    // A friend who does not play yet shows the invitation on their row.
    const auto invited = std::make_shared<Player>();
    invited->setSocialUserInfo(
        std::make_shared<UserInfo>(UserInfo{.uid = "6", .firstName = "Friend", .lastName = "6"}));
    PlayerList::getInstance().addPlayer(invited);
    ExpectTidyAtAnySize("friends", [&] { ui.ShowFriendsWindow(); });
    // Friend 7 can have a free gift and friend 9 cannot, so the same window is checked on its free
    // tab and on its paid tab.
    for (const auto& [name, friendId] : {std::pair("send_gifts", "7"), std::pair("send_gifts_paid", "9")}) {
        const auto open = [&, friendId] { ui.ShowSendGiftsWindow(Friend(friendId), false); };
        ExpectTidyAtAnySize(name, open);
        ExpectTitlesAtAboutTheirSizeOnBothScreens(fmt::format("{}_{}", name, GetParam()), open);
    }
    ExpectTidyAtAnySize("send_gifts_warning", [&] {
        ui.ShowSendGiftsWindow(Friend("9"), false);
        // The window has to settle before the tap, because it opens on the paid tab for friend 9.
        Settle();
        Tap(*Top().FindByName("FreeTab"));
    });
    ExpectTidyAtAnySize("ask_friends",
                        [&] { ui.ShowAskForItemFriendsWindow(Item("item_oil_canister"), 2, {}); });
    ExpectTidyAtAnySize("notifications", [&] {
        // Five kinds of message in six rows. The two gifts differ in that friend 7 can be sent one
        // back and friend 9 cannot yet.
        ui.ShowNotificationsWindow(
            {Gift("7"),
             Gift("9"),
             {"request", "9", kStartTime, "item_planks", {}},
             {"wake_bonus", "8", kStartTime, "item_coin", {{"item_coin", 50}}},
             {"invite_bonus", "7", kStartTime, "item_coin", {{"item_coin", 100}, {"item_money", 2}}},
             {"request_error", "7", kStartTime, "", {}}});
    });
}

// The language becomes the suffix of the test's name, so a failure shows at once which translation
// broke the layout.
INSTANTIATE_TEST_SUITE_P(Languages, FriendsWindowsLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
