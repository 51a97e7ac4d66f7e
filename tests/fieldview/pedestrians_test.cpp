/*
 * Follows pedestrians from the choice of a path, over a crosswalk and back to the pool. The
 * fixture lays a small road net and hands the field to the shared CitizensManager, which starts
 * walkers on paths from PedestrianRoutes and moves them as frames pass. A crosswalk counts the
 * pedestrians on it, and the tests check that this count is given back when a walk ends or is cut
 * short. The roads must be laid before the manager is initialized.
 */
#include "engine/render/sprite_view.h"
#include "field/geometry/iso_math.h"
#include "field/roads/road_data.h"
#include "fieldview/life/animated_pedestrians.h"
#include "fieldview/life/citizens_manager.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using Walker = AnimatedPedestrians;

/// A street along x with a side road, which puts a crosswalk on the piece at (8, 4).
class PedestriansTest : public FieldTest {
protected:
    PedestriansTest() {
        // Pieces are two cells wide, so street[i] stands at x = 2 * i and street.back() is the
        // crosswalk piece at (8, 4).
        for (int x = 0; x <= 8; x += 2) {
            street.push_back(AddRoad(x, 4));
        }
        for (const int y : {2, 4, 6}) {
            AddRoad(10, y);
        }
        citizens.setGameField(field);
        citizens.Initialize();
    }

    GameFieldObjectRoadData& Crosswalk() const { return *street.back()->roadData(); }

    Walker& WalkFrom(int piece, int direction) {
        citizens.StartWalkingPedestrian(
            PedestrianRoutes::NeighborhoodsRoads(*street[piece]->roadData(), direction, 10));
        // The newest pedestrian is taken from the end of the list, so the manager has to append
        // those it starts.
        return *citizens.pedestrians().back();
    }

    void StepUntil(const Walker& walker, Walker::Phase state) {
        for (int frame = 0; walker.State() != state; ++frame) {
            // The limit stops an endless wait. In a helper, ASSERT_LT leaves only the helper, so
            // the calling test goes on after the failure.
            ASSERT_LT(frame, 3000);
            Step();
        }
    }

    GameFieldObjects street;
    CitizensManager& citizens = CitizensManager::Instance();
};

TEST_F(PedestriansTest, APathEndsOnTheFirstCrosswalkAndAvoidsTheMainRoad) {
    const PedestrianPath path =
        PedestrianRoutes::NeighborhoodsRoads(*street[1]->roadData(), Direction::SE, 10);
    // From (2, 4) the path goes over (4, 4) and (6, 4) to (8, 4): three steps between four pieces.
    ASSERT_EQ(path.Steps(), 3);
    EXPECT_EQ(path.Roads.back().gfo.get(), street.back().get());
    EXPECT_TRUE(path.HaveCrosswalk());

    EXPECT_FALSE(PedestrianRoutes::FindNeadestCross(*street[0]->roadData())) << "a dead end";
    // A straight road of its own, apart from the street, with no junction and so no crosswalk to
    // find.
    AddRoad(-4, 0);
    AddRoad(-4, 4);
    EXPECT_FALSE(PedestrianRoutes::FindNeadestCross(*AddRoad(-4, 2)->roadData()));
}

TEST_F(PedestriansTest, WalksCrossesAndGoesBackToThePool) {
    Walker& walker = WalkFrom(1, Direction::SE);
    std::vector<std::string> triggers;
    int mostOnCrosswalk = 0;
    engine::Vec2 last(0.0f);
    for (int frame = 0; !citizens.pedestrians().empty(); ++frame) {
        ASSERT_LT(frame, 3000);
        // Only changes are recorded, so the list shows the order of the animations and not their
        // length.
        if (triggers.empty() || triggers.back() != walker.GetTrigger()) {
            triggers.push_back(walker.GetTrigger());
        }
        mostOnCrosswalk = std::max(mostOnCrosswalk, Crosswalk().Pedestrians());
        // Read before the step, because the step that ends the walk also takes the walker off the
        // field.
        last = walker.node().worldPosition();
        Step();
    }
    EXPECT_THAT(triggers, ElementsAre("idle_down", "walk_down", "idle_left", "walk_left", "idle_left"));
    EXPECT_EQ(mostOnCrosswalk, 1);
    EXPECT_EQ(Crosswalk().Pedestrians(), 0);
    // (9, 6) is the middle of the crosswalk piece's far edge, as the piece covers x 8 to 10 and y
    // 4 to 6.
    EXPECT_LT(engine::Length(last - engine::Vec2(IsoMath::ToWorld(9, 6))), 3.5f);
    EXPECT_FALSE(walker.node().activeInHierarchy());
    EXPECT_EQ(&WalkFrom(1, Direction::SE), &walker);
}

TEST_F(PedestriansTest, WaitsForAVehicleAndHurriesBeforeOne) {
    citizens.StartPedestrian(street.back());
    Walker& walker = *citizens.pedestrians().back();
    // A child with this name on the road's node is what the walker takes for a vehicle. Moving it
    // in and out of the tree makes the vehicle come and go.
    engine::Node& vehicle = street.back()->node().AddChild("VehicleSprite");
    Wait(8);
    EXPECT_EQ(walker.State(), Walker::STATE_WAIT);

    vehicle.SetParent(nullptr);
    StepUntil(walker, Walker::STATE_CROSS);
    // Taken while crossing with the road free, since the hurried speed replaces it as long as a
    // vehicle is there.
    const float ownSpeed = walker.speed;
    vehicle.SetParent(&street.back()->node());
    Step();
    EXPECT_EQ(walker.speed, 16);
    vehicle.SetParent(nullptr);
    Step();
    EXPECT_EQ(walker.speed, ownSpeed);
}

TEST_F(PedestriansTest, RefreshingClearsTheCountOfACrosswalkThatIsNoLongerListed) {
    StepUntil(WalkFrom(2, Direction::SE), Walker::STATE_CROSS);
    ASSERT_TRUE(Crosswalk().havePedestrian());
    // The new road changes the junction at (8, 4) while the walker is still on it, so the
    // refreshed list no longer has this crosswalk, yet its count must drop to zero.
    AddRoad(8, 2);
    citizens.RefreshPaths();
    EXPECT_TRUE(citizens.pedestrians().empty());
    Step();
    EXPECT_FALSE(Crosswalk().havePedestrian());
}

TEST_F(PedestriansTest, BuildingsSendOutNoMoreThanTheCrosswalksAllow) {
    const GameFieldObjectPtr mill = Make("mill_l1");
    // The mill is placed so that its far edge ends at y = 4, where the street begins. The first
    // mill is made only to read its size.
    Add("mill_l1", 2, 4 - mill->isoSizeY());
    Wait(3);
    EXPECT_TRUE(citizens.pedestrians().empty()) << "paused until the first refresh";
    citizens.RefreshPaths();
    Wait(6);
    // The net has a single crosswalk, so one pedestrian is the most that may be out.
    EXPECT_EQ(citizens.pedestrians().size(), 1u);

    citizens.RefreshPaths();
    // Killing right after a refresh must also stop the walkers that the refresh would have let
    // out.
    citizens.Kill();
    Wait(3);
    EXPECT_TRUE(citizens.pedestrians().empty());
}

} // namespace
} // namespace brumvale
