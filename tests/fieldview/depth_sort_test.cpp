#include "fieldview/depth/draw_order.h"
#include "fieldview/depth/iso_sort.h"
#include "foundation/display/display_tree.h"
#include "support/field_test.h"
#include "support/plain_depth_sort.h"

#include <random>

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

// The field keeps its last order and moves a single child where it can; after each of a random series of
// placements, moves and removals it must stand as an order worked out afresh would put it.
TEST_F(DepthSortTest, TheKeptOrderOfAFieldEqualsAFreshOneAfterARandomSeriesOfChanges) {
    constexpr int kSlots = 20;
    constexpr int kSpacing = 5;
    constexpr const char* kKinds[] = {"wheat",    "rock",       "fence",       "market_l1",
                                      "road_2x2", "apple_tree", "forest_trail"};
    std::mt19937 random(7);
    std::vector<Cell> free;
    for (int x = 0; x < kSlots; ++x) {
        for (int y = 0; y < kSlots; ++y) {
            free.push_back(Cell{x, y} * kSpacing);
        }
    }
    const auto takeFree = [&] {
        const auto slot = free.begin() + random() % free.size();
        const Cell cell = *slot;
        free.erase(slot);
        return cell;
    };
    const auto order = [&] {
        std::vector<const DisplayObject*> objects;
        const FSprite& container = *field->containerObjects();
        for (int index = 0; index < container.numChildren(); ++index) {
            objects.push_back(container.getChildAt(index).get());
        }
        return objects;
    };

    std::vector<GameFieldObjectPtr> placed;
    for (int change = 0; change < 300; ++change) {
        const unsigned kind = random() % 10;
        if (kind == 0 && !placed.empty()) { // taken away
            const auto gone = placed.begin() + random() % placed.size();
            free.push_back((*gone)->cell());
            field->removeObject(*gone);
            placed.erase(gone);
        } else if (kind == 1 && !placed.empty() && !free.empty()) { // moved: lifted, put down elsewhere
            const GameFieldObjectPtr moved = placed[random() % placed.size()];
            field->removeObject(moved);
            const Cell from = moved->cell();
            const Cell to = takeFree();
            free.push_back(from);
            moved->SetPositionIso(to.x, to.y);
            field->addObject(moved);
        } else {
            // Now and then two are put down before one sort.
            for (int more = kind == 2 ? 2 : 1; more > 0 && !free.empty(); --more) {
                const Cell cell = takeFree();
                placed.push_back(Add(kKinds[random() % std::size(kKinds)], cell.x, cell.y));
            }
        }
        field->sort();
        const auto kept = order();
        DrawOrder fresh;
        IsoSort(*field, fresh).render();
        ASSERT_EQ(kept, order()) << "after change " << change;
    }
}

} // namespace
} // namespace brumvale
