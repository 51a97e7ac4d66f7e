/*
 * Drives one Inventory per test through loading, reserving, spending and display updates. Amounts
 * reads the three figures of an entry together, so a test sees at once which of them an operation
 * moved. Log checks count the complaints left by refused or clipped operations, and Load supplies
 * catalogue items where order or warehouse counting depends on them.
 */
#include "content/content_test.h"
#include "content/player/inventory.h"

namespace brumvale {
namespace {

class InventoryTest : public ContentTest {
protected:
    /// Held, available and shown.
    std::tuple<int, int, int> Amounts(std::string_view id) {
        const InventoryItem& item = inventory.getItem(id);
        return {item.value(), item.qty(), item.visualQty()};
    }

    Inventory inventory;
};

TEST_F(InventoryTest, Reservations) {
    inventory.setItemQtyOnLoad("oil", 10);
    inventory.reserve("oil", 5);
    // The held amount stays at 10 until the reserve is used; reserving takes 5 from the available
    // and shown amounts at once.
    EXPECT_EQ(Amounts("oil"), std::tuple(10, 5, 5));
    inventory.useReserve("oil", 3);
    EXPECT_EQ(Amounts("oil"), std::tuple(7, 5, 5));
    inventory.cancelReserve("oil", 2);
    // Cancelling gives the remaining 2 back to the available amount, while the shown one stays at
    // 5.
    EXPECT_EQ(Amounts("oil"), std::tuple(7, 7, 5));
}

TEST_F(InventoryTest, TakingTooMuchNeverWraps) {
    inventory.setItemQtyOnLoad("oil", 10);
    inventory.reserve("oil", 4);
    inventory.modifyItem("oil", -7, true);
    // Taking 7 from 6 available stops at zero and leaves the 4 reserved units alone, so 4 are
    // still held rather than 10 - 7 = 3.
    EXPECT_EQ(Amounts("oil"), std::tuple(4, 0, 0));
    inventory.reserve("oil", 1);
    // Using 9 of 4 reserved spends the 4 and logs an error; the cancel after it finds nothing
    // reserved and logs the second.
    inventory.useReserve("oil", 9);
    inventory.cancelReserve("oil", 1);

    EXPECT_EQ(Amounts("oil"), std::tuple(0, 0, 0));
    EXPECT_EQ(log.TakeErrors("Value for item oil cannot be negative"), 1);
    EXPECT_EQ(log.TakeErrors("Cannot reserve 1 x oil"), 1);
    EXPECT_EQ(log.TakeErrors("There is no reserved"), 2);
}

TEST_F(InventoryTest, AnnouncesEachAmountInOrder) {
    std::vector<std::string> heard;
    for (const char* type : {"valueChanged", "realValueChanged", "visualValueChanged"}) {
        inventory.addEventListener(type, [&](const FEvent& event) {
            const auto& change = event.As<InventoryEvent>();
            EXPECT_EQ(event.target(), &inventory);
            heard.push_back(
                fmt::format("{} {} {}>{}", event.type(), change.itemId, change.oldValue, change.newValue));
        });
    }
    inventory.getItem("hut:finished").Changed.Add([&](int, int now) {
        heard.push_back(std::to_string(now));
    });

    inventory.setItemQtyOnLoad("hut:finished", 1);
    inventory.modifyItem("hut:finished", 5, false);
    // The load to 1 was silent. With false as the last argument, the shown amount waits for
    // finishModify, and the entry's own Changed fires between the two inventory events.
    EXPECT_THAT(heard, testing::ElementsAre("valueChanged hut:finished 1>6", "6",
                                            "realValueChanged hut:finished 1>6"));
    inventory.finishModify("hut:finished", 5);
    EXPECT_EQ(heard.back(), "visualValueChanged hut:finished 1>6");
}

TEST_F(InventoryTest, BuiltVariants) {
    EXPECT_EQ(inventory.getItemQtyTotal("hut"), 0u);
    // Asking for a total adds no entry, unlike getItem.
    EXPECT_TRUE(inventory.Items().empty());
    EXPECT_EQ(inventory.getItem("hut:finished").libraryItemId, "hut");
    EXPECT_EQ(inventory.GetBetterItemForLibraryItemId("hut").flag, std::nullopt);

    inventory.modifyItem("hut", 1, true);
    inventory.modifyItem("hut:finished", 2, true);
    EXPECT_EQ(inventory.GetBetterItemForLibraryItemId("hut").flag, "finished");
    EXPECT_EQ(inventory.getItemQtyTotal("hut"), 3u);
}

TEST_F(InventoryTest, EntriesStaySortedAndMayBeAddedDuringAWalk) {
    Load(Item("z", "<shop tabMisc='1'/>"));
    inventory.getItem("b");
    inventory.getItem("z");
    // The walk covers just the entries present at its start: b and z give ab and az, and these are
    // not visited in turn.
    for (const InventoryItem* item : inventory.Items()) {
        inventory.getItem("a" + item->id);
    }

    std::vector<std::string> ids;
    for (const InventoryItem* item : inventory.Items()) {
        ids.push_back(item->id);
    }
    // The entry with a catalogue item comes first, then the others by id.
    EXPECT_THAT(ids, testing::ElementsAre("z", "ab", "az", "b"));
}

TEST_F(InventoryTest, CountsTheOccupiedEntriesOfTheSecondWarehouse) {
    Load(Item("hut", "<modifierData modWarehouse2='-1'/>"));
    const auto counts = [&] {
        return std::pair<int, int>(inventory.numOfWarehouse2Items(), inventory.numOfWarehouse2ItemsVisual());
    };
    inventory.setItemQtyOnLoad("hut:finished", 1);
    inventory.setItemQtyOnLoad("wheat", 1);
    inventory.modifyItem("hut", 2, false);
    // Entries are counted, not units: two units of hut add one. The shown count lags because the
    // change was made without display, and wheat does not count.
    EXPECT_EQ(counts(), std::pair(2, 1));
    inventory.modifyItem("hut", 3, true);
    EXPECT_EQ(counts(), std::pair(2, 2));
    inventory.modifyItem("hut:finished", -1, true);
    EXPECT_EQ(counts(), std::pair(1, 1));
}

} // namespace
} // namespace brumvale
