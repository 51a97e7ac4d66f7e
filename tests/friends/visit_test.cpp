/*
 * Plays visits to a friend's farm from the request to the way home, and checks what the visitor
 * earns, what the buildings offer and what the HUD shows. Ask() starts a visit and answers the
 * profile packet by hand, Visit() then steps until the field has loaded, and Help() taps the
 * buildings that FriendsBuildings() lists. The neighbour object is shared with PlayerList and
 * holds the count of today's actions, which limits how many a visit offers. Further tests cover
 * the owner's side, the HUD by itself and the rule that allows actions.
 */
#include "content/icons/asset_icon.h"
#include "content/icons/asset_icon_library_item.h"
#include "content/player/player.h"
#include "content/player/player_list.h"
#include "content/rules/friends.h"
#include "engine/widgets/image.h"
#include "fieldview/popups/state_pop_up.h"
#include "fieldview/viewport/game_view_port.h"
#include "foundation/actions/action_manager.h"
#include "foundation/display/display_object_container.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/util/json.h"
#include "friends/hud/friend_hud.h"
#include "friends/visit/friend_field_controller.h"
#include "missions/field/field_mission_fixture.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/requirements/mission_requirement.h"
#include "server/protocol/vantrel_network.h"
#include "server/session/vantrel.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "transport/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::StartsWith;
using Globals = VantrelGlobals;
using State = BuildingState;

/// The friend's farm: the town hall, the warehouse, a garage, a mill and two houses by the road, a field of
/// wheat, and an object that the catalogue lacks.
const Json kFriendsFarm = Json::parse(R"({
    "objects": {"1": "opened_territory|0|-8", "2": "opened_territory|0|0", "3": "opened_territory|0|8",
                "5": "opened_territory|8|-8", "6": "opened_territory|8|0", "7": "opened_territory|8|8",
                "9": "road_2x2|0|8", "10": "road_2x2|2|8", "11": "road_2x2|4|8", "12": "road_2x2|6|8",
                "27": "government_l1|1|4|3|0", "28": "warehouse_l1|8|4|3|0", "29": "garage_l1|8|-1|3|0",
                "30": "wheat_mill_l1|13|5|3|0", "32": "house_1|3|0|3|0", "34": "house_2|8|-5|3|0",
                "35": "wheat|2|12|1|0", "99": "no_such_thing|0|0"},
    "inventory": {"item_coin": "900"}})");

class VisitTest : public GameTest {
protected:
    // The longest wait, in frames, for a request or a load. It turns a visit that never gets going
    // into a failed check rather than an endless loop.
    static constexpr int kPatienceFrames = 120;

    // The neighbour is declared last in the class but is still ready here, since members are
    // initialised before the constructor's body runs. Reputation starts at 0 so that tests can
    // compare it with plain numbers.
    explicit VisitTest(const std::string& language = "en") : GameTest(language) {
        PlayerList::getInstance().addPlayer(neighbour);
        Hold(Globals::RESOURCE_REPUTATION, 0);
    }

    /// Starts the visit and answers the profile's request when it leaves.
    void Ask(const Json& reply) {
        game().visitOtherField(neighbour->userId());
        for (int frame = 0; frame < kPatienceFrames; ++frame) {
            Step();
            // The request may leave some frames after the visit is asked for, so the queue is
            // searched again after each step.
            for (const Packet& packet : VantrelNetwork::instance().queue()) {
                if (packet.Method() == Packet::METHOD_LOAD_FRIEND_PROFILE) {
                    EXPECT_EQ(packet.ToDictionary().at(Packet::FIELD_FRIEND), "npc001");
                    // Calls the handler that the packet carries, as an answer from the server
                    // would. The return that follows matters: the loop must not go on through a
                    // queue that the handler may have changed.
                    packet.handler(packet, reply);
                    Sent();
                    return;
                }
            }
        }
        // Reached only when 120 frames have passed without the request.
        ADD_FAILURE() << "the profile was not asked for";
    }

