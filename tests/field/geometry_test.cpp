/*
 * Pins down the grid arithmetic: projecting cells to the world and back, rounding to sectors and
 * snaps, and the four directions. The cases need no field and leave no state behind.
 */
#include "field/game_field.h"
#include "field/geometry/direction.h"
#include "field/geometry/iso_math.h"

#include <gtest/gtest.h>

namespace brumvale {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(IsoMath, ProjectsCellsAndBringsBackOnlyThoseOnTheGround) {
    EXPECT_EQ(IsoMath::ToWorld(1, 0), Vec3(16, -16, 0));
    EXPECT_EQ(IsoMath::ToWorld(0, 1), Vec3(-32, -8, 0));
    EXPECT_EQ(IsoMath::ToWorld(0, 0, 1), Vec3(0, 16, 1));
    EXPECT_EQ(IsoMath::ToIso(IsoMath::ToWorld(3, 5)), Vec3(3, 5, 0));
    // ToIso takes x and y as if the point lay on the ground: height 2 lifts (-112, -88) to (-112,
    // -56), which solves to (1.4, 4.2).
    EXPECT_EQ(IsoMath::ToIso(IsoMath::ToWorld(3, 5, 2)), Vec3(1.4f, 4.2f, 2));
    EXPECT_EQ(GameField::isoToScreen({2, 1, 7}), Point3D(0, 40, 0));
    EXPECT_EQ(IsoMath::GetFloorBounds({2, 2}), (engine::Rect{{-64, 0}, {32, 48}}));
    EXPECT_NEAR(IsoMath::Rotate({1, 0}, 90).y, 1, 1e-6);
}

TEST(IsoMath, RoundsNegativeCellsDown) {
    // Truncating division would give 0 for -1 and merge the sectors on both sides of an axis.
    EXPECT_EQ(IsoMath::Sector({-1, -1}), (Cell{-8, -8}));
    EXPECT_EQ(IsoMath::Sector({7, 8}), (Cell{0, 8}));
    EXPECT_EQ(IsoMath::Sector({-8, 15}), (Cell{-8, 8}));
    EXPECT_EQ(IsoMath::SnapTo({-1.5f, 3.2f, 0}, 2, 2), (Cell{-2, 2}));
    EXPECT_EQ(IsoMath::Floor(Vec2(-0.1f, 0.9f)), (Cell{-1, 0}));
}

TEST(Direction, StepsOppositesAndSidesAgree) {
    using namespace Direction;
    for (const int direction : {NW, NE, SE, SW}) {
        const Cell step = getCoordsByDirection(direction);
        EXPECT_EQ(getDirectionByCoords(step.x, step.y), direction);
        EXPECT_EQ(getCoordsByDirection(getOppositeDirection(direction)), step * -1);
        EXPECT_EQ(getDirection(Cell{0, 0}, Cell{2, 2}, step * 2), direction);
    }
    // (2, 2) meets the 2x2 square at a corner only, so no side faces it.
    EXPECT_EQ(getDirection(Cell{0, 0}, Cell{2, 2}, Cell{2, 2}), UNDEFINED);
    EXPECT_EQ(getDirectionByCoords(-1, 1), NW);
    EXPECT_EQ(getOppositeDirection(UNDEFINED), UNDEFINED);
}

} // namespace
} // namespace brumvale
