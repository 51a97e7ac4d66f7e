/*
 * Checks how the child nodes of a catalogue item become data objects, including defaults, limits
 * and refused input. Most tests build a short piece of XML, load it as the only item of a new
 * catalogue through LoadOne and read one data member of the result. Tests that need several items
 * or a server group call Load instead. Complaints are expected as well: each is taken from the log
 * by part of its text and counted.
 */
#include "content/catalogue/garage_kinds.h"
#include "content/content_test.h"
#include "content/globals/vantrel_globals.h"
#include "content/records/trip_vo.h"

#include <set>

namespace brumvale {
namespace {

using DataNodesTest = ContentTest;

constexpr std::string_view kFlour =
    "ingredient1='wheat' ingredient1_cnt='2' product1='flour' product1_cnt='1'";

std::string Production(std::string_view rows) {
    return fmt::format("<building type='3'><production>{}</production></building>", rows);
}

TEST_F(DataNodesTest, FieldDefaultsFollowTheFootprint) {
    const auto plain = LoadOne("<field sizeX='2' sizeY='3'/>")->fieldData;
    EXPECT_EQ(plain->Snap(), glm::ivec2(1, 1));
    EXPECT_EQ(plain->offsetX, -96);
    EXPECT_EQ(plain->offsetY, 56);

    const auto pier =
        LoadOne("<fieldData sizeY='3' offsetX='0' layer='trail' fillMode='texture' tags='water, coast_a'/>");
    // An offset of 0 that is written out counts as given, so the default from the footprint does
    // not replace it.
    EXPECT_EQ(pier->fieldData->offsetX, 0);
    EXPECT_EQ(pier->fieldData->Layer, GameFieldLayer::Trail);
    EXPECT_EQ(pier->fieldData->fillMode, VantrelGlobals::FILL_MODE_TEXTURE);
    // The list is split at the comma without trimming, so the second tag keeps its leading space
    // and does not match.
    EXPECT_FALSE(pier->fieldData->ContainsTag("coast_a"));
    EXPECT_EQ(pier->fieldBackFrame(), 2);

    // Layer names are matched against a known set. An unknown one is logged and falls back to the
    // default layer, and the item still loads.
    EXPECT_EQ(LoadOne("<field layer='Surface'/>")->fieldData->Layer, GameFieldLayer::Default);
    EXPECT_EQ(log.TakeErrors("Unknown object layer Surface"), 1);
}

TEST_F(DataNodesTest, RecipesStayAtTheirIndexAndWildIndexesAreBounded) {
    // Rows 3 and 1 are good; the others have a negative, a missing and a huge index. The huge one
    // must not be used to size the list, which would ask for billions of entries.
    const auto mill = LoadOne(Production(fmt::format("<row idx='3' {0}/><row idx='1' {0}/><row idx='-1' "
                                                     "{0}/><row {0}/><row idx='2147483647' {0}/>",
                                                     kFlour)))
                          ->buildingData;

    // The highest good index is 3, so the list has four places, with 0 and 2 left empty. Callers
    // must expect null for a gap as well as for an index outside the list.
    EXPECT_EQ(mill->recipes.size(), 4u);
    EXPECT_EQ(mill->RecipeAt(3)->idx, 3);
    for (const int index : {-1, 0, 2, 4}) {
        EXPECT_EQ(mill->RecipeAt(index), nullptr) << index;
    }
    EXPECT_EQ(log.TakeErrors("Production node without index"), 1);
    EXPECT_EQ(log.TakeErrors("out of range"), 1);
}

TEST_F(DataNodesTest, OnlyAGeneratorIsRefilled) {
    // The same refill node goes into each type of building, so only the type can make the
    // difference.
    const auto building = [](int type) {
        return LoadOne(fmt::format("<building type='{}' buildingTime='-5' withoutRoad='2'>"
                                   "<refill refillRate='3'><row item='feed' cnt='1'/></refill></building>",
                                   type))
            ->buildingData;
    };
    EXPECT_TRUE(building(BuildingType::GENERATOR)->Refillable());
    EXPECT_FALSE(building(BuildingType::PRODUCTION)->Refillable());
    // A negative building time is raised to 0.
    EXPECT_EQ(building(BuildingType::SIMPLE)->buildingTime, 0);
    // The flag is written as 2 and still counts as set.
    EXPECT_TRUE(building(BuildingType::SIMPLE)->withoutRoad);
}

TEST_F(DataNodesTest, ExperienceIsTakenOutOfTheProductsUnlessItIsAlone) {
    const auto recipe = [](std::string_view products) {
        return LoadOne(
                   Production(fmt::format("<row idx='0' ingredient1='a' ingredient1_cnt='1' {}/>", products)))
            ->buildingData->recipes[0];
    };
    const std::string experience = "product1='item_experience' product1_cnt='10' ";
    const std::string others = "product2='b' product2_cnt='2' product3='c' product3_cnt='3' ";

    // Experience on its own stays an ordinary product and the separate field remains empty, so the
    // recipe still has something to give.
    EXPECT_EQ(recipe(experience)->Products(), (PriceList{{"item_experience", 10}}));
    EXPECT_EQ(recipe(experience)->experience, std::nullopt);
    EXPECT_EQ(recipe(experience + others)->Products(), (PriceList{{"b", 2}, {"c", 3}}));
    EXPECT_EQ(recipe(experience + others)->experience, PriceVO("item_experience", 10));
    // The number in the attribute's name sets the order, not its place in the text: product1 is
    // written last and comes out first.
    EXPECT_EQ(recipe(others + "product1='d' product1_cnt='1'")->Products(), (PriceList{{"d", 1}, {"b", 2}}));
}

TEST_F(DataNodesTest, AnIncompleteRecipeAnswersZero) {
    // This recipe has only its second ingredient. Its first ingredient and its product are
    // missing, which accounts for the two complaints below.
    const RecipeVO partial({}, PriceVO("milk", 2), {}, {}, {}, 60, 0);
    const RecipeVO whole(PriceVO("milk", 5), {}, PriceVO("cheese", 1), {}, {}, 60, 1);

    EXPECT_EQ(log.TakeErrors("in recipe is not filled"), 2);
    EXPECT_EQ(partial.hasIngredient("milk"), 2u);
    EXPECT_EQ(partial.hasIngredient("egg"), 0u);
    EXPECT_EQ(partial.hasProduct("cheese"), 0u);
    // The comparison is not symmetric, so swapping the two sides changes the answer. It also
    // ignores amounts, as 2 milk matches 5.
    EXPECT_TRUE(partial.isEquals(whole));
    EXPECT_FALSE(whole.isEquals(partial));
}

TEST_F(DataNodesTest, EachKindOfRowHasItsOwnFormOfDisabled) {
    const auto load = [](std::string_view production, std::string_view trip, std::string_view cargo) {
        return LoadOne(
            Production(fmt::format("<row idx='0' {} {}/>", kFlour, production)) +
            fmt::format("<car><recipe id='1' {}/><cargo id='a' cnt='1' time='1' fuel='1' {}/></car>", trip,
                        cargo));
    };
    const auto disabled = [](const LibraryItemPtr& item) {
        return std::tuple(item->buildingData->recipes[0]->disabled(), item->carData->Recipes[0]->Disabled(),
                          item->carData->availableCargo[0].disabled());
    };
    // A production row wants the word true, a trip recipe wants 1, and for cargo it is enough that
    // the attribute is present, even as false.
    EXPECT_EQ(disabled(load("disabled='true'", "disabled='1'", "disabled='false'")),
              std::tuple(true, true, true));
    EXPECT_EQ(disabled(load("disabled='1'", "disabled='2'", "")), std::tuple(false, false, false));

    const std::string event = " event_id='event_circus2019'";
    const auto seasonal = load("disabled='true'" + event, "disabled='1'" + event, "disabled=''" + event);
    // With an event id the rows stay enabled at first, in spite of their disabled attributes.
    EXPECT_EQ(disabled(seasonal), std::tuple(false, false, false));
    // The items are not loaded again, so the state of the event is looked up on each question and
    // not stored at loading.
    VantrelGlobals::ApplyModules({});
    EXPECT_EQ(disabled(seasonal), std::tuple(true, true, true));
}

TEST_F(DataNodesTest, ATripRecipeBecomesATrip) {
    // The sand is in the catalogue and the salt is not. The cargo node lacks both time and fuel,
    // and the second recipe has the id 0.
    const Library& library =
        Load(Item("sand") + Item("truck", R"(<car><cargo id='a' cnt='1'/><recipe id='3' duration='90'>
        <ingredients><row item='item_oil' cnt='5'/><row item='sand' cnt='10'/><row item='salt' cnt='1'/></ingredients>
        <products><row item='{dynamic}' cnt='{dynamic}'/><row item='item_coin' cnt='3'/></products>
        </recipe><recipe id='0'/></car>)"));
    const auto truck = library.getItemById("truck");
    // The last two arguments fill the {dynamic} reward, giving 7 bricks. The ingredients are
    // split: item_oil becomes the fuel of 5, and the sand becomes the cargo with its count of 10.
    const TripRecipeAdapter trip(truck, {}, truck->carData->GetRecipe(3), "brick", 7);

    EXPECT_EQ(std::tuple(trip.fuel, trip.cnt, trip.time), std::tuple(5u, 10u, 90u));
    EXPECT_EQ(trip.cargo, library.getItemById("sand"));
    EXPECT_EQ(trip.reward, (PriceList{{"brick", 7}, {"item_coin", 3}}));
    // Without an item and a count the placeholders are left as they are.
    EXPECT_EQ(trip.Recipe->GetProducts({}, 0), trip.Recipe->Products);
    EXPECT_EQ(truck->carData->GetRecipe(0), nullptr);
    // The incomplete cargo is dropped after one complaint for each missing value.
    EXPECT_TRUE(truck->carData->availableCargo.empty());
    EXPECT_EQ(log.TakeErrors("for cargo not specified"), 2);
}

TEST_F(DataNodesTest, StagePicturesFollowTheGrowth) {
    const std::string five = "url_1='1' url_2='2' url_3='3' url_4='4' url_5='5' url_withered='w'";
    const std::string crop = "type='1' " + five;
    const std::string tree = "type='2' " + five;
    // For a crop 0.49 still shows the first picture and 0.5 the second, and growth beyond 1 stays
    // on the third. A tree depends on the flag too: at 0.6 it shows the third picture on its first
    // growth and the fourth when regrowing. A gap in the numbered pictures gives none at all,
    // while a withered picture can serve as the third.
    const std::tuple<std::string, double, bool, std::string> cases[] = {
        {crop, -0.1, false, "none"},
        {crop, 0.49, false, "1"},
        {crop, 0.5, false, "2"},
        {crop, 1.7, false, "3"},
        {tree, 0.2, false, "1"},
        {tree, 0, true, "2"},
        {tree, 0.6, false, "3"},
        {tree, 0.6, true, "4"},
        {tree, 1, true, "5"},
        {"type='1' url_1='1' url_3='3'", 0, false, "none"},
        {"type='1' url_1='1' url_2='2' url_withered='w'", 1, false, "w"},
        {"type='3' " + five, 1, false, "none"},
    };
    for (const auto& [attributes, growth, regrowing, expected] : cases) {
        const auto plant = LoadOne("<growData " + attributes + "/>")->growData;
        const LibraryItemGrowDataRow* row = plant->getRowByPercent(growth, regrowing);
        // No row is a normal answer, for negative growth or an unknown type among others, so it is
        // tested before use.
        EXPECT_EQ(row ? row->url : "none", expected) << attributes << " at " << growth;
    }
}

TEST_F(DataNodesTest, ConnectablePiecesFallBackToStraightOnes) {
    const auto fence = LoadOne("<connectable url_h='h' url_v='v' url_corner_top='c' siblings='gate,wall'/>")
                           ->connectableData;
    // An end piece that is not given takes the straight piece of its own direction: v for the top
    // and h for the left.
    EXPECT_EQ(fence->url_impasse_top, "v");
    EXPECT_EQ(fence->url_impasse_left, "h");
    EXPECT_EQ(fence->url_corner_top, "c");
    EXPECT_EQ(fence->url_corner_left, "h");
    EXPECT_EQ(fence->url_single, std::nullopt);
    EXPECT_TRUE(fence->isSibling("wall"));
    // Without a vertical piece even the bottom end takes the horizontal one.
    EXPECT_EQ(LoadOne("<connectable url_h='h'/>")->connectableData->url_impasse_bottom, "h");
}

TEST_F(DataNodesTest, TheFirstKindOfPlacesDecidesTheGarageType) {
    // In the first case fire is written before police, yet police wins with its 3 places, so the
    // order of the kinds decides and not that of the attributes. The garage takes its 6 from
    // modGarage and ignores garageCapacity, and -1 still counts as having places.
    const std::tuple<std::string, int, int> cases[] = {
        {"modFire='2' modPolice='3'", GarageType::POLICE, 3},
        {"modGarage='6' garageCapacity='4'", GarageType::GARAGE, 6},
        {"modAerostat='-1'", GarageType::AEROSTAT, -1},
        {"population='10'", GarageType::NOT_GARAGE, 0},
    };
    for (const auto& [attributes, type, places] : cases) {
        const auto item = LoadOne("<modifierData " + attributes + "/>");
        EXPECT_EQ(std::pair(item->garageType(), item->modifierData->capacity), std::pair(type, places))
            << attributes;
    }
}

TEST_F(DataNodesTest, EveryGarageTypeIsOneKindWhoseAttributeGivesItsPlaces) {
    // The attributes as the catalogue spells them; the recycling garage has none.
    const std::pair<int, std::string_view> attributes[] = {
        {GarageType::GARAGE, "modGarage"},
        {GarageType::POLICE, "modPolice"},
        {GarageType::AMBULANCE, "modAmbulance"},
        {GarageType::FIRE, "modFire"},
        {GarageType::TAXI, "modTaxi"},
        {GarageType::TERMINAL, "modTerminal"},
        {GarageType::SCHOOL, "modSchool"},
        {GarageType::PORT, "modPort"},
        {GarageType::RECYCLE, ""},
        {GarageType::HELIPAD, "modHelipad"},
        {GarageType::AEROSTAT, "modAerostat"},
    };
    // This table is a second copy of the names, kept apart from the code on purpose of the check:
    // a type tied to the wrong attribute shows up both in the lookup and in the loaded item.
    for (const auto& [type, attribute] : attributes) {
        const GarageKind* kind = FindGarageKind(type);
        ASSERT_NE(kind, nullptr) << type;
        EXPECT_EQ(kind->attribute, attribute) << type;
        // A kind without an attribute cannot be given places through the catalogue, so there is
        // nothing to load for it.
        if (attribute.empty()) {
            continue;
        }
        const auto item = LoadOne("<modifierData " + std::string(attribute) + "='4'/>");
        EXPECT_EQ(std::pair(item->garageType(), item->modifierData->capacity), std::pair(type, 4)) << type;
    }
    // The types run from just above NOT_GARAGE to just below kCount. A new type without a kind of
    // its own makes this count fail.
    EXPECT_EQ(std::ssize(GarageKinds()), GarageType::kCount - 1);
    EXPECT_EQ(FindGarageKind(GarageType::RECYCLE)->attribute, "");
    EXPECT_EQ(FindGarageKind(GarageType::NOT_GARAGE), nullptr);
    EXPECT_EQ(FindGarageKind(GarageType::kCount), nullptr);
}

TEST(GarageKinds, TheSpeakerAndTheWayOfEachType) {
    const std::set<int> foremen = {2, 3, 4, 5, 10, 11};
    const std::set<int> ground = {1, 2, 3, 4, 5, 6, 7, 9};
    // The loop takes in both ends on purpose: NOT_GARAGE and kCount are no garages and must have
    // no speaker.
    for (int type = GarageType::NOT_GARAGE; type <= GarageType::kCount; ++type) {
        const bool isGarage = type > GarageType::NOT_GARAGE && type < GarageType::kCount;
        const std::optional<std::string> npc =
            !isGarage ? std::nullopt
                      : std::optional<std::string>(foremen.contains(type) ? "foreman" : "trucker");
        EXPECT_EQ(GarageType::getNPCbyGarageType(type), npc) << type;
        EXPECT_EQ(GarageType::IsGroundVehicle(type), ground.contains(type)) << type;
        EXPECT_EQ(GarageType::IsAirVehicle(type), type == GarageType::HELIPAD || type == GarageType::AEROSTAT)
            << type;
    }
}

TEST_F(DataNodesTest, ShopTabs) {
    const auto shop =
        LoadOne("<shop tabDecor='2' tabMisc='3' minLevel='7' serialPurchase='true'/>")->shopData;
    // The position joins the tab's value and the level: 2*10000+7=20007, so items are sorted by
    // tab value first and by level within it.
    EXPECT_EQ(shop->positionInsideTab("decoration"), 20007);
    EXPECT_EQ(shop->positionInsideTab("farm"), 0);
    // Tab names are case sensitive: the item has a misc tab, but the capital letter finds nothing
    // and gives 0.
    EXPECT_EQ(shop->positionInsideTab("Misc"), 0);
    EXPECT_EQ(shop->getDefaultTab(), "decoration");
    // The word true does not switch this flag on.
    EXPECT_FALSE(shop->serialPurchase);

    // An item without a tab is not lost: it goes to the far end of the misc tab, and the log says
    // so.
    EXPECT_EQ(LoadOne("<shop/>")->shopData->tabMisc, 9999);
    EXPECT_EQ(log.TakeErrors("ERROR shop_data_without_tab thing using misc tab"), 1);
}

TEST_F(DataNodesTest, AShopNodeCanBeDisabledForAServerGroup) {
    // The group is compared with whole entries of the list: "fb" is found in "ok,fb" but not in
    // "fbx". Only the shop node goes away, and the item itself stays in the catalogue.
    const Library& library = Load(Item("off", "<shop tabMisc='1' disable='ok,fb'/>") +
                                      Item("on", "<shop tabMisc='1' disable='fbx'/>"),
                                  "fb");
    EXPECT_EQ(library.getItemById("off")->shopData, nullptr);
    EXPECT_NE(library.getItemById("on")->shopData, nullptr);
}

TEST_F(DataNodesTest, PersonAnimations) {
    const auto person =
        LoadOne("<person><animation target='well'>wave</animation><animation/><walk/></person>")->persData;
    // The animation without a target and the unknown walk element are each skipped with a
    // complaint, and the good row is kept.
    ASSERT_EQ(person->animationRows.size(), 1u);
    EXPECT_EQ(person->animationRows[0].animationScript, "wave");
    EXPECT_EQ(log.TakeErrors("Animation row without object"), 1);
    EXPECT_EQ(log.TakeErrors("Unknown child element for persData"), 1);
}

} // namespace
} // namespace brumvale