    // The controller belongs to the game, so the reference must not be used once the visit has
    // ended.
    FriendFieldController& Visit(const Json& reply = kFriendsFarm) {
        Ask(reply);
        FriendFieldController* visit = game().friendFieldController();
        // The reply does not finish the load by itself; the field is built over the following
        // frames.
        for (int frame = 0; frame < kPatienceFrames && visit && !visit->initialized(); ++frame) {
            Step();
        }
        EXPECT_TRUE(visit && visit->initialized()) << "the friend's field did not load";
        return *visit;
    }

    // Works on a copy of the field's list, drops whatever is not the friend's or has no building
    // data, and sorts by id. For kFriendsFarm that leaves 27, 28, 29, 30, 32 and 34: town hall,
    // warehouse, garage, mill and two houses, at indexes 0 to 5. The tests rely on these
    // positions.
    static GameFieldObjects FriendsBuildings(const FriendFieldController& visit) {
        GameFieldObjects buildings = visit.field()->children();
        std::erase_if(buildings,
                      [](const auto& object) { return !object->isFriendOwner || !object->buildingData(); });
        std::ranges::sort(buildings, {}, &GameFieldObject::objectId);
        return buildings;
    }

    // Each object must have building data, as those from FriendsBuildings() do; the pointer is
    // used without a check.
    static std::vector<int> States(const GameFieldObjects& objects) {
        std::vector<int> states;
        for (const GameFieldObjectPtr& object : objects) {
            states.push_back(object->buildingData()->state());
        }
        return states;
    }

    /// Taps each building once, then lets the actions run.
    void Help(FriendFieldController& visit, const GameFieldObjects& buildings) {
        // All the taps come before any action is finished, so with six buildings the sixth tap
        // meets a limit already used up by the first five.
        for (const GameFieldObjectPtr& building : buildings) {
            visit.OnViewPortClick(building);
        }
        FinishUses();
    }

    static FriendHud& Hud() { return static_cast<FriendHud&>(UserInterface::Instance().GetFriendHud()); }

    // The same object that PlayerList holds, so a count set here before a visit limits it, and the
    // actions of a visit can be read back here.
    std::shared_ptr<PlayerVirtual> neighbour = std::make_shared<PlayerVirtual>("npc001", "Nell", "Hart", "");
};

TEST_F(VisitTest, AVisitShowsTheFriendsFieldWhileTheOwnWaitsAndGoingHomeFindsItAsItWas) {
    // Copies of the pointers and the field's address: after the return the test can tell that
    // these are the same objects, and not equal ones built anew.
    const GameFieldObjects own = game().field().children();
    const GameField* ownField = &game().field();

    FriendFieldController& visit = Visit();
    EXPECT_EQ(game().viewPort().field(), visit.field());
    EXPECT_EQ(&game().shownField(), visit.field().get());
    // The own farm's transport stands still during the visit and must run again after the return.
    EXPECT_TRUE(TransportManager::Current().pause());
    EXPECT_TRUE(Hud().node().activeSelf());
    EXPECT_EQ(Hud().ActionsShown(), 5);
    // The friend's buildings offer an action; what the load's own steps put there is no friend's.
    const GameFieldObjects buildings = FriendsBuildings(visit);
    ASSERT_EQ(buildings.size(), 6u);
    EXPECT_THAT(States(buildings), Each(Eq(State::FRIENDFIELD_READY_FOR_COLLECT)));
    // Comes from the inventory in the reply, so the visit keeps the friend's stock apart from the
    // player's own.
    EXPECT_EQ(visit.getResourceValue("item_coin"), 900);

    // Ends the visit: the game lets go of its controller, so visit is not used below.
    game().returnOwnField();
    EXPECT_EQ(game().friendFieldController(), nullptr);
    EXPECT_EQ(game().viewPort().field().get(), ownField);
    EXPECT_EQ(game().field().children(), own);
    EXPECT_FALSE(TransportManager::Current().pause());
    EXPECT_FALSE(Hud().node().activeSelf());
}

