/*
 * Plays visits between farms against a running test server: a visitor looks at a friend's farm,
 * helps at its buildings and is paid at once, and the owner later collects a bonus from each
 * building helped. The tests compare whole farms before and after, so that a refusal or a mere
 * look is seen to change nothing. Later ones cover the daily limits, who counts as a friend, and
 * the grown farms that wait for demonstration people until they first sign in. Tests that need
 * another starting farm or another day restart the server or set its clock.
 */
#include "localserver/server_test.h"

#include <fmt/format.h>

namespace brumvale::localserver {
namespace {

// The reply to a single refused packet, for comparison as a whole.
Json Error(const std::string& error) {
    return {{"error", error}};
}

/// Two of the demonstration people, friends in their network, with new farms.
class FriendVisitTest : public ServerTest {
protected:
    FriendVisitTest() {
        visitor = DemoPerson(1, "visitor");
        owner = DemoPerson(2, "owner");
    }

    Session visitor;
    Session owner;

    // The packet always names the owner's farm, so it suits any session that helps there, not just
    // the visitor's.
    std::string Action(std::string_view oid, std::string_view action) const {
        return fmt::format("friend_action friend={} oid={} params={}", owner.uid, oid, action);
    }
};

TEST_F(FriendVisitTest, AVisitorIsShownTheFriendsObjectsAndGoodsAndChangesNothingByLooking) {
    const Json before = Load(owner);
    const Json shown = Send(visitor, {"load_friend_profile friend=" + owner.uid}).at(0);
    EXPECT_EQ(shown.at("objects"), before.at("objects"));
    EXPECT_EQ(shown.at("inventory"), before.at("inventory"));
    // Looking must not touch the farm that is looked at.
    EXPECT_EQ(Load(owner), before);
}

TEST_F(FriendVisitTest, FiveActionsADayPayTheVisitorNowAndLeaveTheOwnerABonusOnEachBuilding) {
    const Json start = Load(visitor);
    // Six actions over three buildings: the same building may be helped again, and only the sixth,
    // beyond the day's five, is refused.
    const Json answers =
        Send(visitor, {Action("3", "take_coins"), Action("4", "take_coins"), Action("5", "take_coins"),
                       Action("3", "take_coins"), Action("4", "take_coins"), Action("5", "take_coins")});
    EXPECT_EQ(answers, Json::array({Json::object(), Json::object(), Json::object(), Json::object(),
                                    Json::object(), Error("no_friend_actions_left")}));

    const Changes changes = Difference(start, Load(visitor));
    // Difference gives the new value and not the increase: 1000 at the start and five payments of
    // 15 make 1075.
    EXPECT_EQ(changes.at("inventory/item_coin"), std::to_string(1000 + 5 * 15));
    // The fifth action of the day on one friend earns a reputation point.
    EXPECT_EQ(changes.at("inventory/item_reputation_points"), "5");
    // Five actions on one farm count as one friend visited.
    EXPECT_EQ(changes.at("profile/friends_visited_today"), "1");

    // A second action on a building leaves no second mark, so buildings 3 and 4, helped twice,
    // look the same as 5.
    const Json friends = Load(owner).at("friendsactions");
    const std::string mark = fmt::format("{},{}", visitor.uid, kNow);
    EXPECT_EQ(friends, Json({{"3", mark}, {"4", mark}, {"5", mark}}));
}

// The visitor acts with take_coins, but the owner must collect with take_experience. The first,
// wrong attempt does not use up the bonus, since the right one still succeeds afterwards; only its
// repetition finds nothing.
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
        // The load travels in the same batch, after the refused packet, and so shows the visitor's
        // farm right after the refusal.
        const Json answers = Send(visitor, {packet, "load"});
        EXPECT_TRUE(answers.at(0).contains("error")) << packet;
        EXPECT_EQ(answers.at(1), start) << packet;
    }
}

TEST_F(FriendVisitTest, TheReputationLevelBoundsTheNewFriendsHelpedInADay) {
    // Level 1 lets the player help three friends a day, of whom this player helped one on an earlier launch;
    // one already helped may still be helped.
    server->Stop();
    Json farm = Json::parse(engine::ReadFile(folder.path() / "content/starting_farm.json").value());
    // The count is written into the farm that new players start from, so it must be in place
    // before the helper first signs in. The server is stopped for the change and started again
    // after it.
    farm["profile"]["friends_visited_today"] = "1";
    ASSERT_TRUE(engine::WritePrivateFile(folder.path() / "content/starting_farm.json", farm.dump()));
    Start();
    Session helper = DemoPerson(3, "helper");
    // The order matters. With the one already counted, visitor and owner make three, and npc001
    // would be the fourth.
    const std::vector<std::string> friends{visitor.uid, owner.uid, "npc001"};
    for (const std::string& uid : friends) {
        const Json answer =
            Send(helper, {fmt::format("friend_action friend={} oid=3 params=take_coins", uid)});
        EXPECT_EQ(answer.at(0), uid == friends.back() ? Error("no_friend_actions_left") : Json::object());
    }
    // Another building of a friend already helped today does not count as a new friend, so the
    // full allowance does not stand in the way.
    EXPECT_EQ(Send(helper, {fmt::format("friend_action friend={} oid=4 params=take_coins", owner.uid)}).at(0),
              Json::object());
}

