/*
 * Drives the game events manager with chapters built from XML, and reads the outcome from the
 * manager, from the button on the home HUD and from the chapter window. The chapters' states are
 * set by hand, so a test must call OnMissionsChange afterwards for the manager to look at them
 * again. Chapters are joined into a chain by start requirements that name the mission before them.
 * Pictures and windows need a Settle before they can be examined.
 */
#include "missions/events/game_events_manager.h"

#include "missions/events/game_event_button.h"
#include "missions/requirements/date_chain_requirements.h"
#include "missions/ui/event_chapter_window.h"
#include "missions/ui/mission_window_fixture.h"
#include "ui/hud/home_hud.h"

#include "foundation/util/utils.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

using testing::Optional;

class GameEventsTest : public MissionWindowTest {
protected:
    // The manager is one instance shared by all tests of the program, so it is initialized anew
    // before each test body.
    GameEventsTest() { events.Initialize(); }

    /// A chapter of the event that starts on a level, or when the mission before it is complete. The events
    /// hold it weakly, as the mission manager owns it.
    MissionPtr Chapter(std::string_view id, std::string_view eventId, std::string_view after = {},
                       std::string_view extra = {}) {
        // The first chapter of a chain gets a plain start requirement and a later one waits for a
        // mission. The XML names no mission; the link is set on the requirement object further
        // down, before the chapter is handed to the manager.
        const std::string start =
            after.empty() ? R"(<req id="s1" type="plain"/>)" : R"(<req id="s1" type="missionComplete"/>)";
        // The coin bonus is 100 plus the length of the id, which tells the chapters' rewards
        // apart: "a" pays 101 and "cc" pays 102. The title begins with "Fair: " whatever the
        // event, so chapter d of the harvest event is titled "Fair: d".
        const MissionPtr mission = Read(fmt::format(R"(<mission id="{0}" title="Fair: {0}" event_id="{1}"
            action_object="item_bread" {3}>{2}<req id="f1" type="help" task="Bake"/>
            <bonus><row item="item_coin" cnt="{4}"/></bonus></mission>)",
                                                    id, eventId, start, extra, 100 + id.size()),
                                        Mission::STATE_NOT_STARTED);
        if (!after.empty()) {
            RequirementOf<MissionRequirementMissionComplete>(mission, "s1").id = std::string(after);
        }
        events.AddMission(mission);
        return mission;
    }

    // Searches active nodes alone, so an empty result means that the button is hidden, and differs
    // from a button that shows some text.
    std::optional<std::string> ButtonText() const {
        const auto& hud = dynamic_cast<const HomeHud&>(ui.GetHomeHud());
        const engine::Node* button = hud.node().FindByName("EventButton", engine::Search::ActiveOnly);
        return button ? std::optional(button->GetBelow<GameEventButton>()->ProgressText()) : std::nullopt;
    }

    GameEventsManager& events = GameEventsManager::Instance();
};

TEST_F(GameEventsTest, FollowsTheChainOfAnEventsChapters) {
    const MissionPtr a = Chapter("a", "fair");
    const MissionPtr b = Chapter("b", "fair", "a");
    const MissionPtr c = Chapter("cc", "fair", "b");
    // A chapter of another event, kept alive by this variable. It must not enter the fair's total,
    // which stays at 3.
    const MissionPtr other = Chapter("x", "other");
    EXPECT_EQ(ButtonText(), std::nullopt);

    a->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    EXPECT_THAT(events.ActiveEvent(), Optional(std::string("fair")));
    // The text is the number of completed chapters over the length of the chain. It goes from 0/3
    // to 1/3 and then 2/3 as a and b are completed.
    EXPECT_EQ(ButtonText(), "0/3");
    Settle();
    ExpectTidy(*dynamic_cast<HomeHud&>(ui.GetHomeHud()).node().FindByName("EventButton"), "event_button");
    EXPECT_EQ(events.GetChapterNumber(*a), 1);
    EXPECT_EQ(events.GetChapterNumber(*b), 2);
    EXPECT_EQ(events.GetChapterNumber(*c), 3);
    // Chapter cc pays 102 coins while a and b pay 101, so the bonus of a wrong chapter would not
    // pass.
    EXPECT_EQ(events.Reward(), c->TotalBonus()) << "the last chapter's bonus";

    a->state = Mission::STATE_COMPLETED;
    b->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    EXPECT_EQ(ButtonText(), "1/3");

    b->state = Mission::STATE_COMPLETED;
    events.OnMissionsChange();
    EXPECT_EQ(events.ActiveEvent(), std::nullopt) << "between two chapters";
    EXPECT_EQ(ButtonText(), std::nullopt);

    c->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    EXPECT_EQ(ButtonText(), "2/3");
}