TEST_F(VisitTest, FiveActionsPayTheVisitorAndTheFifthAddsReputationAndThenNoBuildingOffersMore) {
    FriendFieldController& visit = Visit();
    const GameFieldObjects buildings = FriendsBuildings(visit);
    // The visitor may already own some of each, so the pay is measured as a difference.
    const int coins = Held(Globals::RESOURCE_COINS);
    const int experience = Held(Globals::RESOURCE_EXPERIENCE);
    const int canisters = Held(Globals::RESOURCE_OIL_CANISTER);

    Help(visit, buildings);

    std::vector<std::string> actions = Sent();
    // The space at the end of the prefix matters: it keeps friend_action and leaves out longer
    // names such as friend_action_receive.
    std::erase_if(actions, [](const std::string& packet) { return !packet.starts_with("friend_action "); });
    EXPECT_EQ(actions.size(), 5u);
    EXPECT_THAT(actions, Contains("friend_action friend=npc001 oid=29 optime params=take_oil"));
    // Six buildings were tapped but five actions count, and all five together make one visited
    // friend.
    EXPECT_EQ(neighbour->numOfFriendActionsToday, 5u);
    EXPECT_EQ(player().numOfFriendsVisitedToday, 1u);
    EXPECT_EQ(Held(Globals::RESOURCE_REPUTATION), 1);
    // The town hall, the warehouse and the mill give coins, the garage a canister and the first house
    // experience; the second house is not reached.
    EXPECT_EQ(Held(Globals::RESOURCE_COINS) - coins, 45);
    // Object 29, the garage, is the one that sent take_oil above, and it accounts for the single
    // canister.
    EXPECT_EQ(Held(Globals::RESOURCE_OIL_CANISTER) - canisters, 1);
    EXPECT_EQ(Held(Globals::RESOURCE_EXPERIENCE) - experience, 1);
    // The second house is idle as well, though nobody helped there: once the last action is taken,
    // the remaining offers are withdrawn.
    EXPECT_THAT(States(buildings), Each(Eq(State::FRIENDFIELD_IDLE)));
    EXPECT_EQ(Hud().ActionsShown(), 0);
}

TEST_F(VisitTest, ATapOnABuildingThatOffersNothingStartsNothing) {
    // Four of the five actions are already used, so the visit has a single one to give.
    neighbour->numOfFriendActionsToday = 4;
    FriendFieldController& visit = Visit();
    EXPECT_EQ(visit.numOfCanClickObjects(), 1u);
    const GameFieldObjects buildings = FriendsBuildings(visit);
    // The first tap takes the last action. The second tap on the same building and the tap on its
    // neighbour must both do nothing.
    visit.OnViewPortClick(buildings[0]);
    visit.OnViewPortClick(buildings[0]);
    visit.OnViewPortClick(buildings[1]);
    // Checked before the action has finished: the other offers disappear at the tap and not at the
    // pay, which keeps quick taps from starting too many.
    EXPECT_THAT(States({buildings[1], buildings[2], buildings[5]}), Each(Eq(State::FRIENDFIELD_IDLE)));
    FinishUses();
    // 4 + 1 = 5. A further tap that counted would give 6 or 7. The fifth action brings the
    // reputation point even though the first four were not made in this visit.
    EXPECT_EQ(neighbour->numOfFriendActionsToday, 5u);
    EXPECT_EQ(Held(Globals::RESOURCE_REPUTATION), 1);
}

TEST_F(VisitTest, AnActionThatOutlivesItsVisitIsPaidAtOnceAndTouchesNothingOfIt) {
    FriendFieldController& visit = Visit();
    const int coins = Held(Globals::RESOURCE_COINS);
    const GameFieldObjects buildings = FriendsBuildings(visit);
    // Index 3 is the mill, object 30, which pays 15 coins.
    visit.OnViewPortClick(buildings[3]);
    // Three frames get the action under way, so that the visit is destroyed in the middle of it.
    Step(3);
    visit.destroy();
    FinishUses();
    EXPECT_EQ(Held(Globals::RESOURCE_COINS) - coins, 15);
    // The count lives on the neighbour and not in the visit, so it is kept after the visit is
    // gone.
    EXPECT_EQ(neighbour->numOfFriendActionsToday, 1u);
    EXPECT_THAT(Sent(), Contains(StartsWith("friend_action friend=npc001 oid=30")));
}

