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

// Objects put down one after another, with now and then one taken away, moved, or another change that
// the kept order cannot follow.
TEST(DrawOrder, KeptOrderEqualsAFreshOneAfterEachChange) {
    unsigned seed = 100;
    for (const int count : {1, 40, 300}) {
        for (const int cellsEach : {1, 4, 9, 30}) {
            const auto pool = RandomFootprints(2 * count, cellsEach, ++seed);
            std::mt19937 random(seed);
            std::vector<IsoObjectComparable> records;
            DrawOrder kept;
            for (const IsoObjectComparable& next : pool) {
                switch (random() % 10) {
                case 0: // taken away
                    if (!records.empty()) {
                        records.erase(records.begin() + random() % records.size());
                    }
                    break;
                case 1: // moved: taken away and put down again last
                    if (!records.empty()) {
                        const auto moved = records.begin() + random() % records.size();
                        std::rotate(moved, moved + 1, records.end());
                        records.back().coordX += 1;
                        records.back().right += 1;
                    }
                    break;
                case 2: // put down twice before a sort
                    records.push_back(next);
                    records.push_back(next);
                    records.back().coordY -= 3;
                    records.back().front -= 3;
                    break;
                case 3: // one grows where it stands, as on an upgrade, and another is put down
                    if (!records.empty()) {
                        IsoObjectComparable& grown = records[random() % records.size()];
                        grown.right += 1;
                        grown.front += 1;
                    }
                    records.push_back(next);
                    break;
                case 4: // one comes to stand amid the list, as a flat object that becomes a standing one
                    records.insert(records.begin() + random() % (records.size() + 1), next);
                    break;
                default:
                    records.push_back(next);
                }
                // BackToFront itself is held to the all-pairs order above.
                ASSERT_EQ(kept.Update(records), BackToFront(records))
                    << "seed " << seed << ", " << records.size() << " records";
            }
        }
    }
}

TEST(DrawOrder, ObjectsPutDownAmongOthers) {
    // A row of 2x2 houses with a road in front, and one put down in each place that touches them.
    std::vector<IsoObjectComparable> base;
    for (int x = 0; x < 12; x += 2) {
        base.push_back({x, 0, x + 2, 2});
    }
    base.push_back({0, 3, 2, 5, true});
    base.push_back({6, 4, 8, 6, true});
    for (int x = -2; x <= 12; ++x) {
        for (int y = -2; y <= 6; ++y) {
            for (const bool isRoad : {false, true}) {
                DrawOrder kept;
                kept.Update(base);
                std::vector records = base;
                records.push_back({x, y, x + (isRoad ? 2 : 1), y + (isRoad ? 2 : 3), isRoad});
                ASSERT_EQ(kept.Update(records), PlainDepthSort(records).order)
                    << x << " " << y << (isRoad ? " road" : "");
            }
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
