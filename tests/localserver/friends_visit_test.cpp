#include "localserver/server_test.h"

#include <fmt/format.h>

namespace brumvale::localserver {
namespace {

Json Error(const std::string& error) {
    return {{"error", error}};
}

class FriendVisitTest : public ServerTest {
protected:
    FriendVisitTest() {
        visitor = Guest("visitor");
        owner = Guest("owner");
    }

    Session visitor;
    Session owner;

    std::string Action(std::string_view oid, std::string_view action) const {
        return fmt::format("friend_action friend={} oid={} params={}", owner.uid, oid, action);
    }
};

TEST_F(FriendVisitTest, AVisitorIsShownTheFriendsObjectsAndGoodsAndChangesNothingByLooking) {
    const Json before = Load(owner);
    const Json shown = Send(visitor, {"load_friend_profile friend=" + owner.uid}).at(0);
    EXPECT_EQ(shown.at("objects"), before.at("objects"));
    EXPECT_EQ(shown.at("inventory"), before.at("inventory"));
    EXPECT_EQ(Load(owner), before);
}

TEST_F(FriendVisitTest, FiveActionsADayPayTheVisitorNowAndLeaveTheOwnerABonusOnEachBuilding) {
    const Json start = Load(visitor);
    const Json answers =
        Send(visitor, {Action("3", "take_coins"), Action("4", "take_coins"), Action("5", "take_coins"),
                       Action("3", "take_coins"), Action("4", "take_coins"), Action("5", "take_coins")});
    EXPECT_EQ(answers, Json::array({Json::object(), Json::object(), Json::object(), Json::object(),
                                    Json::object(), Error("no_friend_actions_left")}));

    const Changes changes = Difference(start, Load(visitor));
    EXPECT_EQ(changes.at("inventory/item_coin"), std::to_string(1000 + 5 * 15));
    // The fifth action of the day on one friend earns a reputation point.
    EXPECT_EQ(changes.at("inventory/item_reputation_points"), "5");
    EXPECT_EQ(changes.at("profile/friends_visited_today"), "1");

    const Json friends = Load(owner).at("friendsactions");
    const std::string mark = fmt::format("{},{}", visitor.uid, kNow);
    EXPECT_EQ(friends, Json({{"3", mark}, {"4", mark}, {"5", mark}}));
}

TEST_F(FriendVisitTest, TheOwnerCollectsEachBonusOnceAndAsTheOwnersRuleSays) {
    Send(visitor, {Action("3", "take_coins")});
    const Json start = Load(owner);
    EXPECT_EQ(Send(owner, {"friend_action_receive oid=3 params=take_coins"}),
              Json::array({Error("wrong_friend_action")}));
    EXPECT_EQ(Send(owner, {"friend_action_receive oid=4 params=take_experience"}),
              Json::array({Error("no_friend_bonus")}));
    EXPECT_EQ(Send(owner, {"friend_action_receive oid=3 params=take_experience",
                           "friend_action_receive oid=3 params=take_experience"}),
              Json::array({Json::object(), Error("no_friend_bonus")}));
    const Changes changes = Difference(start, Load(owner));
    EXPECT_EQ(changes, Changes({{"friendsactions/3", ""}, {"inventory/item_experience", "1"}}));
}

TEST_F(FriendVisitTest, AnActionThatTheFriendsFarmDoesNotOfferIsRefusedWhole) {
    const Json start = Load(visitor);
    for (const std::string& packet : std::vector<std::string>{
             Action("3", "take_oil"), Action("1", "take_coins"), Action("99", "take_coins"),
             "friend_action friend=nobody oid=3 params=take_coins",
             fmt::format("friend_action friend={} oid=3 params=take_coins", visitor.uid),
             fmt::format("load_friend_profile friend={}", visitor.uid)}) {
        const Json answers = Send(visitor, {packet, "load"});
        EXPECT_TRUE(answers.at(0).contains("error")) << packet;
        EXPECT_EQ(answers.at(1), start) << packet;
    }
}

TEST_F(FriendVisitTest, TheReputationLevelBoundsTheNewFriendsHelpedInADay) {
    // Level 1 lets the player help three friends a day; one already helped may still be helped.
    std::vector<Session> friends{owner, Guest("second"), Guest("third"), Guest("fourth")};
    for (Session& other : friends) {
        const Json answer =
            Send(visitor, {fmt::format("friend_action friend={} oid=3 params=take_coins", other.uid)});
        EXPECT_EQ(answer.at(0), &other == &friends.back() ? Error("no_friend_actions_left") : Json::object());
    }
    EXPECT_EQ(Send(visitor, {Action("4", "take_coins")}).at(0), Json::object());
}

TEST_F(FriendVisitTest, TheNeighboursFarmIsTheServersOwnAndNoSignInReachesIt) {
    const Json shown = Send(visitor, {"load_friend_profile friend=npc001"}).at(0);
    EXPECT_TRUE(shown.at("objects").contains("3"));
    EXPECT_EQ(Send(visitor, {"friend_action friend=npc001 oid=3 params=take_coins"}).at(0), Json::object());
    Session claimant{.uid = "npc001", .token = "guessed"};
    EXPECT_EQ(Init(claimant, "fb_token"), Error("bad_token"));
}

TEST_F(FriendVisitTest, TheFriendsListReportsTheSameCountOfTodaysHelpThatTheAllowanceIsCountedIn) {
    const auto reported = [this] {
        const Json answer = Send(visitor, {"load_friends_data params=" + owner.uid}).at(0);
        return answer.at("data").at(0).at("actions").get<int>();
    };
    EXPECT_EQ(reported(), 0);
    Send(visitor, {Action("3", "take_coins"), Action("4", "take_coins")});
    EXPECT_EQ(reported(), 2);
    // What a relaunched client offers, 5 less the reported actions, is exactly what the server still takes.
    std::vector<std::string> rest(5 - reported(), Action("5", "take_coins"));
    rest.push_back(Action("5", "take_coins"));
    const Json answers = Send(visitor, rest);
    EXPECT_EQ(answers,
              Json::array({Json::object(), Json::object(), Json::object(), Error("no_friend_actions_left")}));
    EXPECT_EQ(reported(), 5);

    SetTime(kNow + kDay);
    Init(visitor);
    EXPECT_EQ(reported(), 0);
    EXPECT_EQ(Send(visitor, {Action("3", "take_coins")}).at(0), Json::object());
    EXPECT_EQ(reported(), 1);
}

TEST_F(FriendVisitTest,
       ADemonstrationPersonsGrownFarmCanBeVisitedBeforeThePersonPlaysAndIsTheirsAtFirstSignIn) {
    for (const std::string group : {"fb", "ok"}) {
        Session visitor{.uid = "100000000000001", .token = "first", .group = group};
        EXPECT_TRUE(Init(visitor, group == "fb" ? "fb_token" : "token").contains("session")) << group;
        const std::string helped = "100000000000002";
        const Json shown = Send(visitor, {"load_friend_profile friend=" + helped}).at(0);
        EXPECT_TRUE(shown.at("objects").contains("3")) << group;
        EXPECT_EQ(Send(visitor, {fmt::format("friend_action friend={} oid=3 params=take_coins", helped)}),
                  Json::array({Json::object()}))
            << group;

        Session person{.uid = helped, .token = "theirs", .group = group};
        const char* tokenKey = group == "fb" ? "fb_token" : "token";
        EXPECT_TRUE(Init(person, tokenKey).contains("session")) << group;
        const Json farm = Load(person);
        // Grown beyond a new farm's start.
        EXPECT_NE(farm.at("inventory").at("item_coin"), Load(owner).at("inventory").at("item_coin")) << group;
        EXPECT_EQ(farm.at("friendsactions").size(), 1U) << group;
        Session stranger{.uid = helped, .token = "another", .group = group};
        EXPECT_EQ(Init(stranger, tokenKey), Error("bad_token")) << group;
        EXPECT_TRUE(Init(person, tokenKey).contains("session")) << group;
    }
}

TEST_F(FriendVisitTest, ADemonstrationPersonsGrownFarmHasBeenThroughTheStoryOfTheLevelsBelowIt) {
    Session person{.uid = "100000000000002", .token = "theirs"};
    ASSERT_TRUE(Init(person, "fb_token").contains("session"));
    const Json farm = Load(person);
    // On this short experience table it is grown to level 1: the lesson below every level is done, and the
    // missions of its own level, the random order and the event are left to the game.
    ASSERT_EQ(farm.at("profile").at("level"), "1");
    const Json& missions = farm.at("missions");
    EXPECT_EQ(missions.value("t1", ""), "complete|0|0");
    for (const char* untouched : {"m1", "m2", "e1"}) {
        EXPECT_FALSE(missions.contains(untouched)) << untouched;
    }
    // A farm that starts from nothing has been through nothing.
    EXPECT_FALSE(Load(owner).at("missions").contains("t1"));
}

TEST_F(FriendVisitTest, AGuestWhoBecomesADemonstrationPersonTakesTheGuestsFarmInPlaceOfTheWaitingOne) {
    const std::string person = "100000000000003";
    const Json played = Load(visitor);
    EXPECT_EQ(Send(visitor, {"have_fb_profile fb_uid=" + person + " fb_token=chosen"}).at(0).at("data"),
              nullptr);
    EXPECT_EQ(
        Send(visitor, {fmt::format("copy_to_fb token={} fb_uid={} fb_token=chosen", visitor.token, person)})
            .at(0),
        Json::object());
    Session moved{.uid = person, .token = "chosen"};
    EXPECT_TRUE(Init(moved, "fb_token").contains("session"));
    EXPECT_EQ(Load(moved).at("inventory"), played.at("inventory"));
    Session stranger{.uid = person, .token = "another"};
    EXPECT_EQ(Init(stranger, "fb_token"), Error("bad_token"));
}

} // namespace
} // namespace brumvale::localserver
