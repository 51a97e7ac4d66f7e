/*
 * Takes plants through growth by moving the clock, asking for a visual update and checking the
 * picture and state that follow. Plants are loaded from parameter lines, so their age is the clock
 * less the start time in the line. The last case leaves the updates to the scheduler instead.
 */
#include "content/globals/game_constants.h"
#include "field/extensions/grow_data.h"
#include "field/grow_manager.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

class GrowthTest : public FieldTest {
protected:
    // Using twice the object count as x keeps plants loaded one after another off each other's
    // cells.
    GameFieldObjectPtr Sow(const char* id, int state = GameConstants::STATE_PLANT_GROWING,
                           int secondsAgo = 0) {
        return Load(
            fmt::format("{}|{}|0|{}|{}", id, 2 * field->getObjectsCount(), state, kStartTime - secondsAgo));
    }

    // Skips add up within a test, and the update must come after the skip to see the new time.
    std::string PictureAfter(double seconds, const GameFieldObjectPtr& plant) {
        Skip(seconds);
        plant->growData()->updateVisualState();
        return plant->pictureUrl();
    }
};

TEST_F(GrowthTest, ACropGrowsRipensAndWithersOnTime) {
    const auto crop = Sow("wheat");
    GameFieldObjectGrowData& growth = *crop->growData();
    EXPECT_EQ(PictureAfter(49, crop), "wheat_1.png");
    // This is second 99. The crop ripens at 100 and withers at 150, still wearing its ripe
    // picture.
    EXPECT_EQ(PictureAfter(50, crop), "wheat_2.png");
    EXPECT_TRUE(growth.canBoost());
    EXPECT_EQ(PictureAfter(1, crop), "wheat_3.png");
    PictureAfter(49, crop);
    EXPECT_TRUE(growth.isReady());
    EXPECT_EQ(PictureAfter(1, crop), "wheat_3.png");
    EXPECT_TRUE(growth.isWithered());

    // One update must carry an overdue crop past ripe to withered.
    const auto forgotten = Sow("wheat", GameConstants::STATE_PLANT_GROWING, 1000);
    forgotten->growData()->updateVisualState();
    EXPECT_TRUE(forgotten->growData()->isWithered());
}

TEST_F(GrowthTest, AHarvestedTreeKeepsItsCrownAndNeverWithers) {
    const auto tree = Sow("apple_tree", GameConstants::STATE_PLANT_GROWING_REPEAT);
    EXPECT_EQ(PictureAfter(20, tree), "apple_2.png");
    EXPECT_EQ(PictureAfter(100'000, tree), "apple_5.png");
    EXPECT_TRUE(tree->growData()->isReady());
}

TEST_F(GrowthTest, ARipePlantLooksRipeWhateverTheClockSays) {
    for (const char* id : {"wheat", "apple_tree"}) {
        const auto spedUp = Sow(id);
        spedUp->growData()->setState(GameConstants::STATE_PLANT_GROW_SPEEDUP);
        PictureAfter(0, spedUp);
        EXPECT_TRUE(spedUp->growData()->isReady());
        EXPECT_EQ(PictureAfter(1, spedUp), Item(id)->url);
        // A plant loaded as grown shows the item's own picture before any visual update.
        EXPECT_EQ(Sow(id, GameConstants::STATE_PLANT_GROWED)->pictureUrl(), Item(id)->url);
    }
}

TEST_F(GrowthTest, TheSchedulerRipensOnePlantATickInTurn) {
    GrowManager& scheduler = GrowManager::instance();
    GameFieldObjects trees;
    for (int i = 0; i < 3; ++i) {
        trees.push_back(Sow("apple_tree", GameConstants::STATE_PLANT_GROWING, 1000));
        scheduler.registerGrowingObject(trees.back());
        // The first tree is registered again each round; if repeats were queued, the second tick
        // would go to it and still give "x..".
        scheduler.registerGrowingObject(trees.front());
    }
    const auto ripeAfterTick = [&] {
        scheduler.update();
        std::string ripe;
        for (const GameFieldObjectPtr& tree : trees) {
            ripe += tree->growData()->isReady() ? 'x' : '.';
        }
        return ripe;
    };
    // Nothing ripens before onGameInitialized, though all three trees are long overdue.
    EXPECT_EQ(ripeAfterTick(), "...");
    scheduler.onGameInitialized();
    EXPECT_EQ(ripeAfterTick(), "x..");
    EXPECT_EQ(ripeAfterTick(), "xx.");
    EXPECT_EQ(ripeAfterTick(), "xxx");
}

} // namespace
} // namespace brumvale
