#include "foundation/display/display_tree.h"
#include "support/field_test.h"
#include "support/plain_depth_sort.h"

namespace brumvale {
namespace {

TEST(DrawOrder, EqualsTheAllPairsOrderOnRandomFields) {
    unsigned seed = 0;
    for (const int count : {0, 1, 2, 3, 17, 64, 65, 400}) {
        // From heaps full of cycles to objects far apart.
        for (const int cellsEach : {1, 4, 9, 30, 200}) {
            const auto records = RandomFootprints(count, cellsEach, ++seed);
            EXPECT_EQ(BackToFront(records), PlainDepthSort(records).order) << "seed " << seed;
        }
    }
}

TEST(DrawOrder, ALongRowListedFrontFirstNeedsNoDeepCalls) {
    std::vector<IsoObjectComparable> row;
    for (int x = 100'000; x > 0; --x) {
        row.push_back({x, 0, x + 1, 1});
    }
    EXPECT_TRUE(std::ranges::is_sorted(BackToFront(row), std::greater{}));
}

using DepthSortTest = FieldTest;

TEST_F(DepthSortTest, StandingObjectsGoBackToFrontAndFlatOnesAfterThem) {
    const auto trail = Add("forest_trail", -9, -9);
    const auto front = Add("wheat", 4, 0);
    const auto market = Add("market_l1", 0, 0);
    const auto road = Add("road_2x2", -2, 5);
    const auto carried = Add("rock", -20, -20);
    field->containerAir()->addChild(carried);
    field->sort();
    EXPECT_THAT((std::vector{road->depth(), market->depth(), front->depth(), trail->depth()}),
                testing::ElementsAre(0, 1, 2, 3));

    DisplayTree::stage()->needUpdate = false;
    field->sort();
    EXPECT_FALSE(DisplayTree::stage()->needUpdate);
}

} // namespace
} // namespace brumvale
