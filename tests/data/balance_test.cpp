// A player who only farms, produces, collects and sells must never run into a dead end.

#include "content/globals/vantrel_globals.h"
#include "data/game_data.h"
#include "data/sources.h"
#include "foundation/util/json.h"

#include <set>

namespace brumvale {

namespace {

constexpr int kTopLevel = 20;
/// The first vehicle is to be had by this level, and something new to send every so many levels after it.
constexpr int kFirstVehicleLevel = 3;
constexpr int kLevelsBetweenNewTrips = 4;

class Balance : public GameDataTest {
protected:
    std::set<std::string> GoodsAt(int level) const { return brumvale::GoodsAt(_library, level); }

    /// The trips that can be sent at that level: the vehicle and a garage for it offered, the cargo to be
    /// had.
    std::set<std::string> TripsAt(int level) const {
        const std::set<std::string> goods = GoodsAt(level);
        std::set<std::string> trips;
        for (const LibraryItemPtr& vehicle : _library.vehicles()) {
            if (!IsOffered(*vehicle, level) || !HasGarageAt(vehicle->garageType(), level)) {
                continue;
            }
            for (const CargoVO& cargo : vehicle->carData->availableCargo) {
                if (!cargo.disabled() && goods.contains(cargo.id)) {
                    trips.insert(vehicle->id + " " + cargo.id);
                }
            }
        }
        return trips;
    }

    bool HasGarageAt(int garageType, int level) const {
        return std::ranges::any_of(_library.items(), [&](const LibraryItemPtr& item) {
            return item->modifierData && item->modifierData->capacity > 0 &&
                   item->modifierData->garageType == garageType && IsOffered(*item, level);
        });
    }

    /// What the list sells for from the warehouse.
    uint32_t Worth(const PriceList& list) const {
        uint32_t coins = 0;
        for (const PriceVO& entry : list) {
            coins += entry.cnt * (entry.item == "item_coin" ? 1 : Item(entry.item).recyclePrice);
        }
        return coins;
    }
};

TEST_F(Balance, EveryLevelUnlocksSomethingAndCostsMoreThanTheLast) {
    ASSERT_GT(std::ssize(_balance.ExperienceTable), kTopLevel);
    for (int level = 1; level <= kTopLevel; ++level) {
        EXPECT_FALSE(_library.GetItemsAvailableAtLevel(level).empty()) << "level " << level;
        EXPECT_GT(_balance.ExperienceTable[level], _balance.ExperienceTable[level - 1]) << "level " << level;
    }
}

TEST_F(Balance, EverySettingIsOneThatTheGameReads) {
    // The reader passes over what it does not know, so a misspelt name would quietly leave the default.
    const std::set<std::string> known = Literals(ReadSources("content/rules/balance_tables.cpp"));
    const Json settings = Json::parse(ReadGenerated("content/settings.json"));
    for (const auto& [name, value] : settings.items()) {
        EXPECT_TRUE(known.contains(name)) << name;
    }
}

TEST_F(Balance, EveryInputCanBeHadByTheLevelThatNeedsIt) {
    for (const LibraryItemPtr& item : _library.items()) {
        if (!item->shopData) {
            continue;
        }
        std::set<std::string> goods = GoodsAt(item->shopData->minLevel);
        goods.insert("item_money");
        for (const PriceList& needs : {CostToOwn(*item), CostToRun(*item)}) {
            for (const PriceVO& need : needs) {
                EXPECT_TRUE(goods.contains(need.item)) << item->id << " needs " << need.item;
            }
        }
    }
    // A delivery is offered to the building sites above its level, and brings them only what a site can take.
    for (const RecipeNewPtr& delivery : Item("truck_02").carData->Recipes) {
        EXPECT_TRUE(Has(GoodsAt(delivery->Level + 1), delivery->Ingredients)) << "delivery " << delivery->Id;
        EXPECT_THAT(delivery->Products,
                    testing::ElementsAre(testing::Field(&PriceVO::item, std::string(PriceVO::kDynamic))))
            << "delivery " << delivery->Id;
    }
}

TEST_F(Balance, EveryGoodAndEveryFindHasASource) {
    const std::set<std::string> goods = GoodsAt(kTopLevel);
    for (const LibraryItemPtr& item : _library.items()) {
        const bool stored = item->modifierData && item->modifierData->warehouseCapacity < 0;
        if (stored || item->elementOfCollection) {
            EXPECT_TRUE(goods.contains(item->id)) << item->id;
        }
        EXPECT_EQ(item->canBeRecycledFromInventory(), stored) << item->id;
    }
}

TEST_F(Balance, ATripPaysMoreThanItsCargoWouldSellFor) {
    for (const LibraryItemPtr& vehicle : _library.vehicles()) {
        for (const CargoVO& cargo : vehicle->carData->availableCargo) {
            const PriceVO* coins = VantrelGlobals::GetMainPrice(cargo.price);
            EXPECT_TRUE(coins && coins->item == "item_coin") << vehicle->id << " " << cargo.id;
            EXPECT_GT(coins ? coins->cnt : 0, Worth({{cargo.id, cargo.cnt}}))
                << vehicle->id << " " << cargo.id;
            EXPECT_GT(cargo.time, 0u) << vehicle->id << " " << cargo.id;
        }
    }
}

TEST_F(Balance, TheFirstVehicleComesEarlyAndSomethingNewToSendEveryFewLevels) {
    int lastNew = 0;
    std::set<std::string> known;
    for (int level = 1; level <= kTopLevel; ++level) {
        const std::set<std::string> trips = TripsAt(level);
        if (trips.size() > known.size()) {
            lastNew = level;
        }
        EXPECT_LE(level - (lastNew ? lastNew : 1), lastNew ? kLevelsBetweenNewTrips : kFirstVehicleLevel - 1)
            << "nothing new to send since level " << lastNew << " at level " << level;
        known = trips;
    }
}

TEST_F(Balance, WorkPays) {
    for (const LibraryItemPtr& plant : _library.plants()) {
        const bool sownAnew = plant->shopData->serialPurchase;
        EXPECT_GT(Worth(plant->growData->bonus), sownAnew ? Worth(plant->shopData->price) : 0) << plant->id;
    }
    for (const LibraryItemPtr& building : _library.buildings()) {
        const LibraryItemBuildingData& data = *building->buildingData;
        if (data.Refillable()) {
            EXPECT_GT(Worth(data.bonus) * data.RefillRate, Worth(data.RefillPrice)) << building->id;
        }
        for (const RecipeVOPtr& recipe : data.recipes) {
            SCOPED_TRACE(fmt::format("{} recipe {}", building->id, recipe->idx));
            const PriceVO& first = recipe->ingredient1.value();
            const uint32_t cost = Worth(recipe->Ingredients()) + Item(first.item).capacity;
            // What is made from coins must sell at a loss, or coins would breed without any farming.
            EXPECT_EQ(Worth(recipe->Products()) > cost, first.item != "item_coin");
            EXPECT_TRUE(recipe->experience);
        }
    }
}

} // namespace

} // namespace brumvale
