/*
 * Feeds small XML catalogues to Library and checks the items, links, lists and searches that come
 * out. Ids joins item ids with spaces, so order is checked together with membership. Faulty input
 * is checked twice, by what remains in the catalogue and by how many messages of a kind were
 * logged. Later tests attach live objects to items or reset the content session, to see what stays
 * reachable and what is freed.
 */
#include "content/catalogue/tags.h"
#include "content/content_test.h"
#include "content/records/trip_vo.h"
#include "content/rules/collections_utils.h"

namespace brumvale {
namespace {

using LibraryTest = ContentTest;

struct Placed : engine::Tracked {};
struct Vehicle : engine::Tracked {};

TEST_F(LibraryTest, SkipsWhatCannotBeReadAndLoadsTheRest) {
    const Library& library = Load(Item("first") + Item("bad_number", "", "limit='1.5'") +
                                  Item("bad_row", "<use_bonus><row item='a'/></use_bonus>") +
                                  Item("bad_recipe", "<car><recipe/></car>") + Item("first", "<car/>") +
                                  "<other/>" + Item("last", "<Shop/>"));

    // The three items with unreadable content are left out, but last stays, since an unknown
    // extension costs a warning and not the item.
    EXPECT_EQ(Ids(library.items()), "first last");
    // The second first carries a car, so an empty vehicle list shows that the earlier definition
    // won.
    EXPECT_TRUE(library.vehicles().empty());
    // Ids are matched by case.
    EXPECT_EQ(library.getItemById("First"), nullptr);
    EXPECT_EQ(log.TakeErrors("Recipe id not specified"), 1);
    EXPECT_EQ(log.TakeErrors("is skipped"), 2);
    EXPECT_EQ(log.TakeErrors("Cnt attribute not specified in price"), 1);
    EXPECT_EQ(log.TakeWarnings("Duplicated item.id [first]"), 1);
    EXPECT_EQ(log.TakeWarnings("unknown node name other"), 1);
    EXPECT_EQ(log.TakeWarnings("Unknown extension found Shop for item last"), 1);
}

TEST_F(LibraryTest, TellsAbsentTextFromEmptyText) {
    const Library& library = Load("<item id='house' url='u' tooltip=''/><item url='u' title='t'/>");

    EXPECT_EQ(library.getItemById("house")->tooltip, "");
    EXPECT_EQ(library.getItemById("house")->tooltipAlter, std::nullopt);
    // An item without an id is still kept and is found under the empty text, whereas an absent id
    // finds nothing.
    EXPECT_NE(library.getItemById(""), nullptr);
    EXPECT_EQ(library.getItemById(std::optional<std::string>()), nullptr);
    EXPECT_EQ(log.TakeWarnings("LibraryItem house: attribute title cannot be null"), 1);
    EXPECT_EQ(log.TakeWarnings("LibraryItem null: attribute id cannot be null"), 1);
}

TEST_F(LibraryTest, ReadsAnElementWithVeryManyAttributes) {
    std::string attributes;
    for (int i = 0; i < 60; ++i) {
        attributes += fmt::format("note{}='x' ", i);
    }
    // The attribute that matters comes after 60 others, so a reader that stopped at some small
    // fixed number would miss it.
    EXPECT_EQ(LoadOne("", attributes + "capacity='7'")->capacity, 7u);
}

TEST_F(LibraryTest, AChainIsReadThroughItsOwnCatalogue) {
    Library library;
    // The item l3 stands before its parent and grandparent, so links cannot depend on the order of
    // the rows.
    library.Load("<l>" + Item("l3", "", "parent_id='l2'") + Item("l1", "", "limit='2'") +
                 Item("l2", "", "parent_id='l1' limit='9'") + "</l>");
    const auto l1 = library.getItemById("l1");
    const auto l2 = library.getItemById("l2");
    const auto l3 = library.getItemById("l3");
    l1->counter = 1;
    l2->counter = 10;
    l3->counter = 100;

    // The limit comes from the first level of the chain: l3 has none and l2 says 9, yet the answer
    // is the 2 of l1.
    EXPECT_EQ(l3->limit(), 2);
    // An item's own counter is left out of both sums: 1 + 10 above l3, and 10 + 100 below l1.
    EXPECT_EQ(l3->counterParents(), 11);
    EXPECT_EQ(l1->counterChilds(), 110);
    EXPECT_EQ(library.NextLibraryItem(l1), l2);
    EXPECT_EQ(library.GetMostChildObject(l1), l3);
    EXPECT_EQ(library.GetMostChildObject(nullptr), nullptr);
}

TEST_F(LibraryTest, BrokenLinksAreReportedAndLeftUnset) {
    const Library& library = Load(Item("a") + Item("b", "", "parent_id='a'") +
                                  Item("c", "", "parent_id='a'") + Item("orphan", "", "parent_id='nobody'"));

    // A parent has room for one child. The first to claim it, b, is kept, and c is reported.
    EXPECT_EQ(library.getItemById("a")->child_id, "b");
    // With its parent unknown, orphan becomes the top of its own chain.
    EXPECT_EQ(library.getMostParentObject("orphan")->id, "orphan");
    EXPECT_EQ(library.getItemById("orphan")->counterParents(), 0);
    EXPECT_EQ(log.TakeErrors("Parent has multiple childs a"), 1);
    EXPECT_EQ(log.TakeErrors("Wrong parent id for item orphan"), 1);
    EXPECT_EQ(log.TakeErrors("LibraryItem nobody not found"), 1);
}

TEST_F(LibraryTest, ParentsInACircleAreUnlinkedAndTheirChildrenKept) {
    const Library& library = Load(Item("tail", "", "parent_id='a'") + Item("a", "", "parent_id='b'") +
                                  Item("b", "", "parent_id='a'") + Item("self", "", "parent_id='self'"));

    // One error for each item on a circle: a, b and self. The item tail merely hangs from the
    // circle, so it keeps its parent.
    EXPECT_EQ(log.TakeErrors("is its own ancestor"), 3);
    EXPECT_EQ(library.getMostParentObject("tail")->id, "a");
    // Both links of the circle are cut, which frees the child place of a for tail.
    EXPECT_EQ(library.getItemById("a")->child_id, "tail");
    EXPECT_EQ(library.getItemById("b")->child_id, std::nullopt);
    EXPECT_EQ(library.getItemById("self")->parent_id, std::nullopt);

    // The walks along the chain, which went round for ever, now end and count each level once.
    const auto tail = library.getItemById("tail");
    const auto a = library.getItemById("a");
    const auto b = library.getItemById("b");
    a->setLimit(4);
    a->counter = 1;
    b->counter = 10;
    tail->counter = 100;
    // The limit set on a reaches tail through the link that was kept.
    EXPECT_EQ(tail->limit(), 4);
    EXPECT_EQ(tail->counterParents(), 1);
    EXPECT_EQ(a->counterChilds(), 100);
    EXPECT_EQ(b->counterParents() + b->counterChilds(), 0);
    EXPECT_EQ(Ids(a->ThisAndLaterLevels()), "a tail");
    EXPECT_EQ(library.GetMostChildObject(library.getItemById("self"))->id, "self");
}

TEST_F(LibraryTest, SortsItemsIntoLists) {
    const Library& library =
        Load(Item("store_l2", "<modifierData modWarehouse='9' modWarehouse2='1'/>", "parent_id='store_l1'") +
             Item("store_l1") + Item("shed", "<modifierData modWarehouse2='5'/>") +
             Item("bench", "<modifierData modWarehouse2='-1'/>") +
             Item("late", "<shop tabMisc='1' minLevel='5'/>", "can_gift='2' can_ask='1'") +
             Item("early", "<shop tabMisc='1' minLevel='5' hidden_before_mission='m'/>",
                  "can_gift='1' can_ask='2'") +
             Item("boost", "<use_bonus use_mode='2'/><alter_price limit='3'><row item='egg' cnt='4'/><row "
                           "item='x'/></alter_price>"));

    // The modWarehouse value sits on the second level, but the first level of that chain is
    // returned.
    EXPECT_EQ(library.Warehouse()->id, "store_l1");
    // A positive modWarehouse2 puts shed in this list; store_l2 has one too and stays out. The
    // negative value of bench makes it an item of the second warehouse instead.
    EXPECT_EQ(Ids(library.warehouse2List()), "shed");
    EXPECT_TRUE(library.isWarehouse2Item("bench"));
    EXPECT_FALSE(library.isWarehouse2Item("shed"));
    // Gifts are ordered by can_gift, not by place in the catalogue. The askers come in the same
    // order, though can_ask is lower for late.
    EXPECT_EQ(Ids(library.gifts()), "early late");
    EXPECT_EQ(Ids(library.askers()), "early late");
    EXPECT_EQ(Ids(library.boosters()), "boost");
    // The level must match exactly, so level 6 finds nothing. An item hidden before a mission is
    // left out even at its own level.
    EXPECT_EQ(Ids(library.GetItemsAvailableAtLevel(5)), "late");
    EXPECT_EQ(Ids(library.GetItemsAvailableAtLevel(6)), "");
    EXPECT_EQ(Ids(library.itemsWithAlterPrices().at("egg")), "boost");
    // The row for x has no cnt and gives no entry.
    EXPECT_FALSE(library.itemsWithAlterPrices().contains("x"));
}

TEST_F(LibraryTest, LinksTheElementsOfCollectionsThatAreInUse) {
    const std::string rewards =
        "<r item='item_coin' cnt='9'/><r item='cup' cnt='1'/><r item='statue' cnt='1'/>";
    const Library& library = Load(
        Item("a") + Item("b") +
        Item("set", "<collection item1='a' item2='a' item3='a' item4='lost'>" + rewards + "</collection>") +
        Item("off", "<collection disabled='true' item1='b'>" + rewards + "</collection>") +
        Item("plain", "<collection item1='b'/>"));

    // A disabled collection and one without rewards are both left out, which is why b belongs to
    // none.
    ASSERT_EQ(Ids(library.collections()), "set");
    EXPECT_EQ(library.collections()[0]->collectionData->rewards, (PriceList{{"item_coin", 9}}));
    // Coins go to the ordinary rewards. Of the two other items, the later one, statue, is the
    // special reward.
    EXPECT_EQ(library.collections()[0]->collectionData->rewardSpecial, PriceVO("statue", 1));
    EXPECT_EQ(library.getItemById("a")->elementOfCollection->id, "set");
    EXPECT_EQ(library.getItemById("b")->elementOfCollection, nullptr);
    EXPECT_EQ(log.TakeErrors("in collection set"), 2);
}

TEST_F(LibraryTest, SmartGroups) {
    const std::string homes = "<modifierData population='4'/>";
    const Library& library = Load(
        Item("stone_1") + Item("stone_01") + Item("house", homes) + Item("government_l1") +
        Item("government_l2", homes, "parent_id='government_l1'") + Item("tree_oak", "<shop tabDecor='2'/>"));
    // Near misses matter as much as matches: stone_1 is not among the stones, government_l2 has a
    // population but is not residential, and tabDecor 2 does not fall into decor_1.
    const std::pair<const char*, const char*> cases[] = {
        {"stones", "stone_01"}, {"residential", "house"}, {"trees", "tree_oak"}, {"decor", "tree_oak"},
        {"decor_1", ""},        {"commerce", ""},         {"other", ""}};

    for (const auto& [group, expected] : cases) {
        LibraryItemList members = library.items();
        std::erase_if(members, [name = group](const auto& item) { return !item->checkSmartGroup(name); });
        EXPECT_EQ(Ids(members), expected) << group;
    }
}

TEST_F(LibraryTest, FindsLiveObjectsByClassAlongTheChain) {
    const Library& library = Load(Item("l1") + Item("l2", "", "parent_id='l1'"));
    const auto l1 = library.getItemById("l1");
    const auto l2 = library.getItemById("l2");
    Vehicle vehicle;
    Placed placed;
    l1->registerLink(&vehicle);
    // This object is destroyed at the end of the statement, so its link has to disappear by
    // itself.
    l1->registerLink(std::make_unique<Placed>().get());
    l2->registerLink(&placed);
    l2->registerLink(&placed);
    // The vehicle is registered with l1, so removing it from l2 changes nothing.
    l2->unregisterLink(&vehicle);

    // Two remain, the vehicle and the placed object, which counts once although it was registered
    // twice.
    EXPECT_EQ(CollectionsUtils::GetLinkedObjects(library.items()).size(), 2u);
    // The search passes over the vehicle, which is of another class, and goes on from l1 to l2.
    EXPECT_EQ(CollectionsUtils::GetFirstGameFieldObject<Placed>(l1), &placed);
    l2->unregisterLink(&placed);
    EXPECT_EQ(CollectionsUtils::GetFirstGameFieldObject<Placed>(l1), nullptr);
}

TEST_F(LibraryTest, TheSearchForAPlacedObjectDoesNotGoRoundACircle) {
    const Library& library = Load(Item("x", "", "parent_id='y'") + Item("y", "", "parent_id='x'"));
    Placed placed;
    library.getItemById("y")->registerLink(&placed);

    // Once the circle is cut, y is no longer a later level of x, so the object on y is out of
    // reach and the search ends.
    EXPECT_EQ(CollectionsUtils::GetFirstGameFieldObject<Placed>(library.getItemById("x")), nullptr);
    EXPECT_EQ(log.TakeErrors("is its own ancestor"), 2);
}

TEST_F(LibraryTest, FindsProducers) {
    const auto factory = [](int type, int count) {
        return fmt::format("<building type='{}'><production><row idx='2' ingredient1='a' ingredient1_cnt='1' "
                           "product1='egg' product1_cnt='{}'/></production></building>",
                           type, count);
    };
    const Library& library =
        Load(Item("coop", factory(3, 1)) + Item("packer", factory(10, 1)) + Item("craft", factory(5, 1)) +
             Item("idle", factory(3, 0)) +
             Item("bush", "<growData><bonus><row item='egg' cnt='1'/></bonus></growData>"));

    // Building type 5 is not counted as a producer, and neither is a row whose product count is 0.
    EXPECT_EQ(Ids(CollectionsUtils::GetBuildingsProducingItem(library.items(), "egg")), "coop packer");
    EXPECT_EQ(Ids(CollectionsUtils::GetPlantsProducingItem(library.items(), "egg")), "bush");
}

TEST_F(LibraryTest, TagsOutliveTheCatalogueWithoutKeepingItsItems) {
    const TagList tags = LoadOne("", "tags='a,b,a'")->tags;
    // The list keeps the repeated a as written, while the registry holds one shared tag per name.
    // The item is therefore entered under a twice.
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_EQ(Tags::instance().getTags().size(), 2u);
    EXPECT_EQ(tags[0]->items.size(), 2u);

    ResetContentSession();
    // The tag is still there after the reset, but its reference to the item is empty.
    EXPECT_FALSE(tags[0]->items[0]);
    EXPECT_TRUE(Tags::haveCommonTags(tags, LoadOne("", "tags='c,a'")->tags));
    // The two dead references are gone once a new item has been entered under the same tag,
    // leaving that item alone.
    EXPECT_EQ(tags[0]->items.size(), 1u);
    EXPECT_FALSE(Tags::haveCommonTags(tags, LoadOne("", "tags='c'")->tags));
}

TEST_F(LibraryTest, AVehicleIsFreedThoughItsTripsPointBackAtIt) {
    const std::weak_ptr<LibraryItem> truck = LoadOne("<car/>");
    // The truck owns the trip and the trip refers back to the truck; a strong reference left in
    // place both ways would keep the pair alive after the reset.
    truck.lock()->carData->availableTrips.emplace_back(std::make_shared<TripVO>())->vehicle = truck.lock();
    ResetContentSession();
    EXPECT_TRUE(truck.expired());
}

} // namespace
} // namespace brumvale
