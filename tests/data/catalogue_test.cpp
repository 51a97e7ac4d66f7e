// The rules that the game's code takes for granted in the catalogue.

#include "content/globals/vantrel_globals.h"
#include "data/game_data.h"
#include "data/sources.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"

#include <set>

namespace brumvale {

namespace {

using Catalogue = GameDataTest;
using Globals = VantrelGlobals;

/// The ids that stand in the game's code, apart from those of its lists of traffic.
constexpr std::string_view kIdsInCode =
    "item_coin item_money item_money_10 item_experience item_reputation_points item_oil item_energy "
    "item_people item_bulb_fertilizer item_extension item_safe_key item_certificate_park "
    "item_island_certificate_2 item_island_certificate_3 virtual_item_capacity virtual_item_warehouse_space "
    "virtual_item_government virtual_item_commerce virtual_item_time opened_territory dirt road_2x2 "
    "forest_trail building_site_2x2 building_site_3x3 building_site_4x4 house_1 house_1_premium garage_l1 "
    "government_l1 wheat_mill_l1 school kindergarten truck_02 sandpit passenger_terminal_l1 forestry "
    "market_l1 abandoned_fire_tower fuel_station_l1 destroyed_factory excavation port_l1 item_cement "
    "item_feed_mixture item_wheat item_apples item_potatoes item_peaches item_cucumbers "
    "item_boost_collecting_x2 item_boost_guests_x2 item_boost_production_x2 item_boost_profit_x2 "
    "item_boost_profit_x2_30min item_boost_vehicles_x2 item_boost_warehouse_x2 item_boost_reputation_x2 "
    "item_boost_guests_automatic item_boost_collect_automatic item_boost_collect_all";

/// Every address that the game may ask for; a piece without one gives the empty address.
std::vector<std::string> Pictures(const LibraryItem& item) {
    // An absent address is kept as an empty optional instead of being left out. It becomes ""
    // below, and EveryPictureIsDrawn then looks it up as the bare "content/" and reports the item,
    // so a forgotten picture cannot slip through.
    std::vector<OptionalUrl> urls{item.url};
    if (item.growData) {
        for (const auto& stage : item.growData->states) {
            urls.emplace_back(stage.url);
        }
    }
    if (const auto& car = item.carData) {
        urls.insert(urls.end(), {car->urlNW, car->urlNE, car->urlSE, car->urlSW});
    }
    if (const auto& r = item.roadData) {
        urls.insert(urls.end(),
                    {r->url1, r->url2, r->url3, r->urls1, r->urls2, r->urls3, r->urls4, r->urlz1, r->urlz2,
                     r->urlc1, r->urlc2, r->urlc3, r->urlc4, r->urlt1, r->urlt2, r->urlt3, r->urlt4});
    }
    if (const auto& c = item.connectableData) {
        urls.insert(urls.end(),
                    {c->url_single, c->url_center, c->url_h, c->url_v, c->url_corner_top, c->url_corner_right,
                     c->url_corner_bottom, c->url_corner_left, c->url_impasse_top, c->url_impasse_right,
                     c->url_impasse_bottom, c->url_impasse_left, c->url_straight_top, c->url_straight_right,
                     c->url_straight_bottom, c->url_straight_left});
    }
    std::vector<std::string> pictures;
    for (const OptionalUrl& url : urls) {
        pictures.push_back(url.value_or(""));
    }
    return pictures;
}

TEST_F(Catalogue, HasEveryIdThatTheCodeNames) {
    // The pieces of kIdsInCode are joined into one string, so each piece but the last must end in
    // a blank. Without it the last id of one line and the first of the next would fuse into an id
    // that nobody has.
    for (const std::string& id : StringUtils::Split(kIdsInCode, ' ')) {
        EXPECT_TRUE(_library.getItemById(id)) << id;
    }
    // A resource that the code names anywhere, apart from the beginnings that it completes. A discount on
    // "item_coins" shows the coins' bag, which is no item of the catalogue.
    const std::set<std::string> notItems{"item_coins"};
    for (const std::string& literal : Literals(ReadSources())) {
        const bool resource = literal.starts_with("item_") || literal.starts_with("virtual_item_");
        // A literal that ends in an underscore is a beginning that the code completes at run time,
        // so it cannot be looked up as it stands.
        if (resource && !literal.ends_with('_') && !notItems.contains(literal)) {
            EXPECT_TRUE(_library.getItemById(literal)) << literal;
        }
    }
    for (const std::string_view id : Globals::NPC_VEHICLES) {
        EXPECT_TRUE(Item(id).carData) << id;
    }
    for (const std::string_view id : Globals::NPC_SHIPS) {
        EXPECT_EQ(Item(id).garageType(), GarageType::PORT) << id;
    }
    EXPECT_TRUE(_library.Warehouse());
    EXPECT_FALSE(_library.warehouse2List().empty());
}

TEST_F(Catalogue, NamesOnlyItemsThatExist) {
    // This is a copy, so the lists appended below leave the daily bonus table of the fixture as it
    // was.
    std::vector<PriceList> lists = _balance.DailyBonusTable;
    for (const LibraryItemPtr& item : _library.items()) {
        lists.insert(lists.end(), {CostToOwn(*item), CostToRun(*item), Yield(*item)});
    }
    for (const RecipeNewPtr& recipe : Item(Globals::VEHICLE_TRUCK_02).carData->Recipes) {
        // GetProducts is given a real good and count, one "item_planks", because the deliveries'
        // own products may hold a placeholder that stands for no item.
        lists.insert(lists.end(), {recipe->Ingredients, recipe->GetProducts("item_planks", 1)});
    }
    for (const PriceList& list : lists) {
        for (const PriceVO& entry : list) {
            EXPECT_TRUE(_library.getItemById(entry.item)) << entry.item;
            EXPECT_GT(entry.cnt, 0u) << entry.item;
        }
    }
}

TEST_F(Catalogue, EveryPictureIsDrawn) {
    const Json sprites = Json::parse(ReadGenerated("resources/sprites/index.json")).at("sprites");
    // The misses are gathered first and reported together. Being a set, it names a picture once
    // for an item that uses it several times.
    std::set<std::string> missing;
    for (const LibraryItemPtr& item : _library.items()) {
        for (const std::string& url : Pictures(*item)) {
            // The sprite index has no file endings, so everything from the last dot is cut off:
            // "roads/a.png" is looked up as "content/roads/a". An address without a dot is used
            // whole, since rfind then gives npos.
            if (!sprites.contains("content/" + url.substr(0, url.rfind('.')))) {
                missing.insert(item->id + ": " + url);
            }
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.size() << " pictures are missing";
}

TEST_F(Catalogue, WhatIsDrawnOnTheFieldIsFramedToItsFootprint) {
    const Json sprites = Json::parse(ReadGenerated("resources/sprites/index.json")).at("sprites");
    for (const LibraryItemPtr& item : _library.items()) {
        // Land is drawn as ground, not as its picture.
        if (!item->fieldData || item->fieldData->Layer == GameFieldLayer::Legal) {
            continue;
        }
        // The game sets the bottom left of the picture on that of the footprint.
        const float width = 16.0f * item->fieldData->sizeX + 32.0f * item->fieldData->sizeY;
        // The two sides of a footprint weigh differently in the width: 2 by 3 gives 16 * 2 + 32 *
        // 3 = 128, while 3 by 2 gives 112. Each picture of the item, whatever its stage or
        // direction, must have that same width.
        for (const std::string& url : Pictures(*item)) {
            const std::string path = "content/" + url.substr(0, url.rfind('.'));
            // Absent and undrawn pictures are left to EveryPictureIsDrawn. Without this check the
            // at() below would throw on the first of them and hide the sizes of the rest.
            if (!url.empty() && sprites.contains(path)) {
                EXPECT_EQ(sprites.at(path).at("size").at(0).get<float>(), width) << item->id << ": " << url;
            }
        }
    }
}

TEST_F(Catalogue, WhatStandsOnTheFieldHasAHeightAndSomewhereToStand) {
    for (const LibraryItemPtr& item : _library.items()) {
        if (item->buildingData || item->growData || item->checkSmartGroup(SmartGroup::DECOR)) {
            // This must be an ASSERT, as the next line reads through fieldData.
            ASSERT_TRUE(item->fieldData) << item->id;
            EXPECT_GT(item->fieldData->sizeZ, 0) << item->id;
        }
        // The town has no university grounds to put it on.
        EXPECT_FALSE(item->fieldData && item->fieldData->ContainsTag("university")) << item->id;
    }
}

TEST_F(Catalogue, EveryKindOfBuildingCanBeBought) {
    std::set<int> kinds;
    for (const LibraryItemPtr& building : _library.buildings()) {
        // Hidden buildings do not count, so a kind whose buildings are all hidden fails below.
        if (building->shopData && !building->shopData->hidden()) {
            kinds.insert(building->buildingData->buildingType);
        }
    }
    // The loop walks every whole number between the two ends. It relies on the kinds being
    // numbered without gaps, and a kind numbered after PACKAGING_PLANT would go unchecked until
    // the end is moved.
    for (int kind = BuildingType::SIMPLE; kind <= BuildingType::PACKAGING_PLANT; ++kind) {
        EXPECT_TRUE(kinds.contains(kind)) << "building type " << kind;
    }
}

TEST_F(Catalogue, PlantsHaveAllTheirStagesAndNeverWither) {
    for (const LibraryItemPtr& plant : _library.plants()) {
        SCOPED_TRACE(plant->id);
        const bool crop = plant->growData->plantType == Globals::TYPE_PLANT_FIELD;
        // Field crops have three stages and all other plants five, so a new plant must bring
        // exactly the number that its plantType calls for.
        EXPECT_EQ(plant->growData->states.size(), crop ? 3u : 5u);
        EXPECT_EQ(plant->growData->witherTime, 0);
        if (crop) {
            const auto& bed = *Item(Globals::DIRT).fieldData;
            // A crop must cover exactly the tiles of the DIRT item and snap as it does, or it
            // would not line up with its bed.
            EXPECT_EQ(glm::ivec2(plant->fieldData->Size()), glm::ivec2(bed.Size()));
            EXPECT_EQ(plant->fieldData->Snap(), bed.Snap());
        }
    }
}

TEST_F(Catalogue, BuildingsCanBeFinished) {
    constexpr size_t kSlotsInFinishWindow = 3;
    for (const LibraryItemPtr& building : _library.buildings()) {
        SCOPED_TRACE(building->id);
        EXPECT_LE(building->buildingData->finishItems.size(), kSlotsInFinishWindow);
        for (const PriceVO& material : building->buildingData->finishItems) {
            // The material must be in the shop before its price can be read. Only the first entry
            // of the price is compared, and at(0) throws if the list is empty.
            ASSERT_TRUE(Item(material.item).shopData) << material.item;
            EXPECT_EQ(Item(material.item).shopData->price.at(0).item, "item_money") << material.item;
        }
    }
}

TEST_F(Catalogue, ANextLevelTakesItsParentsPlaceAndRecipes) {
    for (const LibraryItemPtr& parent : _library.items()) {
        const LibraryItemPtr next = _library.NextLibraryItem(parent);
        // An item without a next level has nothing to compare.
        if (!next) {
            continue;
        }
        SCOPED_TRACE(next->id);
        ASSERT_TRUE(parent->buildingData && next->buildingData && next->shopData);
        EXPECT_NE(parent->buildingData->buildingType, BuildingType::GENERATOR);
        // The next level has to fit the ground that its parent already takes up, so the sizes must
        // be equal and not merely close.
        EXPECT_EQ(glm::ivec2(next->fieldData->Size()), glm::ivec2(parent->fieldData->Size()));
        for (const RecipeVOPtr& recipe : parent->buildingData->recipes) {
            // Recipes are matched by idx and not by their place in the list. The next level may
            // therefore add recipes or list them in another order, but dropping or changing one of
            // the parent's fails.
            const RecipeVOPtr kept = next->buildingData->RecipeAt(recipe->idx);
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->Ingredients(), recipe->Ingredients());
            EXPECT_EQ(kept->Products(), recipe->Products());
        }
    }
}

TEST_F(Catalogue, PricesAgreeWithThoseBuiltIntoTheInterface) {
    // The order matters: each pack is compared with the row of BuyOilTable at the same index, so
    // the canister belongs to row 0.
    const std::array packs{"item_oil_canister", "item_oil_barrel", "item_oil_barrels"};
    for (size_t i = 0; i < packs.size(); ++i) {
        const auto& offer = Globals::BuyOilTable[i];
        // Whole lists are compared, so a second entry in a pack's contents or price fails as
        // surely as a wrong amount.
        EXPECT_EQ(Item(packs[i]).useData->slots, (PriceList{PriceVO("item_oil", offer.amount)}));
        EXPECT_EQ(Item(packs[i]).shopData->price, (PriceList{PriceVO("item_money", offer.money)}));
    }
    EXPECT_EQ(Item(Globals::DEFAULT_ROAD).shopData->price, (PriceList{PriceVO("item_coin", 5)}));
    for (const LibraryItemPtr& booster : _library.boosters()) {
        EXPECT_TRUE(booster->shopData && !booster->shopData->price.empty()) << booster->id;
    }
}

} // namespace

} // namespace brumvale
