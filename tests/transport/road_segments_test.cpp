/*
 * Tests a sparse grid that stores values in chunks, the direction flags, and the model that
 * divides roads into straight runs. A run is a segment with its cells in order; crossings and
 * turns belong to none and so separate the runs around them. Adding or removing one piece can
 * therefore split, shorten or join segments, and the model announces each coming and going through
 * its two events. The fixture mirrors those events in a list of its own, to be compared with the
 * model's.
 */
#include "transport/roads/field_mask.h"
#include "transport/roads/road_segments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace brumvale::transport {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(FieldMaskTest, ChunksAreFoundByRoundingDown) {
    const FieldMask<int> mask({8, 8}, 0);
    // With chunks of 8, -1 belongs to chunk -1 and -9 to chunk -2. Division that cuts towards zero
    // would put -1 into chunk 0, together with 7.
    const std::pair<int, int> cases[] = {{-1, -1}, {-8, -1}, {-9, -2}, {0, 0}, {7, 0}, {8, 1}, {16, 2}};
    for (const auto& [x, chunk] : cases) {
        EXPECT_EQ(mask.GetSegmentKey({x, x}), (Cell{chunk, chunk})) << x;
    }
}

TEST(FieldMaskTest, OnlyChunksWithValuesTakeRoomAndEmptiedOnesAreReused) {
    FieldMask<int> mask({8, 8}, 0);
    mask.Set({3, -5}, 0);
    EXPECT_EQ(mask.SegmentCount(), 0);

    mask.Set({3, -5}, 7);
    mask.Set({4, -5}, 9);
    // Writing the same value again must not raise the count.
    mask.Set({4, -5}, 9);
    EXPECT_EQ(mask.Get({3, -5}), 7);
    EXPECT_EQ(mask.Get({3, 5}), 0);
    EXPECT_EQ(mask.Count(), 2);
    EXPECT_EQ(mask.SegmentCount(), 1);

    // Writing the empty value takes an entry out. When the last one goes, the chunk is no longer
    // counted but is kept for reuse.
    mask.Set({3, -5}, 0);
    mask.Set({4, -5}, 0);
    EXPECT_EQ(mask.Count(), 0);
    EXPECT_EQ(mask.SegmentCount(), 0);
    EXPECT_EQ(mask.CachedSegmentCount(), 1);

    // The reused chunk is all empty again, wherever it now lies.
    mask.Set({100, 100}, 1);
    // 100 rounds down to chunk 12, which covers 96 to 103, so both empty cells read below lie in
    // the reused chunk.
    EXPECT_EQ(mask.CachedSegmentCount(), 0);
    EXPECT_EQ(mask.Get({100, 101}), 0);
    EXPECT_EQ(mask.Get({99, 101}), 0);
    EXPECT_EQ(mask.Count(), 1);
}

TEST(RoadDirectionTest, KnowsTheShapesOfItsValues) {
    EXPECT_EQ(Opposite(Direction::NW), Direction::SE);
    EXPECT_EQ(Opposite(Direction::SW), Direction::NE);
    EXPECT_EQ(Opposite(Direction::Vertical), Direction::None);
    EXPECT_EQ(ToVector2Int(Direction::NE), (Cell{0, -1}));
    EXPECT_EQ(ToVector2Int(Direction::Cross), (Cell{0, 0}));
    EXPECT_EQ(RotationsFromNorthWest(Direction::SW), 3);
    // A direction is a set of four side bits: one side makes an end, two make a straight piece or
    // a turn, three or four make a crossing.
    for (int value = 0; value <= 15; ++value) {
        const auto direction = static_cast<Direction>(value);
        const int sides = std::popcount(static_cast<unsigned>(value));
        EXPECT_EQ(IsEnd(direction), sides == 1) << value;
        EXPECT_EQ(IsCross(direction), sides >= 3) << value;
        EXPECT_EQ(IsStraight(direction) || IsTurn(direction), sides == 2) << value;
    }
}

/// Road pieces by their origins, with the segments that the model announces.
class RoadSegmentsTest : public testing::Test {
protected:
    // The list is kept by the events alone, so a change that the model makes without announcing it
    // shows up as a difference from Segments().
    RoadSegmentsTest() {
        roads.EventSegmentAdded.Add([this](RoadSegment* segment) { announced.push_back(segment); });
        roads.EventSegmentRemoved.Add([this](RoadSegment* segment) { std::erase(announced, segment); });
    }

    /// Each segment as its cells' positions, in order.
    std::vector<std::vector<Cell>> Runs() const {
        std::vector<std::vector<Cell>> runs;
        for (const RoadSegment* segment : roads.Segments()) {
            auto& run = runs.emplace_back();
            for (const RoadCell* cell : segment->Cells()) {
                run.push_back(cell->Position);
                EXPECT_EQ(cell->Segment, segment);
            }
        }
        return runs;
    }

    // Needs a piece at the position. The result is null where that piece is a crossing.
    RoadSegment* SegmentAt(Cell position) const { return roads.GetCellAt(position)->Segment; }

    RoadSegments roads;
    std::vector<RoadSegment*> announced;
};