TEST_F(FriendVisitTest, OnlyThoseWhomTheNetworkListsAreSeenOrHelped) {
    // Fresh guests help no stranger, nor see their farms.
    std::vector<Session> strangers;
    for (int i = 0; i < 10; ++i) {
        strangers.push_back(Guest(fmt::format("guest-{}", i)));
    }
    const Json start = Load(owner);
    for (Session& stranger : strangers) {
        // Both helping and looking are refused, and the owner is refused the guest's farm in turn.
        EXPECT_EQ(Send(stranger, {Action("3", "take_coins"), "load_friend_profile friend=" + owner.uid}),
                  Json::array({Error("not_a_friend"), Error("not_a_friend")}));
        EXPECT_EQ(Send(owner, {"load_friend_profile friend=" + stranger.uid}).at(0), Error("not_a_friend"));
    }
    EXPECT_EQ(Load(owner), start);
    // Nor does the network list to the owner a player who is not one of the demonstration people.
    const Session player = Member("555");
    EXPECT_EQ(Send(owner, {"load_friend_profile friend=" + player.uid}).at(0), Error("not_a_friend"));
    // Everyone has the neighbour.
    EXPECT_EQ(Send(strangers.back(), {"friend_action friend=npc001 oid=3 params=take_coins"}).at(0),
              Json::object());
}

TEST_F(FriendVisitTest, TheFriendsListReportsTheSameCountOfTodaysHelpThatTheAllowanceIsCountedIn) {
    // Reads the count afresh from the server at each call, as a client would after a relaunch.
    const auto reported = [this] {
        const Json answer = Send(visitor, {"load_friends_data params=" + owner.uid}).at(0);
        return answer.at("data").at(0).at("actions").get<int>();
    };
    EXPECT_EQ(reported(), 0);
    Send(visitor, {Action("3", "take_coins"), Action("4", "take_coins")});
    EXPECT_EQ(reported(), 2);
    // What a relaunched client offers, 5 less the reported actions, is exactly what the server still takes.
    std::vector<std::string> rest(5 - reported(), Action("5", "take_coins"));
    // With 2 actions reported, the list holds 5 - 2 = 3 that must be accepted; this one more must
    // be refused.
    rest.push_back(Action("5", "take_coins"));
    const Json answers = Send(visitor, rest);
    EXPECT_EQ(answers,
              Json::array({Json::object(), Json::object(), Json::object(), Error("no_friend_actions_left")}));
    // The refused action is not counted.
    EXPECT_EQ(reported(), 5);

    // The visitor signs in again on the next day, after which the count starts from 0 and help is
    // accepted again.
    SetTime(kNow + kDay);
    InitMember(visitor);
    EXPECT_EQ(reported(), 0);
    EXPECT_EQ(Send(visitor, {Action("3", "take_coins")}).at(0), Json::object());
    EXPECT_EQ(reported(), 1);
}

TEST_F(FriendVisitTest,
       ADemonstrationPersonsGrownFarmCanBeVisitedBeforeThePersonPlaysAndIsTheirsAtFirstSignIn) {
    const std::string helped = "100000000000003";
    for (const std::string group : {"fb", "ok"}) {
        // In the second round the helper has the same uid but belongs to the other group, as does
        // the person helped.
        Session helper = group == "fb" ? visitor : Member(visitor.uid, group);
        const Json shown = Send(helper, {"load_friend_profile friend=" + helped}).at(0);
        EXPECT_TRUE(shown.at("objects").contains("3")) << group;
        EXPECT_EQ(Send(helper, {fmt::format("friend_action friend={} oid=3 params=take_coins", helped)}),
                  Json::array({Json::object()}))
            << group;

        // The first sign-in comes after the visit, so the person takes over a farm that others
        // have already seen and helped.
        Session person = Member(helped, group);
        ASSERT_FALSE(person.sid.empty()) << group;
        const Json farm = Load(person);
        // Grown beyond a new farm's start.
        EXPECT_NE(farm.at("inventory").at("item_coin"), Load(owner).at("inventory").at("item_coin")) << group;
        // The mark that the helper left before the person ever signed in.
        EXPECT_EQ(farm.at("friendsactions").size(), 1U) << group;
        // The token is one the network vouches for, but for another uid, so it does not open this
        // person's farm.
        Session stranger{.uid = helped, .token = VouchedToken(group, "someone-else"), .group = group};
        EXPECT_EQ(InitMember(stranger), Error("bad_token")) << group;
        // The failed attempt does not shut out the person, who can still sign in.
        EXPECT_TRUE(InitMember(person).contains("session")) << group;
    }
}

// Pins down where the story of a grown farm stops: missions below its level are complete, those of
// its own level have no entry at all.
TEST_F(FriendVisitTest, ADemonstrationPersonsGrownFarmHasBeenThroughTheStoryOfTheLevelsBelowIt) {
    Session person = Member("100000000000003");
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
    const std::string token = VouchedToken("fb", person);
    Session guest = Guest("mover");
    // Harvesting makes the guest's farm differ from a new one, so that the comparison after the
    // move can tell which farm was kept.
    Send(guest, {"harvest_field oid=1"});
    const Json played = Load(guest);
    const std::string identity = fmt::format(" fb_uid={} fb_token={}", person, token);
    // The waiting farm is not reported as a profile, because the person has not played yet; the
    // guest's farm may therefore take its place.
    EXPECT_EQ(Send(guest, {"have_fb_profile" + identity}).at(0).at("data"), nullptr);
    // Only with the network's word for the person.
    EXPECT_EQ(
        Send(guest, {fmt::format("copy_to_fb token={} fb_uid={} fb_token=made", guest.token, person)}).at(0),
        Error("bad_token"));
    EXPECT_EQ(Send(guest, {fmt::format("copy_to_fb token={}{}", guest.token, identity)}).at(0),
              Json::object());
    Session moved = Member(person);
    // The person now signs in to the objects that the guest had, and not to those of the grown
    // farm.
    EXPECT_EQ(Load(moved).at("objects"), played.at("objects"));
    Session stranger{.uid = person, .token = "another"};
    EXPECT_EQ(Init(stranger, "fb_token"), Error("bad_token"));
}

} // namespace
} // namespace brumvale::localserver
