#include "gameplay/rewards/rising_lines.h"

#include <gmock/gmock.h>

namespace brumvale::rising_lines {
namespace {

using engine::Rect;
using engine::Vec2;

constexpr Rect kScreen{{0, 0}, {1280, 720}};
/// A button at the bottom of the screen; y grows upward.
constexpr Rect kButton{{100, 16}, {200, 120}};

Rect LineAt(Vec2 center, float width = 120) {
    return Rect::FromCenter(center, {width, 30});
}

/// The least move that each part asks; its way is the sign.
TEST(RisingLinesTest, ALineIsMovedJustClearOfWhatItWouldStartOnOrRiseInto) {
    const Vec2 up(0, 1);
    const Vec2 down(0, -1);
    const Vec2 right(1, 0);
    const std::vector<HudPart> bottom{{kButton, up}, {{{220, 16}, {320, 140}}, up}};
    // A counter along the top, and the settings button below the counters at the left edge.
    const std::vector<HudPart> top{{{{300, 650}, {500, 700}}, down}, {{{14, 540}, {80, 610}}, right}};
    const std::tuple<const char*, Rect, std::vector<HudPart>, Vec2> cases[] = {
        {"over the button", LineAt({150, 60}), bottom, {0, 120 + kGap - 45}},
        {"under its top", LineAt({150, 125}), bottom, {0, 120 + kGap - 110}},
        {"over two, by the higher", LineAt({210, 60}), bottom, {0, 140 + kGap - 45}},
        {"below its bottom", LineAt({150, 10}), bottom, {0, 120 + kGap + 5}},
        {"above it", LineAt({150, 140}), bottom, {0, 0}},
        {"beside it", LineAt({400, 60}), bottom, {0, 0}},
        {"rising into a counter", LineAt({400, 640}), top, {0, 650 - kGap - 655}},
        {"rising beside a counter", LineAt({600, 640}), top, {0, 0}},
        {"rising into the settings button", LineAt({60, 530}), top, {80 + kGap, 0}},
        {"beside the settings button, and so under a counter",
         Rect{{50, 600}, {290, 655}},
         top,
         {80 + kGap - 50, 650 - kGap - 655}},
        {"beside the settings button and into a counter",
         LineAt({400, 560}).Union(LineAt({60, 640})),
         top,
         {80 + kGap, 650 - kGap - 655}},
    };
    for (const auto& [name, path, parts, move] : cases) {
        EXPECT_THAT(MoveClearOfHud(path, parts), testing::Eq(move)) << name;
    }
}

TEST(RisingLinesTest, TheLineNearerItsStartKeepsItsPlaceAndTheOtherMovesByTheLeast) {
    // The first has risen 40 and now lies over the second, which has just set off.
    const Line risen{LineAt({600, 420}), {600, 380}};
    const Line fresh{LineAt({610, 405}), {610, 405}};
    const std::vector<Vec2> asides = SpreadLines(std::vector{risen, fresh}, {}, kScreen);
    EXPECT_THAT(asides[1], testing::Eq(Vec2(0.0f)));
    EXPECT_FLOAT_EQ(asides[0].x, 0.0f);
    EXPECT_FLOAT_EQ(asides[0].y, 30 - 15 + kGap) << "up, the least way clear";

    // Lines clear of one another stay where they are.
    const Line apart{LineAt({600, 500}), {600, 480}};
    EXPECT_THAT(SpreadLines(std::vector{apart, fresh}, {}, kScreen), testing::Each(Vec2(0.0f)));
}

TEST(RisingLinesTest, ALineGoesPastEveryLineInItsWayButNotFarNorOntoAButtonNorOffTheScreen) {
    const std::vector<Line> stack{
        {LineAt({600, 400}), {600, 400}}, {LineAt({600, 430}), {600, 430}}, {LineAt({600, 420}), {600, 385}}};
    const std::vector<Vec2> asides = SpreadLines(stack, {}, kScreen);
    EXPECT_FLOAT_EQ(asides[2].y, 445 + kGap - 405) << "over both that it covers";

    const std::vector<Line> tooMany{{LineAt({600, 400}), {600, 400}}, {LineAt({600, 434}), {600, 434}},
                                    {LineAt({600, 468}), {600, 468}}, {LineAt({600, 366}), {600, 366}},
                                    {LineAt({600, 332}), {600, 332}}, {LineAt({600, 410}, 600), {600, 300}}};
    EXPECT_THAT(SpreadLines(tooMany, {}, kScreen).back(), testing::Eq(Vec2(0.0f)))
        << "it would have to go too far: it stays";

    // Just above a button, and under another line: down would take it onto the button.
    const std::vector<Line> overButton{{LineAt({150, 160}), {150, 160}}, {LineAt({150, 150}), {150, 135}}};
    EXPECT_GT(SpreadLines(overButton, std::vector{HudPart{kButton, {0, 1}}}, kScreen).back().y, 0.0f);

    // At the left edge the least way, to the left, is off the screen.
    const std::vector<Line> atEdge{{LineAt({96, 400}), {96, 400}}, {LineAt({20, 400}, 40), {20, 380}}};
    EXPECT_THAT(SpreadLines(atEdge, {}, kScreen).back(), testing::Eq(Vec2(0, 30 + kGap)));
}

TEST(RisingLinesTest, ALineThatStandsAsideKeepsToItWhileItStillClears) {
    const Line other{LineAt({600, 400}), {600, 400}};
    // Below would be nearer now, but it stood above.
    const Line aside{LineAt({600, 390}), {600, 390}, {0, 40 + kGap}};
    const std::vector<Vec2> asides = SpreadLines(std::vector{other, aside}, {}, kScreen);
    EXPECT_THAT(asides[1], testing::Eq(Vec2(0, 40 + kGap)));
    EXPECT_THAT(asides[0], testing::Eq(Vec2(0.0f)))
        << "as near to its start, it does not take the other's place";

    // Once nothing is in its way, it goes back.
    const Line alone{LineAt({600, 200}), {600, 200}, {0, 40 + kGap}};
    EXPECT_THAT(SpreadLines(std::vector{other, alone}, {}, kScreen)[1], testing::Eq(Vec2(0.0f)));
}

} // namespace
} // namespace brumvale::rising_lines