TEST_F(VisitTest, CollectHelpMetOnTheFriendsFarmPointsTheWayHomeAndEndsThere) {
    const MissionPtr mission = ReadMission(R"(<mission id="collect_coins" npc="neighbor">
        <req id="s1" type="level" cnt="1"/>
        <req id="f1" type="neighborCollectItemById" value="item_coin" cnt="3"/>
    </mission>)");
    MissionManager& missions = MissionManager::Current();
    // The start requirements are registered before the mission is started, and it is started
    // before the visit, so that the collect below counts towards it.
    missions.RegisterMission(mission);
    missions.registerActiveRequirements(mission->startRequirements);
    missions.setMissionStarted(mission, false, false);
    MissionRequirement& coins = *mission->requirementsById.at("f1");
    // Two of the three collects are set as done, so a single tap on the friend's farm completes
    // the requirement.
    coins.cnt = 2;
    FriendFieldController& visit = Visit();

    // The help that led here points at a building with coins ready.
    TutorialArrow& arrow = VantrelGUI::instance().tutorialArrow();
    // The arrow is shown suspended, without a target; the update that follows makes it look for a
    // building on the field now shown.
    arrow.ShowSuspended(&coins, {}, TargetTypeEnum::ObjectOnField);
    arrow.UpdateSuspended();
    const GameFieldObjectPtr building = arrow.TargetAs<GameFieldObject>();
    ASSERT_NE(building, nullptr);
    // Taps the very building that the arrow chose, which shows that the help points at something
    // that can be collected.
    visit.OnViewPortClick(building);
    FinishUses();
    ASSERT_TRUE(coins.isFulfilled());
    EXPECT_TRUE(arrow.Visible() && !arrow.Suspended()) << "the third collect leaves the way home to show";
    EXPECT_EQ(arrow.TargetType(), TargetTypeEnum::ReturnHomeButton);
    EXPECT_EQ(arrow.Requirement(), &coins);

    Vantrel::instance()->HomeClickHandler();
    EXPECT_EQ(game().friendFieldController(), nullptr) << "the arrow let the tap through";
    // The arrow needs some time at home to notice that its requirement is met; right after the
    // return it may still be there.
    Wait(3);
    EXPECT_FALSE(arrow.Visible()) << "at home the help is done";
}

TEST_F(VisitTest, NoVisitBeginsWhileAUseWaits) {
    // A bare action in the use queue is enough to count as a use that waits.
    ActionManager::instance().startAction(std::make_shared<Action>(), Globals::USE_ACTION_QUEUE);
    game().visitOtherField("npc001");
    EXPECT_EQ(game().friendFieldController(), nullptr);
    EXPECT_EQ(&game().shownField(), &game().field());
}

TEST_F(VisitTest, WhatWasInHandOnTheOwnFieldIsGivenUpBeforeTheVisit) {
    // Taken before the placing starts, so that the last check would notice a house left behind on
    // the field.
    const GameFieldObjects own = game().field().children();
    game().StartPlacing(Item("house_1"), Globals::BUILD_MODE_SHOP);
    ASSERT_TRUE(game().objectInHand());
    Visit();
    // The hand, the game mode and the build mode must all be reset; a mode left over would treat
    // taps on the friend's field as building.
    EXPECT_EQ(game().objectInHand(), nullptr);
    EXPECT_EQ(game().gameMode(), Globals::MODE_USE);
    EXPECT_EQ(game().buildMode(), Globals::BUILD_MODE_NONE);
    game().returnOwnField();
    EXPECT_EQ(game().field().children(), own);
}

TEST_F(VisitTest, AProfileThatTheServerRefusedLeavesTheFieldUnloaded) {
    // Uses Ask() and not Visit(), because Visit() reports a failure when the field does not load.
    Ask(Json{{"error", "unknown_friend"}});
    // Gives a load 30 frames to happen, so that the check below does not pass merely because it
    // came too early.
    Step(30);
    EXPECT_FALSE(game().friendFieldController()->initialized());
    // The refusal is logged exactly once.
    EXPECT_EQ(log.TakeErrors("friendProfileLoadError"), 1);
}

