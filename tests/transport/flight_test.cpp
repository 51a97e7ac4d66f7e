/*
 * Checks the arithmetic behind flights by calling the sprite and action classes' functions with
 * plain numbers, with no scene, vehicle or frames involved. The aerostat's cases cover its timing
 * and height, the helicopter's its path and the heading it shows.
 */
#include "transport/actions/aerostat/action_on_duty_aerostat_animation.h"
#include "transport/actions/helicopter/action_move_helicopter_animation.h"
#include "transport/vehicles/flying_vehicle_sprite.h"

#include <gmock/gmock.h>

namespace brumvale {
namespace {

// Turns and their length must multiply out to the time left: 40 s * (3.5 + 1.5) = 200 s from the
// ground, and 40 s * (1.5 + 1) = 100 s from the air.
TEST(AerostatFlight, ItsTurnsFillTheTimeLeftExactly) {
    struct Case {
        double timeLeft;
        bool startsHigh;
        float turnSeconds;
        float mainTurns;
    };
    const Case cases[] = {
        {200, false, 40, 3.5f}, // take-off and landing 20 s each, half circles 10 s each
        {100, true, 40, 1.5f},  // found on duty at the start of a game
        {50, true, 100.0f / 3, 0.5f}, {100, false, 50, 0.5f}, // (100 - 80) / 40 = 0.5 rounds to the even 0
        {0, true, 0, 0.5f},
    };
    for (const Case& c : cases) {
        const auto plan = ActionOnDutyAerostatAnimation::PlanFor(c.timeLeft, c.startsHigh);
        EXPECT_FLOAT_EQ(plan.turnSeconds, c.turnSeconds) << c.timeLeft;
        EXPECT_FLOAT_EQ(plan.mainTurns, c.mainTurns) << c.timeLeft;
        // Parts of a turn flown besides the main ones. Starting on the ground adds half a turn for
        // the take-off, so they come to 1.5 and not 1.
        const float climbing = c.startsHigh ? 0.25f + 0.25f + 0.5f : 0.5f + 0.25f + 0.25f + 0.5f;
        EXPECT_NEAR(plan.turnSeconds * (plan.mainTurns + climbing), c.timeLeft, 1e-3) << c.timeLeft;
    }
}

TEST(AerostatFlight, ItFliesThreeHundredUnitsAboveTheMiddleOfItsStation) {
    const auto points = ActionOnDutyAerostatAnimation::PointsOver({10, 4});
    EXPECT_FLOAT_EQ(points.high.x, points.ground.x);
    // The high point has the smaller y, as y grows downwards here.
    EXPECT_FLOAT_EQ(points.ground.y - points.high.y, ActionOnDutyAerostatAnimation::OFFSET_WORLD_Y);
}

TEST(HelicopterFlight, ALegLeavesInItsHeadingAndSwingsOutForASharpTurn) {
    const engine::Vec2 start{0, 0};
    const engine::Vec2 finish{100, 0};
    // A wider angle between heading and leg needs more control points: none between the ends at 0
    // degrees, one at 60, two at 150.
    EXPECT_EQ(ActionMoveHelicopterAnimation::CurveFor(start, finish, 150).size(), 4u);
    EXPECT_EQ(ActionMoveHelicopterAnimation::CurveFor(start, finish, 60).size(), 3u);
    EXPECT_EQ(ActionMoveHelicopterAnimation::CurveFor(start, finish, 0).size(), 2u);
    const auto curve = ActionMoveHelicopterAnimation::CurveFor(start, finish, 90);
    EXPECT_NEAR(curve[1].x, 0, 1e-4);
    EXPECT_NEAR(curve[1].y, 20, 1e-4);
}

TEST(HelicopterFlight, AYawShowsTheNearestOfEightHeadings) {
    // Each heading covers 45 degrees around its middle, so 0 changes to 1 between 22 and 23.
    // Negative yaws wrap round: -90 is 270, heading 6.
    const std::pair<float, int> headings[] = {{0, 0},   {22, 0},  {23, 1},   {90, 2},
                                              {-90, 6}, {180, 4}, {-170, 4}, {337, 7}};
    for (const auto& [yaw, heading] : headings) {
        EXPECT_EQ(FlyingVehicleSprite::HeadingOf(yaw), heading) << yaw;
    }
}

} // namespace
} // namespace brumvale
