/*
 * Tests the helper that sums up the items needed by buildings ready to be opened, and that decides
 * when a refresh is due. The helper reads the player's inventory at the time of the question, so
 * items gained after it was built count too.
 */
#include "missions/manager/finish_building_helper.h"

#include "content/player/inventory.h"
#include "support/field_test.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class FinishBuildingHelperTest : public FieldTest {
protected:
    GameFieldObjectPtr AwaitOpening(std::string_view id, int x) {
        const GameFieldObjectPtr building = Add(id, x, 0);
        building->buildingData()->setState(BuildingState::READY_FOR_OPENING);
        helper.AddBuildig(building);
        return building;
    }

    /// The ticks, counted from 1, on which a refresh is asked for.
    std::vector<int> Refreshes(int ticks) {
        std::vector<int> found;
        for (int tick = 1; tick <= ticks; ++tick) {
            // Asking is what moves the helper's clock, so one call is one tick and the ticks go on
            // from one call of Refreshes to the next.
            if (helper.IsUpdateRequired()) {
                found.push_back(tick);
            }
        }
        return found;
    }

    // Must be declared before the helper, which is constructed with it and goes on using it.
    Inventory inventory;
    FinishBuildingHelper helper{inventory};
};

TEST_F(FinishBuildingHelperTest, AddsUpWhatThePlayerLacks) {
    const GameFieldObjectPtr first = AwaitOpening("garage_l1", 0);
    AwaitOpening("garage_l1", 10);
    inventory.modifyItem("item_planks", 6, true);
    // Two garages of 5 planks each make 10, and the 6 in the inventory leave 4 to find. With one
    // garage gone, 5 are needed and 6 are there, so planks drop out of the list and do not appear
    // as zero or less.
    EXPECT_THAT(helper.GetTotalRequiredItems(), ElementsAre(Pair("item_planks", 10)));
    EXPECT_THAT(helper.GetRequiredItems(), ElementsAre(Pair("item_planks", 4)));
    helper.RemoveBuilding(first);
    EXPECT_THAT(helper.GetRequiredItems(), IsEmpty());
}

TEST_F(FinishBuildingHelperTest, AsksOnceAfterTheLastBuildingThatNeedsItems) {
    AwaitOpening("garage_l1", 0);
    EXPECT_THAT(Refreshes(100), IsEmpty());
    AwaitOpening("garage_l1", 10);
    EXPECT_THAT(Refreshes(40), IsEmpty());
    AwaitOpening("market_l1", 20);
    // The market starts the wait of 200 ticks afresh. Counted from the second garage, 40 ticks
    // earlier, the refresh would have come at 160. The remaining 800 ticks bring no second one.
    EXPECT_THAT(Refreshes(1000), ElementsAre(200));
}

} // namespace
} // namespace brumvale