TEST_F(VisitTest, TheOwnerCollectsWhatAFriendLeftAsTheOwnersRuleSays) {
    // What one building pays its owner after a friend's help, and the action name expected in the
    // packet.
    struct Case {
        std::string building;
        std::string action;
        PriceList bonus;
    };
    const Case cases[] = {{"house_1", "take_coins", {{"item_coin", 20}, {"item_oil_canister", 1}}},
                          {"garage_l1", "take_experience", {{"item_experience", 1}}}};
    for (const Case& each : cases) {
        const GameFieldObjectPtr building = Find(each.building);
        // Marks the player's own building as helped on, without a real visit by the friend.
        building->setFriendVisited("npc001");
        std::map<std::string, int> before;
        // Only the items of this bonus are noted, each with its stock before the collect.
        for (const PriceVO& entry : each.bonus) {
            before[entry.item] = Held(entry.item);
        }
        game().startActionUseForObject(building);
        FinishUses();
        Wait(3);
        for (const PriceVO& entry : each.bonus) {
            EXPECT_EQ(Held(entry.item) - before[entry.item], static_cast<int>(entry.cnt)) << each.building;
        }
        // Collecting clears the mark, so the same help is not paid twice.
        EXPECT_EQ(building->visitedFriendData(), nullptr);
        EXPECT_THAT(Sent(), Contains(fmt::format("friend_action_receive oid={} params={} optime",
                                                 building->objectId(), each.action)));
    }
}

/// Whether the picture shows anywhere in the display tree below.
bool DrawsBelow(const DisplayObject& part, const auto& isPicture) {
    // The part itself is tested first, so a match at the top needs no search below it.
    if (isPicture(part)) {
        return true;
    }
    // A part that is no container ends its branch: the cast gives null and the result is false.
    // Empty child slots are skipped.
    const auto* group = dynamic_cast<const DisplayObjectContainer*>(&part);
    return group && std::ranges::any_of(group->children(), [&](const DisplayObjectPtr& child) {
               return child && DrawsBelow(*child, isPicture);
           });
}

TEST_F(VisitTest, ABuildingAFriendHelpedOnShowsWhoHelpedThere) {
    // A friend who plays has no picture here: a townsperson's face stands in for theirs.
    const auto sam = std::make_shared<Player>();
    sam->setSocialUserInfo(std::make_shared<UserInfo>(
        UserInfo{.uid = "100000000000002", .firstName = "Sam", .lastName = "Brook"}));
    PlayerList::getInstance().addPlayer(sam);
    // Recognised by being the very sprite that the list holds for the neighbour.
    const std::function<bool(const DisplayObject&)> neighboursPortrait = [](const DisplayObject& part) {
        return part.sprite() == SpritesList::Instance().NpcNeighbor;
    };
    const std::function<bool(const DisplayObject&)> townspersonsFace = [](const DisplayObject& part) {
        const auto* icon = dynamic_cast<const AssetIconLibraryItem*>(&part);
        return icon && icon->libraryItem()->id == Globals::RESOURCE_PEOPLE;
    };
    const std::pair<std::string, std::function<bool(const DisplayObject&)>> cases[] = {
        {"npc001", neighboursPortrait}, {"100000000000002", townspersonsFace}};
    for (const auto& [uid, face] : cases) {
        const GameFieldObjectPtr house = Find("house_1");
        // The same house serves both cases, so the earlier visitor is cleared before the next one
        // is set.
        house->setFriendVisited(std::nullopt);
        house->setFriendVisited(uid);
        const std::shared_ptr<StatePopUp>& bubble = house->statePopUpIcon();
        ASSERT_NE(bubble, nullptr) << uid << ": the help shows as a coin like any other";
        EXPECT_EQ(bubble->playerUid(), uid);
        EXPECT_TRUE(DrawsBelow(*bubble, face)) << uid;
    }
}

