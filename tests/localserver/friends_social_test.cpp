/*
 * Sends the packets of gifts, requests, wake-ups and invitations to a running test server, and
 * checks the replies, the farms and the notifications of both sides. One player acts, and the
 * effect is read through the other's session, so most tests go back and forth between robin and
 * sam. Reading notifications is itself a step: it hands over gifts and bonuses once, while a
 * request stays listed until it is answered. Several packets in one Send are answered in order,
 * one reply each.
 */
#include "localserver/server_test.h"

#include "foundation/util/string_utils.h"

#include <fmt/format.h>

namespace brumvale::localserver {
namespace {

/// Two players of one server who know each other through Facebook, where they are two of the demonstration
/// people, with new farms.
class FriendsTest : public ServerTest {
protected:
    /// After the first launch, after which a player can be found asleep.
    Session Launched(Session session) {
        Send(session, {"load_notifications"});
        return session;
    }

    // Has an effect on the server: gifts and bonuses returned here are gone from the next call, so
    // call it once for each expected delivery.
    Json Notifications(Session& session) { return Send(session, {"load_notifications"}).at(0).at("data"); }
    // Amounts arrive as strings, and an item that the farm does not list counts as 0.
    int Held(Session& session, const std::string& item) {
        const Json inventory = Load(session).at("inventory");
        return inventory.contains(item) ? std::stoi(inventory.at(item).get<std::string>()) : 0;
    }
    // Asks about a single friend, whose entry is therefore the first. It throws if the server
    // leaves that friend out, as it does for a guest.
    Json FriendData(Session& session, const std::string& uid) {
        return Send(session, {"load_friends_data params=" + uid}).at(0).at("data").at(0);
    }

