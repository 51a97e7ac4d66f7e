/*
 * Checks the links between neighbouring road pieces, the segments that connected pieces form, and
 * what buildings learn from them. The tests lay and lift pieces through the manager and compare
 * the outcome with expected sets of cells; the last one makes hundreds of random changes and
 * compares each result with a rebuild. Pieces lie two cells apart, and the two lanes of the main
 * road run at x = -6 and x = -4.
 */
#include "field/roads/road_segment_vo.h"
#include "transport/transport_test.h"

#include <random>

namespace brumvale {
namespace {

using testing::ElementsAre;
using Partition = std::set<std::set<Cell>>;

class RoadGraphTest : public TransportTest {
protected:
    // Sets of cells make the order of segments and pieces irrelevant. A piece listed in two
    // segments fails the check of its own segment pointer, one listed twice in the same segment
    // fails the insert, and a segment left without pieces shows up as an empty set.
    Partition Segments() const {
        Partition segments;
        for (const RoadSegmentVOPtr& segment : manager.roadSegments()) {
            std::set<Cell> cells;
            for (const GameFieldObjectPtr& piece : segment->roads()) {
                EXPECT_EQ(piece->roadData()->segment.get(), segment.get());
                EXPECT_TRUE(cells.insert(piece->cell()).second);
            }
            segments.insert(cells);
        }
        return segments;
    }