TEST_F(VisitTest, TheHudFollowsTheReputationAndTheActionsLeftAndAnOwnerWithoutAFaceShowsNoOtherOne) {
    FriendHud& hud = Hud();
    hud.Show();
    struct Case {
        std::uint32_t level;
        int points;
        float share;
    };
    // Level 2 asks for 8 points; level 0 asks for none, and its bar stays empty.
    for (const Case& each : {Case{2, 6, 0.75f}, Case{2, 30, 1.0f}, Case{0, 0, 0.0f}, Case{0, 3, 0.0f}}) {
        // The level goes first because it sets how many points fill the bar. At level 2, 6 of 8
        // points give 0.75 and 30 are capped at 1. Level 0 asks for none, so its share must be 0
        // and not the result of a division by zero.
        hud.SetReputationLevel(each.level);
        hud.SetReputation(each.points);
        EXPECT_FLOAT_EQ(hud.ReputationShare(), each.share) << each.level << " " << each.points;
    }

    // 5 - 3 leaves 2. Four more would make -2, but the number shown stops at 0, and a new count
    // fills it again.
    hud.InitializeActionsCount(5);
    for (int action = 0; action < 3; ++action) {
        hud.ActionPerformed();
    }
    EXPECT_EQ(hud.ActionsShown(), 2);
    for (int action = 0; action < 4; ++action) {
        hud.ActionPerformed();
    }
    EXPECT_EQ(hud.ActionsShown(), 0);
    hud.InitializeActionsCount(2);
    EXPECT_EQ(hud.ActionsShown(), 2);

    // As if the last friend's face had come.
    AssetIcon& avatar = *hud.node().Find("Owner")->GetBelow<AssetIcon>();
    // Any picture will do here, so one already in the panel is borrowed. Without it the avatar
    // might be empty from the start and the check after the owner change would prove nothing.
    avatar.Load(hud.node().Find("Owner")->GetBelow<engine::Image>()->sprite());
    ASSERT_NE(avatar.image().sprite(), nullptr);
    hud.InitializeOwnerPanel(*neighbour);
    Step(5);
    EXPECT_EQ(avatar.image().sprite(), nullptr);
    EXPECT_TRUE(Shows("You are visiting\nNell Hart"));
}

/// The friend's field as a visitor sees it, with the friend's HUD over it, in every language.
class VisitLookTest : public testing::WithParamInterface<const char*>, public WithWindows<VisitTest> {
protected:
    // The language goes through WithWindows to VisitTest, whose constructor sets the reputation to
    // 0; the test below raises it again.
    VisitLookTest() : WithWindows(GetParam()) {}
};

TEST_P(VisitLookTest, TheFriendsHudOverTheVisitedFieldIsTidy) {
    Hold(Globals::RESOURCE_REPUTATION, 6);
    FriendFieldController& visit = Visit();
    // A list of one building: a single action is done, so the HUD is checked with part of its
    // actions used.
    Help(visit, {FriendsBuildings(visit).front()});
    constexpr std::array kScreens{std::pair(800, 500), std::pair(1920, 1080)};
    for (const auto& [width, height] : kScreens) {
        // The visit stays open while the screen changes, so the HUD has to adapt to the new size
        // and is not built again for it.
        engine::Screen::Get().Resize(width, height);
        Settle();
        ExpectTidy(Hud().node(), fmt::format("friend_hud_{}_{}", GetParam(), width));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, VisitLookTest, testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

TEST(FriendActionsAllowed, FiveOnAFieldAndNewFriendsAsTheReputationLevelAllows) {
    struct Case {
        std::uint32_t onThisFriend;
        std::uint32_t friendsHelped;
        std::uint32_t level;
        std::uint32_t allowed;
    };
    // At level 1 a new friend is allowed after 2 helped but not after 3. With 3 friends helped,
    // one who has already had 3 actions still gets 5 - 3 = 2, as that friend is not new. Level 0
    // allows nobody, level 30 still allows one after 31, and 4 helped at level 1 gives 0 and does
    // not wrap around below zero.
    for (const Case& each : {Case{0, 0, 1, 5}, Case{0, 2, 1, 5}, Case{0, 3, 1, 0}, Case{3, 3, 1, 2},
                             Case{5, 1, 1, 0}, Case{0, 0, 0, 0}, Case{0, 31, 30, 5}, Case{0, 4, 1, 0}}) {
        EXPECT_EQ(rules::FriendActionsAllowed(each.onThisFriend, each.friendsHelped, each.level),
                  each.allowed)
            << each.onThisFriend << " " << each.friendsHelped << " " << each.level;
    }
}

} // namespace
} // namespace brumvale