TEST_F(GameEventsTest, AChapterThatAlsoWaitsForALevelOpensTheChainWhenItComesLater) {
    const MissionPtr a = Chapter("a", "fair");
    const MissionPtr b = Chapter("b", "fair", "a");
    // b waits for a, and for a level too.
    auto level = std::make_shared<PlainRequirement>();
    level->reqId = "s2";
    b->addStartRequirement(level);
    a->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    // The plain requirement makes b an opening chapter in its own right although it also names a.
    // As b was added later, the chain is counted from b, which is why b is 1 and not 2.
    EXPECT_EQ(events.GetChapterNumber(*b), 1);
    EXPECT_EQ(events.GetChapterNumber(*a), 1) << "the chain from b leads to no a";
}

TEST_F(GameEventsTest, TheEventWhoseChaptersCameFirstIsCurrent) {
    const MissionPtr first = Chapter("a", "fair");
    const MissionPtr second = Chapter("z", "harvest");
    // The later event is started first, and both before the manager is told, so that the order of
    // adding alone can decide for the fair.
    second->state = Mission::STATE_STARTED;
    first->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    EXPECT_THAT(events.ActiveEvent(), Optional(std::string("fair")));
}

TEST_F(GameEventsTest, FindsTheNearestChapterWithAComicBehindOne) {
    const MissionPtr a = Chapter("a", "fair");
    const MissionPtr b = Chapter("b", "fair", "a");
    const MissionPtr c = Chapter("cc", "fair", "b");
    a->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    // No chapter has a message yet, so there is nothing to find. Once a has an announcement, it is
    // found from c, two steps back through b, as well as from b, one step back.
    EXPECT_EQ(events.FindMissionWithComixBehind(*c), nullptr);
    a->messages[std::string(Message::AT_ANNOUNCEMENT)].push_back(std::make_shared<Message>());
    EXPECT_EQ(events.FindMissionWithComixBehind(*c), a);
    EXPECT_EQ(events.FindMissionWithComixBehind(*b), a);
}

TEST_F(GameEventsTest, TheButtonLoadsAnEventsPictureOnce) {
    auto& button = *dynamic_cast<HomeHud&>(ui.GetHomeHud())
                        .node()
                        .FindByName("EventButton")
                        ->GetBelow<GameEventButton>();
    button.SetIcon("item_bread");
    AssetIcon& icon = *button.node().FindByName("EventIcon")->Get<AssetIcon>();
    Settle();
    const engine::SpritePtr shown = icon.image().sprite();
    ASSERT_TRUE(shown);
    // Empties the picture behind the button's back. If the button loaded the same id again, the
    // sprite would return after the Settle; its absence shows that the button remembers the id it
    // was last given.
    icon.Initialize();
    button.SetIcon("item_bread");
    Settle();
    EXPECT_FALSE(icon.image().sprite()) << "the same id again loads nothing";
    button.SetIcon("no_such_item");
    Settle();
    EXPECT_FALSE(icon.image().sprite());
}

TEST_F(GameEventsTest, TheChapterWindowShowsTheEventOfItsOpeningChapter) {
    const MissionPtr a = Chapter("a", "fair");
    const MissionPtr b = Chapter("b", "fair", "a", R"(timeout="3600")");
    const MissionPtr c = Chapter("cc", "fair", "b");
    const MissionPtr d = Chapter("d", "harvest");
    const MissionPtr e = Chapter("e", "harvest", "d");
    b->state = Mission::STATE_STARTED;
    a->state = Mission::STATE_COMPLETED;
    // The chapter has a timeout of 3600, which needs a start time to count from. Setting the state
    // by hand gives it none.
    b->startTime = Utils::GetCurrentUnixTime();
    events.OnMissionsChange();
    events.ShowEventProgress();
    Settle();
    auto* window = TopWindow<EventChapterWindow>();
    ASSERT_TRUE(window);
    // The title comes from a, which opens the chain, though b is the chapter under way. The number
    // of the chapter and the progress come from b's place: chapter 2, with 1 of 3 completed.
    EXPECT_TRUE(Shows("Fair: a"));
    EXPECT_TRUE(Shows("Chapter 2"));
    EXPECT_TRUE(Shows("1/3"));
    EXPECT_TRUE(Has("item_coin"));
    Tap(Part("CloseButton"));
    Settle();

    // With b completed and c not started, the fair is between two chapters, and the started d
    // makes the harvest event current. The window is then shown a second time, so what the fair
    // left in it must be replaced.
    b->state = Mission::STATE_COMPLETED;
    d->state = Mission::STATE_STARTED;
    events.OnMissionsChange();
    events.ShowEventProgress();
    Settle();
    EXPECT_TRUE(Shows("Fair: d")) << "the second event's own title";
    EXPECT_FALSE(Shows("Fair: a"));
    EXPECT_TRUE(Shows("0/2"));
    // Hidden rows are left out. The one that remains must show 101, from the one-letter id of e;
    // the fair's last chapter would give 102.
    const auto rewards =
        Top().FindByName("Rewards")->GetAllBelow<AssetIconWithCount>(engine::Search::ActiveOnly);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Count(), 101) << "the bonus of the second event's last chapter";
    EXPECT_FALSE(Has("TimerBlock")) << "the second event has no time limit";
}

} // namespace
} // namespace brumvale