    /// The segments by a flood fill over positions. Only across the main road, whose lanes are joined or not
    /// by their history, does it read a link.
    Partition SegmentsFromScratch() const {
        std::set<Cell> left;
        for (const GameFieldObjectPtr& object : field->getAllObjects()) {
            if (object->isRoad()) {
                left.insert(object->cell());
            }
        }
        Partition segments;
        while (!left.empty()) {
            std::vector<Cell> found{left.extract(left.begin()).value()};
            for (std::size_t i = 0; i < found.size(); ++i) {
                for (int direction = 0; direction < Direction::kCount; ++direction) {
                    // A copy, because push_back below may move the elements of found while the
                    // loop is still walking over them.
                    const Cell from = found[i];
                    const Cell to = from + Direction::getCoordsByDirection(direction) * 2;
                    const bool crossesLanes = std::min(from.x, to.x) == -6 && std::max(from.x, to.x) == -4;
                    if ((!crossesLanes || Road(-6, from.y).se) && left.erase(to) > 0) {
                        found.push_back(to);
                    }
                }
            }
            segments.emplace(found.begin(), found.end());
        }
        return segments;
    }
};

TEST_F(RoadGraphTest, SidesConnectAndCornersOnlyLink) {
    Lay(10, 10);
    Lay(12, 12);
    // The two pieces touch only at a corner: they know each other but stay two segments until a
    // piece at (12, 10) shares a side with both.
    EXPECT_EQ(Road(10, 10).ss.get(), &Road(12, 12));
    EXPECT_EQ(Road(12, 12).nn.get(), &Road(10, 10));
    EXPECT_EQ(Segments().size(), 2u);

    const RoadSegmentVO* northWestOne = Road(10, 10).segment.get();
    const GameFieldObjectPtr bridge = Lay(12, 10);
    ASSERT_EQ(Segments(), (Partition{{{10, 10}, {12, 10}, {12, 12}}}));
    // The joined segment is the object that (10, 10) already had, not a new one.
    EXPECT_EQ(bridge->roadData()->segment.get(), northWestOne);

    Lift(bridge);
    EXPECT_EQ(Segments(), (Partition{{{10, 10}}, {{12, 12}}}));
    EXPECT_FALSE(Road(10, 10).se || Road(12, 12).ne || bridge->roadData()->segment);
    EXPECT_FALSE(manager.roadAtPositionExists(12, 10));
}

TEST_F(RoadGraphTest, MisuseIsLoggedAndChangesNothing) {
    const GameFieldObjectPtr piece = Lay(10, 10);
    manager.addRoad(Make("road_2x2", 10, 10), true);
    manager.removeRoad(Make("road_2x2", 20, 20));
    // This piece was never added, so it has no segment, even though another piece lies on its
    // cell.
    manager.removeRoadFromSegment(Make("road_2x2", 10, 10));
    EXPECT_EQ(log.TakeErrors("Road already exists"), 1);
    EXPECT_EQ(log.TakeErrors("Road not exists"), 1);
    EXPECT_EQ(log.TakeErrors("without segment"), 1);
    EXPECT_EQ(Segments(), (Partition{{{10, 10}}}));
}

// The piece at (-2, 20) is there before the lanes and opens a junction; the one at (-2, 12) comes
// after them and merely joins the nearer lane. The junction at y = 8 rests on the stubs at (-2, 8)
// and (-8, 8), and the lanes part there once both are lifted.
TEST_F(RoadGraphTest, TheLanesAreOneWayAndApartExceptAtJunctions) {
    const GameFieldObjectPtr early = Lay(-2, 20);
    LayMainRoad();
    Lay(-2, 12);
    for (int y = -16; y <= 28; y += 2) {
        const bool junction = y == 8 || y == 20;
        EXPECT_EQ(bool(Road(-6, y).se), junction) << y;
        EXPECT_EQ(bool(Road(-4, y).nw), junction) << y;
        EXPECT_EQ(Road(-4, y).forbiddenDirection, junction ? Direction::UNDEFINED : Direction::SW) << y;
        EXPECT_EQ(Road(-6, y).forbiddenDirection, junction ? Direction::UNDEFINED : Direction::NE) << y;
    }
    EXPECT_TRUE(Road(-4, 12).se);

    Lift(early);
    EXPECT_FALSE(Road(-6, 20).se);
    Lift(At(-2, 8));
    EXPECT_TRUE(Road(-6, 8).se) << "the stub on the other side keeps the junction";
    Lift(At(-8, 8));
    EXPECT_EQ(Segments().size(), 2u);
}

TEST_F(RoadGraphTest, FindsTheEndsOfTheMainRoadAndTheRoadsBesideABuilding) {
    EXPECT_EQ(manager.getRoadOfArrival(1), nullptr);
    LayMainRoad();
    EXPECT_EQ(manager.getRoadOfArrival(1), At(-4, 28));
    EXPECT_EQ(manager.getRoadOfDeparture(1), At(-6, 28));
    EXPECT_EQ(manager.getRoadOfArrival(2), At(-6, -16));
    EXPECT_EQ(manager.getRoadOfDeparture(2), At(-4, -16));

    const GameFieldObjectPtr market = Build("market_l1", 10, 10);
    EXPECT_EQ(manager.getNearestRoad(market), nullptr);
    // Listed from the least preferred place to the most preferred, so each new piece has to
    // displace the answer before it.
    for (const Cell better : {Cell{8, 12}, Cell{12, 8}, Cell{12, 14}, Cell{14, 12}, Cell{14, 10}}) {
        Lay(better.x, better.y);
        EXPECT_EQ(manager.getNearestRoad(market)->cell(), better);
    }
    EXPECT_THAT(manager.getNearestSeaRoads(market), ElementsAre(At(14, 10), At(14, 12)));
}

TEST_F(RoadGraphTest, ABuildingIsConnectedOnlyWhileItsRoadReachesTheMainRoad) {
    const auto market = Build("market_l1", 4, 10)->buildingData();
    Lay(4, 8);
    Lay(2, 8);
    const GameFieldObjectPtr link = Lay(0, 8);
    EXPECT_FALSE(market->isRoadExists());
    LayMainRoad();
    EXPECT_EQ(market->nearestRoadConnectedToMain(), At(4, 8)->roadData());
    Lift(link);
    EXPECT_FALSE(market->isRoadExists());

    const GameFieldObjectPtr dragged = Add("road_2x2", 0, 8);
    // With false the manager knows the piece but puts it into no segment, so the street stays cut
    // until addRoadToSegment.
    manager.addRoad(dragged, false);
    EXPECT_FALSE(market->isRoadExists());
    manager.addRoadToSegment(dragged);
    EXPECT_TRUE(market->isRoadExists());
}

TEST_F(RoadGraphTest, AfterRandomChangesEverythingEqualsARebuild) {
    constexpr int kChanges = 800;
    LayMainRoad();
    GameFieldObjects buildings;
    for (const Cell place : {Cell{0, 0}, Cell{6, 4}, Cell{2, 12}, Cell{10, 14}}) {
        buildings.push_back(Build("market_l1", place.x, place.y));
    }
    std::mt19937 random(7);
    // x is -8 or an even number from -2 to 14, so the lanes themselves are never lifted. The flood
    // fill reads the piece at x = -6 for a step between the lanes and needs it to be there.
    const auto anyCell = [&] {
        const int column = static_cast<int>(random() % 10);
        return Cell{column == 0 ? -8 : column * 2 - 4, static_cast<int>(random() % 10) * 2};
    };
    int connectedSeen = 0;
    for (int change = 0; change < kChanges; ++change) {
        const Cell from = anyCell();
        const Cell to = anyCell();
        const GameFieldObjectPtr piece = At(from.x, from.y);
        if (!piece) {
            Lay(from.x, from.y);
        } else if (piece->isRoad()) {
            Lift(piece);
            if (!At(to.x, to.y)) {
                // The same object is laid again, which would expose links or a segment left over
                // from its old place.
                piece->setCell(to);
                field->addObject(piece);
                manager.addRoad(piece, true);
            }
        }
        ASSERT_EQ(Segments(), SegmentsFromScratch()) << "change " << change;
        for (const GameFieldObjectPtr& building : buildings) {
            // The answer that the building gives must match one that the field works out from its
            // roads.
            const GameFieldObjectPtr road = field->getConnectedRoad(building, field->MainRoad());
            ASSERT_EQ(building->buildingData()->nearestRoadConnectedToMain(),
                      road ? road->roadData() : nullptr)
                << "change " << change;
            // Four buildings over 800 changes make 3200 checks. More than 200 and fewer than 2800
            // of them must find a road.
            connectedSeen += road ? 1 : 0;
        }
    }
    // The run proves little unless it has seen buildings both with a road and without.
    EXPECT_THAT(connectedSeen, testing::AllOf(testing::Gt(kChanges / 4), testing::Lt(kChanges * 7 / 2)));
}

} // namespace
} // namespace brumvale
