/*
 * Checks how requirements on a date, on another mission and on a shared value are read from XML.
 * These cases stop at parsing: they compare the fields filled from the attributes, the errors for
 * bad values and the defaults for parts left out.
 */
#include "missions/requirements/date_chain_requirements.h"

#include "content/texts/vantrel_texts.h"
#include "missions/mission/mission_fixture.h"

namespace brumvale {
namespace {

using DateChainRequirementsTest = MissionTest;

TEST_F(DateChainRequirementsTest, ReadsTheMomentAndTheAwaitedMission) {
    const auto date =
        ReadRequirement<MissionRequirementOnDate>(R"(<req id="s1" type="date" value="1700000060"/>)");
    EXPECT_EQ(date->time(), 1'700'000'060u);
    EXPECT_THROW(ReadRequirement(R"(<req id="s1" type="date" value="soon"/>)"), std::invalid_argument);
    // A minus sign has to be refused explicitly, since standard conversions such as std::stoul
    // accept "-5" and wrap it to a huge number.
    EXPECT_THROW(ReadRequirement(R"(<req id="s1" type="date" value="-5"/>)"), std::invalid_argument);

    const auto chain = ReadRequirement<MissionRequirementMissionComplete>(
        R"(<req id="s1" type="missionComplete" value="m7"/>)");
    // The id ends up as that of the awaited mission, taken from value, and not as the element's
    // own "s1".
    EXPECT_EQ(chain->id, "m7");
    EXPECT_FALSE(chain->isFulfilled());
    EXPECT_EQ(ReadRequirement(R"(<req id="s2" type="start"/>)")->kind(), RequirementKind::GameStart);
}

TEST_F(DateChainRequirementsTest, SplitsASharedTaskIntoTextLinkButtonAndIcon) {
    struct Case {
        const char* task;
        std::string text;
        std::optional<std::string> url;
        std::optional<std::string> button;
        std::optional<std::string> icon;
    };
    const std::string launch = VantrelTexts::TXT_BTN_LAUNCH_EXTERNAL;
    // The parts are text, link, button and icon, split at "|". With a link but a missing or empty
    // button part, as in "||", the default launch text is used; without a link there is no button
    // at all.
    const Case cases[] = {
        {"Join the club", "Join the club", std::nullopt, std::nullopt, std::nullopt},
        {"Join|https://club.example", "Join", "https://club.example", launch, std::nullopt},
        {"Join|https://club.example||club.png", "Join", "https://club.example", launch, "club.png"},
        {"Join|https://club.example|Go there|club.png", "Join", "https://club.example", "Go there",
         "club.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        const auto shared = ReadRequirement<MissionRequirementSharedObject>(
            fmt::format(R"(<req id="f1" type="sharedObjectGtOrEq" value="likes" task="{}"/>)", c.task));
        EXPECT_EQ(shared->variableName, "likes");
        EXPECT_EQ(shared->task(), c.text);
        EXPECT_EQ(shared->url, c.url);
        EXPECT_EQ(shared->btnText, c.button);
        EXPECT_EQ(shared->urlIcon, c.icon);
    }
    // With neither value nor task the element is still read, and the link stays unset.
    const auto untold =
        ReadRequirement<MissionRequirementSharedObject>(R"(<req id="f1" type="sharedObjectGtOrEq"/>)");
    EXPECT_EQ(untold->url, std::nullopt);
}

} // namespace
} // namespace brumvale
