/*
 * Opens the briefing window of a field mission and reads its texts, rows and buttons as the player
 * would see them. The tests change a requirement's count directly in the mission, so the window
 * has to be closed and shown again to take up the new value. A second suite derives from the same
 * fixture and checks the layout in seven languages.
 */
#include "missions/field/field_briefing_window.h"

#include "missions/field/field_briefing_window_item.h"

#include "missions/field/field_mission_fixture.h"
#include "missions/field/field_missions.h"
#include "support/ui_test.h"
#include "ui/widgets/buttons.h"

namespace brumvale {
namespace {

using testing::Contains;
using testing::Not;

// The first finish requirement alone has a skip cost. No other text in the window is exactly "4",
// so looking for that text is enough to tell whether the skip button is offered.
constexpr std::string_view kHarvest = R"(<mission id="m" npc="farmer" title="A full barn">
    <description>The barn wants filling before the rain: bring in the wheat and the corn.</description>
    <req id="s1" type="level" cnt="1"/>
    <req id="f1" type="harvestById" value="wheat" cnt="3" task="Harvest wheat" skipCost="4"/>
    <req id="f2" type="harvestById" value="corn" cnt="2" task="Harvest corn"/>
    <bonus><row item="item_coin" cnt="120"/><row item="item_experience" cnt="15"/></bonus>
  </mission>)";

class FieldBriefingWindowTest : public WithWindows<GameTest> {
protected:
    explicit FieldBriefingWindowTest(const std::string& language = "en") : WithWindows(language) {
        windows.CloseAllWindows();
    }

    // Hands the mission to FieldMissions before the window is shown, and settles so that the
    // caller finds the window on top and filled. The caller may keep the mission to change its
    // counts.
    MissionPtr Open(std::string_view xml = kHarvest) {
        MissionPtr mission = StartedMission(xml);
        FieldMissions::OnMissionAdded(mission);
        ui.ShowFieldBriefingWindow(mission);
        Settle();
        return mission;
    }

    bool Finishable() const { return Part("FinishButton").Get<ButtonWithText>()->Interactable(); }
    // Rows that are inactive are not counted, since the window may hold more row nodes than the
    // mission has requirements.
    int Rows() const {
        return static_cast<int>(
            std::ranges::count_if(Top().GetAllBelow<FieldBriefingWindowItem>(),
                                  [](auto* row) { return row->node().activeInHierarchy(); }));
    }
};

TEST_F(FieldBriefingWindowTest, EachRequirementHasARowWithItsProgressAndAMetOneIsTicked) {
    const MissionPtr mission = Open();
    EXPECT_EQ(Rows(), 2);
    EXPECT_THAT(TextsOf(Top()), Contains("Harvest wheat (0/3)"));
    EXPECT_THAT(TextsOf(Top()), Contains("Harvest corn (0/2)"));
    EXPECT_THAT(TextsOf(Top()), Contains("4")) << "the skip button's price";
    // Finishing stays barred while a requirement is open. It is still barred below with wheat at
    // 3/3, because corn is at 0/2.
    EXPECT_FALSE(Finishable());

    // Met: a tick, and nothing to buy off.
    mission->finishRequirements[0]->cnt = 3;
    windows.CloseAllWindows();
    Settle();
    ui.ShowFieldBriefingWindow(mission);
    Settle();
    EXPECT_THAT(TextsOf(Top()), Contains("Harvest wheat (3/3)"));
    EXPECT_THAT(TextsOf(Top()), Not(Contains("4")));
    EXPECT_NE(Top().FindByName("Check", engine::Search::ActiveOnly), nullptr);
    EXPECT_FALSE(Finishable());

    // Filled again for another mission, with its one row only.
    windows.CloseAllWindows();
    Settle();
    // This mission has one requirement where the last had two, so a row left over from the earlier
    // filling would show up either in the count or in the texts.
    Open(R"(<mission id="n" title="Corn"><req id="s1" type="level" cnt="1"/>
        <req id="f1" type="harvestById" value="corn" cnt="1" task="Harvest corn"/></mission>)");
    EXPECT_EQ(Rows(), 1);
    EXPECT_THAT(TextsOf(Top()), Not(Contains("Harvest wheat (3/3)")));
}

// Takes the parameter from WithParamInterface and not from TestWithParam, because the fixture
// already derives from testing::Test. The language goes to the base constructor, as it is needed
// while the game is set up.
class FieldBriefingWindowLookTest : public testing::WithParamInterface<const char*>,
                                    public FieldBriefingWindowTest {
protected:
    FieldBriefingWindowLookTest() : FieldBriefingWindowTest(GetParam()) {}
};

TEST_P(FieldBriefingWindowLookTest, TheWindowIsTidy) {
    const MissionPtr mission = StartedMission(kHarvest);
    // Corn is met at 2 of 2 while wheat stays at 0 of 3, so one picture holds both a ticked row
    // and a row with a skip button.
    mission->finishRequirements[1]->cnt = 2;
    FieldMissions::OnMissionAdded(mission);
    ExpectTidyOnBothScreens(fmt::format("field_briefing_{}", GetParam()),
                            [&] { ui.ShowFieldBriefingWindow(mission); });
}

// The language becomes the end of the test's name, so a failure tells which translation does not
// fit.
INSTANTIATE_TEST_SUITE_P(Languages, FieldBriefingWindowLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