TEST_F(RoadSegmentsTest, ACrossingSplitsARowAndTakingItAwayJoinsItAgain) {
    roads.OnAddRoad({0, 0});
    roads.OnAddRoad({2, 0});
    roads.OnAddRoad({4, 0});
    EXPECT_THAT(Runs(), ElementsAre(ElementsAre(Cell{0, 0}, Cell{2, 0}, Cell{4, 0})));
    EXPECT_EQ(roads.Segments().front()->ToString(), "Segment (RoadCell((0, 0)):RoadCell((4, 0)))");

    // This gives (2, 0) a third neighbour and makes it a crossing. It leaves its segment, and the
    // row falls into single pieces.
    roads.OnAddRoad({2, 2});
    EXPECT_TRUE(roads.GetCellAt({2, 0})->IsCross);
    EXPECT_EQ(SegmentAt({2, 0}), nullptr);
    EXPECT_THAT(Runs(), UnorderedElementsAre(ElementsAre(Cell{0, 0}), ElementsAre(Cell{4, 0}),
                                             ElementsAre(Cell{2, 2})));

    roads.OnRemoveRoad({2, 2});
    EXPECT_FALSE(roads.GetCellAt({2, 0})->IsCross);
    EXPECT_THAT(Runs(), ElementsAre(ElementsAre(Cell{0, 0}, Cell{2, 0}, Cell{4, 0})));
    EXPECT_THAT(announced, ElementsAre(roads.Segments().front()));
}

TEST_F(RoadSegmentsTest, ATurnBelongsToNoSegment) {
    roads.OnAddRoad({0, 0});
    roads.OnAddRoad({2, 0});
    // Now (2, 0) has two neighbours at a right angle, so it is a turn and leaves the run that it
    // formed with (0, 0).
    roads.OnAddRoad({2, 2});
    EXPECT_TRUE(roads.GetCellAt({2, 0})->IsTurn);
    EXPECT_THAT(Runs(), UnorderedElementsAre(ElementsAre(Cell{0, 0}), ElementsAre(Cell{2, 2})));

    // Straightened again, the corner joins the piece that it still touches.
    roads.OnRemoveRoad({2, 2});
    EXPECT_FALSE(roads.GetCellAt({2, 0})->IsTurn);
    EXPECT_THAT(Runs(), ElementsAre(ElementsAre(Cell{0, 0}, Cell{2, 0})));
}

TEST_F(RoadSegmentsTest, TakingAPieceOutOfARowSplitsItInOrder) {
    for (int y = 0; y <= 8; y += 2) {
        roads.OnAddRoad({10, y});
    }
    roads.OnRemoveRoad({10, 4});
    EXPECT_THAT(Runs(),
                ElementsAre(ElementsAre(Cell{10, 0}, Cell{10, 2}), ElementsAre(Cell{10, 6}, Cell{10, 8})));
    // Filled in from the middle, the two halves become one again.
    roads.OnAddRoad({10, 4});
    EXPECT_THAT(Runs(),
                ElementsAre(ElementsAre(Cell{10, 0}, Cell{10, 2}, Cell{10, 4}, Cell{10, 6}, Cell{10, 8})));
    // Equal in content and order, so neither half is still announced after the join.
    EXPECT_EQ(announced, roads.Segments());
}

// No side piece is laid here: the junction at y = 8 follows from the position alone. Were the
// lanes joined in each row, every piece would be a crossing or a turn, and no run would remain.
TEST_F(RoadSegmentsTest, TheLanesOfTheMainRoadMeetOnlyAtTheJunction) {
    for (int y = 4; y <= 12; y += 2) {
        roads.OnAddRoad({-6, y});
        roads.OnAddRoad({-4, y});
    }
    for (int y = 4; y <= 12; y += 2) {
        const bool junction = y == 8;
        EXPECT_EQ(Has(roads.GetCellAt({-4, y})->Connections, Direction::NW), junction) << y;
        EXPECT_EQ(Has(roads.GetCellAt({-6, y})->Connections, Direction::SE), junction) << y;
        EXPECT_EQ(roads.GetCellAt({-4, y})->IsCross, junction) << y;
    }
    EXPECT_THAT(Runs(), UnorderedElementsAre(ElementsAre(Cell{-6, 4}, Cell{-6, 6}),
                                             ElementsAre(Cell{-4, 4}, Cell{-4, 6}),
                                             ElementsAre(Cell{-6, 10}, Cell{-6, 12}),
                                             ElementsAre(Cell{-4, 10}, Cell{-4, 12})));
}

TEST_F(RoadSegmentsTest, RefusesAPieceTwiceAndOneThatIsNotThere) {
    roads.OnAddRoad({2, 4});
    EXPECT_THROW(
        {
            try {
                roads.OnAddRoad({2, 4});
            } catch (const std::logic_error& error) {
                // EXPECT_THROW looks only at the type, so the text is checked here and the error
                // is thrown on.
                EXPECT_STREQ(error.what(), "Road already exists (2, 4)");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(roads.OnRemoveRoad({4, 4}), std::logic_error);
}

TEST_F(RoadSegmentsTest, ClearingTheRoadsAgainWithdrawsEverySegment) {
    const auto layRow = [&] {
        for (int x = 0; x <= 8; x += 2) {
            roads.OnAddRoad({x, 0});
        }
        // Turns (4, 0) into a crossing, which leaves three segments: (0, 0) with (2, 0), (6, 0)
        // with (8, 0), and (4, 2) alone.
        roads.OnAddRoad({4, 2});
    };
    const auto clearRow = [&] {
        roads.OnRemoveRoad({4, 2});
        for (int x = 0; x <= 8; x += 2) {
            roads.OnRemoveRoad({x, 0});
        }
    };
    layRow();
    clearRow();
    EXPECT_THAT(roads.Segments(), IsEmpty());
    EXPECT_THAT(announced, IsEmpty());
    // A second round over the same cells would stumble over anything that the first had left
    // behind.
    layRow();
    EXPECT_EQ(Runs().size(), 3u);
    clearRow();
    EXPECT_THAT(announced, IsEmpty());
}

} // namespace
} // namespace brumvale::transport