    // Robin's uid is 100000000000001 and sam's 100000000000002, as the packets and notifications
    // below spell them out.
    Session robin = Launched(DemoPerson(1, "robin"));
    Session sam = Launched(DemoPerson(2, "sam"));
};

TEST_F(FriendsTest, GiftsReachTheFriendWhoHearsOfThemOnce) {
    EXPECT_EQ(Send(robin, {"send_gift otype=item_bricks friend=100000000000002",
                           "send_gift_paid otype=item_planks friend=100000000000002 optime=1800014425"}),
              Json::array({Json::object(), Json::object()}));
    // The paid gift costs 3 of the 50 that a new farm has; the plain gift costs nothing.
    EXPECT_EQ(Held(robin, "item_money"), 47);
    EXPECT_EQ(Held(sam, "item_bricks"), 1);
    EXPECT_EQ(Held(sam, "item_planks"), 6);
    EXPECT_EQ(Notifications(sam), Json::array({"gift|100000000000001|1800014400|item_bricks",
                                               "gift|100000000000001|1800014425|item_planks"}));
    EXPECT_EQ(Notifications(sam), Json::array());
    // The limit runs in one direction: robin has given to sam today, while sam may still give to
    // robin.
    EXPECT_EQ(FriendData(robin, "100000000000002").at("can_gift"), false);
    EXPECT_EQ(FriendData(sam, "100000000000001").at("can_gift"), true);
}

// The case with an optime is 26 seconds past 1800014400, one more than a single gift may run
// ahead; the test above has 25 accepted for its second gift.
TEST_F(FriendsTest, WhatIsNotAGiftOrGoesTooFarIsRefused) {
    const struct {
        std::string packet;
        std::string error;
    } cases[] = {
        {"send_gift otype=item_planks friend=100000000000002", "not_a_gift"},
        {"send_gift_paid otype=item_bricks friend=100000000000002", "not_a_paid_gift"},
        {"send_gift otype=item_bricks friend=999", "not_a_friend"},
        {"send_gift otype=item_bricks friend=100000000000001", "not_a_friend"},
        // Only a burst of gifts runs ahead of the clock, by 25 s a gift.
        {"send_gift otype=item_bricks friend=100000000000002 optime=1800014426", "optime_ahead"},
        {"ask_for_item otype=item_planks friend=100000000000002", "cannot_ask"},
        {"send_response otype=item_bricks friend=100000000000002", "not_asked"},
        {"wake_friend friend=100000000000002", "not_sleeping"},
    };
    for (const auto& [packet, error] : cases) {
        SCOPED_TRACE(packet);
        // Taken anew for each packet, so that a refusal which changed anything is caught at the
        // packet that did it.
        const Json farm = Load(robin);
        EXPECT_EQ(Send(robin, {packet}), Json::array({{{"error", error}}}));
        EXPECT_EQ(Load(robin), farm);
    }
    // None of the refused packets may have left a trace with the friend either.
    EXPECT_EQ(Notifications(sam), Json::array());
}

TEST_F(FriendsTest, EachKindOfFavourGoesToAFriendOnceADay) {
    EXPECT_EQ(Send(robin, {"send_gift otype=item_bricks friend=100000000000002",
                           "send_gift otype=item_bricks friend=100000000000002 optime=1800014425"})
                  .at(1),
              Json({{"error", "gift_done_today"}}));
    // The gift already sent does not use up the day's request: it is the second request that is
    // refused, with an error of its own.
    EXPECT_EQ(Send(robin, {"ask_for_item otype=item_bricks friend=100000000000002",
                           "ask_for_item otype=item_bricks friend=100000000000002"})
                  .at(1),
              Json({{"error", "ask_done_today"}}));
    // One day is 86400 seconds, which makes the optime below 1800014400 + 86400 = 1800100800.
    SetTime(kNow + kDay);
    EXPECT_EQ(Send(robin, {"send_gift otype=item_bricks friend=100000000000002 optime=1800100800"}).at(0),
              Json::object());
}

TEST_F(FriendsTest, ARequestIsListedUntilItIsAnsweredWithTheItem) {
    Send(robin, {"ask_for_item otype=item_bricks friend=100000000000002"});
    const Json request = Json::array({"request|100000000000001|1800014400|item_bricks"});
    EXPECT_EQ(Notifications(sam), request);
    // Read a second time on purpose: unlike a gift, a request is not used up by being listed.
    EXPECT_EQ(Notifications(sam), request);
    EXPECT_EQ(FriendData(sam, "100000000000001").at("can_response"), true);
    EXPECT_EQ(Send(sam, {"send_response otype=item_bricks friend=100000000000001"}).at(0), Json::object());
    EXPECT_EQ(Held(robin, "item_bricks"), 1);
    EXPECT_EQ(Notifications(sam), Json::array());
    // The answer reaches the one who asked as an ordinary gift, and the request disappears from
    // sam's list.
    EXPECT_EQ(Notifications(robin), Json::array({"gift|100000000000002|1800014400|item_bricks"}));
    EXPECT_EQ(FriendData(sam, "100000000000001").at("can_response"), false);
}

TEST_F(FriendsTest, AFriendWhoIsWokenEarnsTheWakerABonusOnComingBack) {
    // Sam was last here at the first launch, and four days later counts as asleep. Robin signs in
    // again at the new time.
    SetTime(kNow + 4 * kDay);
    Init(robin, "fb_token");
    EXPECT_EQ(FriendData(robin, "100000000000002").at("sleeping"), true);
    // The friend is still shown asleep, and woken again the same day.
    EXPECT_EQ(Send(robin, {"wake_friend friend=100000000000002", "wake_friend friend=100000000000002"}),
              Json::array({Json::object(), Json::object()}));
    // Read before sam returns, because the bonus is paid at that moment and not at the waking.
    const int coins = Held(robin, "item_coin");
    Init(sam, "fb_token");
    EXPECT_EQ(Notifications(sam), Json::array());
    // Two wake-ups were accepted, but the bonus of 50 is paid once.
    EXPECT_EQ(Held(robin, "item_coin"), coins + 50);
    EXPECT_EQ(Notifications(robin), Json::array({"wake_bonus|100000000000002|1800360000|item_coin;50"}));
    EXPECT_EQ(FriendData(robin, "100000000000002").at("sleeping"), false);
}

TEST_F(FriendsTest, AnInvitedFriendEarnsTheInviterABonusAtTheFirstLaunch) {
    // The list also names robin's own uid, which is accepted without an error and brings no bonus.
    EXPECT_EQ(Send(robin, {"players_invited params=103,100000000000001"}).at(0), Json::object());
    Launched(Member("103"));
    EXPECT_EQ(Notifications(robin), Json::array({"invite_bonus|103|1800014400|item_coin;100;item_money;2"}));
    // The 50 of a new farm and the 2 of the bonus.
    EXPECT_EQ(Held(robin, "item_money"), 52);
}

TEST_F(FriendsTest, InvitationsAreAsManyAsANetworkListsFriends) {
    // Invites count consecutive uids from first on, in one packet, and returns its reply.
    const auto invite = [this](int first, int count) {
        std::vector<std::string> uids;
        for (int i = first; i < first + count; ++i) {
            uids.push_back(std::to_string(i));
        }
        return Send(robin, {"players_invited params=" + StringUtils::Join(uids, ",")}).at(0);
    };
    const Json farm = Load(robin);
    // A list that is too long is refused whole: none of its uids is kept, as the unchanged farm
    // and the 60 accepted next show.
    EXPECT_EQ(invite(1'000'000, 120'000), Json({{"error", "too_many_invited"}}));
    EXPECT_EQ(Load(robin), farm);
    EXPECT_EQ(invite(1'000, 60), Json::object());
    // Those already invited count once.
    EXPECT_EQ(invite(1'000, 100), Json::object());
    // The first call added 60 and the second, which repeats those, only 40 more. That makes 100,
    // and one further uid is refused.
    EXPECT_EQ(invite(2'000, 1), Json({{"error", "too_many_invited"}}));
    // A uid of 65 characters is turned down for its form, before the number of invitations
    // matters.
    EXPECT_EQ(Send(robin, {"players_invited params=" + std::string(65, '7')}).at(0),
              Json({{"error", "bad_field_params"}}));
}

TEST_F(FriendsTest, AGuestCanSendNothingAndAsksNothingOfItsFriends) {
    Session guest = Guest();
    for (const std::string packet :
         {"send_gift otype=item_bricks friend=100000000000001", "wake_friend friend=100000000000001",
          "ask_for_item otype=item_bricks friend=100000000000001", "players_invited params=9"}) {
        EXPECT_EQ(Send(guest, {packet}), Json::array({{{"error", "guest_has_no_friends"}}})) << packet;
    }
    // Nor is a guest, or anyone else whom the network does not list, anybody's friend.
    const Session stranger = Member("555");
    for (const std::string packet : {"send_gift otype=item_bricks", "send_gift_paid otype=item_planks",
                                     "ask_for_item otype=item_bricks", "wake_friend"}) {
        for (const std::string& uid : {guest.uid, stranger.uid}) {
            EXPECT_EQ(Send(robin, {packet + " friend=" + uid}), Json::array({{{"error", "not_a_friend"}}}))
                << packet;
        }
    }
    EXPECT_EQ(Held(guest, "item_bricks"), 0);
    // A question about friends gets an empty list and not an error, unlike the packets that would
    // give something.
    EXPECT_EQ(Send(guest, {"load_friends_data params=100000000000001"}).at(0).at("data"), Json::array());
}

TEST_F(FriendsTest, AStrangerOfTheNetworkCanGiveOnlyToThoseItListsAndNewAccountsNeedItsWord) {
    // Someone whom the network knows, and lists the demonstration people to, gives to one of them.
    Session stranger = Launched(Member("555"));
    EXPECT_EQ(Send(stranger, {"send_gift otype=item_bricks friend=100000000000002"}).at(0), Json::object());
    // Listing is not mutual: the network lists sam to the stranger, but not the stranger to sam,
    // so the same gift is refused the other way.
    EXPECT_EQ(Send(sam, {"send_gift otype=item_bricks friend=555"}).at(0), Json({{"error", "not_a_friend"}}));
    // Accounts that the network does not vouch for are not made, and so give nothing.
    for (int i = 0; i < 20; ++i) {
        // The uids run from 900 to 919. Without a successful sign-in there is no session, so the
        // gift fails on that and not on friendship.
        Session made{.uid = fmt::format("9{:02}", i), .token = "made-up"};
        EXPECT_EQ(Init(made, "fb_token"), Json({{"error", "bad_token"}}));
        EXPECT_EQ(Send(made, {"send_gift otype=item_bricks friend=100000000000002"}).at(0),
                  Json({{"error", "bad_session"}}));
    }
    // This is the stranger's gift; the twenty attempts added nothing.
    EXPECT_EQ(Held(sam, "item_bricks"), 1);
}

} // namespace
} // namespace brumvale::localserver
