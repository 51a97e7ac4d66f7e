/*
 * Checks the names, balances and garages of single players, then the shared PlayerList: its order,
 * lookup by id and reaction to midnight. AddFriend builds a player with social data and puts it in
 * that list, so the tests that use it work on shared state.
 */
#include "content/content_test.h"
#include "content/player/player_list.h"
#include "content/player/player_self.h"

namespace brumvale {
namespace {

using PlayersTest = ContentTest;

PlayerPtr AddFriend(const std::string& name, int level = 1, bool inGame = true) {
    const auto player = std::make_shared<Player>();
    // The social data has to be set before the player is added, because it supplies the id that
    // the list checks and searches by.
    player->setSocialUserInfo(std::make_shared<UserInfo>(UserInfo{.uid = name, .firstName = name}));
    player->level = level;
    player->inGame = inGame;
    PlayerList::getInstance().addPlayer(player);
    return player;
}

TEST_F(PlayersTest, Names) {
    Player player;
    EXPECT_EQ(player.userId(), "0");
    EXPECT_EQ(player.getDisplayName(), "...");
    EXPECT_ANY_THROW(player.setSocialUserInfo(nullptr));

    player.setSocialUserInfo(std::make_shared<UserInfo>(UserInfo{.lastName = "Lee"}));
    // A missing first name leaves no leading space.
    EXPECT_EQ(player.displayName, "Lee");
    player.setSocialUserInfo(std::make_shared<UserInfo>(UserInfo{.firstName = "Ann", .lastName = "Lee"}));
    EXPECT_EQ(player.displayName, "Ann Lee");
    EXPECT_EQ(player.getDisplayName("_"), "Ann_Lee");
}

TEST_F(PlayersTest, ABalanceTakesBackWhatWasAdded) {
    TypeConsumerProducer balance;
    balance.addValue(10, false);
    balance.addValue(-4, false);
    balance.addValue(-5, false);
    // True takes back a value added earlier with the same sign: removing -5 lowers consumption
    // from 9 to 4, and removing 1 lowers production from 10 to 9.
    balance.addValue(-5, true);
    balance.addValue(1, true);
    EXPECT_EQ(std::tuple(balance.produce, balance.consume, balance.total()), std::tuple(9, 4, 5));
}

TEST_F(PlayersTest, OneGarageIsMadeForEachType) {
    std::vector<int> types;
    const PlayerSelf self([&](int type) {
        types.push_back(type);
        // An empty pointer is enough here, since what is checked is which types are asked for, and
        // in what order.
        return std::shared_ptr<Garage>();
    });
    EXPECT_THAT(types, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    for (const int type : {-1, 0, 12}) {
        EXPECT_EQ(self.getGarageByType(type), nullptr);
    }
    EXPECT_EQ(log.TakeErrors("parameter is not garage type"), 2);
}

TEST_F(PlayersTest, SortsByPlayingThenLevelThenAlphabet) {
    AddFriend("Away", 40, false);
    AddFriend("Zoe", 10);
    AddFriend("Émile", 10);
    AddFriend("bo", 10);
    AddFriend("Veteran", 40);
    PlayerList::getInstance().sortPlayers();

    std::vector<std::string> names;
    for (const PlayerPtr& player : PlayerList::getInstance().players()) {
        names.push_back(player->displayName);
    }
    // Players in the game come first, then higher levels. Names ignore case and accents: compared
    // by bytes, bo and Émile would both follow Zoe.
    EXPECT_THAT(names, testing::ElementsAre("Veteran", "bo", "Émile", "Zoe", "Away"));
}

TEST_F(PlayersTest, ARepeatedIdIsListedTwiceAndAnEmptyOneRefused) {
    AddFriend("Bo");
    const PlayerPtr second = AddFriend("Bo");
    EXPECT_ANY_THROW(AddFriend(""));

    EXPECT_EQ(PlayerList::getInstance().numOfPlayersInGame(), 2u);
    // Both entries stay in the list, but the id now leads to the later one.
    EXPECT_EQ(PlayerList::getInstance().getPlayerById("Bo"), second);
    EXPECT_EQ(log.TakeErrors("Player with same id already exists"), 1);
    EXPECT_EQ(log.TakeErrors("Can't add player with empty userId"), 1);
}

TEST_F(PlayersTest, OnlyTheFirstMidnightRenewsGiftsAndOnlyForFriends) {
    const PlayerPtr pal = AddFriend("Bo");
    const auto self = std::make_shared<PlayerSelf>();
    const auto neighbour = std::make_shared<PlayerVirtual>("npc001", "Sam", "", "sam.jpg");
    PlayerList::getInstance().addPlayer(self);
    PlayerList::getInstance().addPlayer(neighbour);
    int refreshes = 0;
    VantrelDispatcher::addEventListener(VantrelEvent::ON_REFRESH_PLAYERS_RESPONCES, [&] { ++refreshes; });

    VantrelDispatcher::dispatchEvent(VantrelEvent(VantrelEvent::ON_TIME_MIDNIGHT));
    EXPECT_TRUE(pal->canSendGift());
    EXPECT_FALSE(self->canSendGift());
    EXPECT_FALSE(neighbour->canSendGift());

    // Clearing the permission by hand shows whether the second midnight grants it again; it does
    // not, and no second refresh is announced.
    pal->setCanSendGift(false);
    VantrelDispatcher::dispatchEvent(VantrelEvent(VantrelEvent::ON_TIME_MIDNIGHT));
    EXPECT_FALSE(pal->canSendGift());
    EXPECT_EQ(refreshes, 1);
}

} // namespace
} // namespace brumvale
