// A player who follows the story from the first tap to the twentieth level: every mission can be done when it
// starts, and its rewards and the work it asks carry the player from level to level.

#include "data/game_data.h"
#include "foundation/util/json.h"
#include "foundation/util/string_utils.h"

#include <pugixml.hpp>

#include <map>

namespace brumvale {

namespace {

constexpr int kTopLevel = 20;
/// Every player has the delivery truck, which takes a place in the garage.
constexpr std::string_view kDeliveryTruck = "truck_02";
/// From this level on the missions must carry at least half of the experience, by their rewards and their
/// work.
constexpr int kLateLevels = 10;
/// Rounds of crops that a level may ask with nothing else to do.
constexpr int kMostIdleRounds = 8;

std::string Attribute(pugi::xml_node node, const char* name) {
    return node.attribute(name).value();
}

int Experience(const PriceList& list) {
    int experience = 0;
    for (const PriceVO& entry : list) {
        if (entry.item == "item_experience") {
            experience += static_cast<int>(entry.cnt);
        }
    }
    return experience;
}

/// The catalogue ids of the objects on the field that every new player gets.
std::vector<std::string> StartingObjects() {
    std::vector<std::string> ids;
    const Json farm = Json::parse(ReadGenerated("content/starting_farm.json"));
    for (const auto& [key, object] : farm["objects"].items()) {
        ids.push_back(StringUtils::Split(object.get<std::string>(), '|').front());
    }
    return ids;
}

/// One requirement as the missions file writes it.
struct Requirement {
    std::string id;
    std::string type;
    std::string value;
    int count = 1;
};

/// A mission of the tutorial or the story, with what it asks and the level at which it starts.
struct Step {
    std::string id;
    int level = 1;
    bool tutorial = false;
    /// The missions that must be complete first.
    std::vector<std::string> after;
    std::vector<Requirement> tasks;
    int rewardExperience = 0;
};

/// What a player who has done every step so far is sure to have, by what the steps asked.
struct Farm {
    std::map<int, int> vehicles;
    int people = 0;
    int workers = 0;
    /// Made and used up.
    int electricity = 0;
    int consumed = 0;
    std::set<std::string> owned;
};

class Story : public GameDataTest {
protected:
    Story() {
        pugi::xml_document document;
        document.load_string(ReadGenerated("content/en/missions.xml").c_str());
        for (const pugi::xml_node node : document.document_element().children("mission")) {
            // The story and the field missions: no random order, no event, no deadline.
            if (node.attribute("random") || node.attribute("timeout") || node.attribute("event_id") ||
                node.attribute("mission_type")) {
                continue;
            }
            Step step{.id = Attribute(node, "id"), .tutorial = node.attribute("tutorial").as_bool()};
            for (const pugi::xml_node req : node.children("req")) {
                Requirement requirement{Attribute(req, "id"), Attribute(req, "type"), Attribute(req, "value"),
                                        req.attribute("cnt").as_int(1)};
                if (requirement.id.starts_with('s')) {
                    if (requirement.type == "level") {
                        step.level = requirement.count;
                    } else if (requirement.type == "missionComplete") {
                        step.after.push_back(requirement.value);
                    }
                } else {
                    step.tasks.push_back(requirement);
                }
            }
            for (const pugi::xml_node row : node.child("bonus").children("row")) {
                if (Attribute(row, "item") == "item_experience") {
                    step.rewardExperience += row.attribute("cnt").as_int();
                }
            }
            _steps.push_back(step);
        }
        // A mission cannot start before those that it waits for: file order lists them first.
        std::map<std::string, int> levels;
        for (Step& step : _steps) {
            for (const std::string& before : step.after) {
                step.level = std::max(step.level, levels[before]);
            }
            levels[step.id] = step.level;
        }
        std::ranges::stable_sort(_steps, {}, &Step::level);
    }

    /// The field that every new player gets.
    Farm StartingFarm() const {
        Farm farm;
        farm.vehicles[Item(kDeliveryTruck).garageType()] = 1;
        for (const std::string& id : StartingObjects()) {
            Own(farm, Item(id), 1);
        }
        return farm;
    }

    /// Adds what the object brings and takes to the farm.
    static void Own(Farm& farm, const LibraryItem& item, int count) {
        farm.owned.insert(item.id);
        if (!item.modifierData) {
            return;
        }
        const LibraryItemModifierData& modifiers = *item.modifierData;
        (modifiers.population > 0 ? farm.people : farm.workers) += std::abs(modifiers.population) * count;
        (modifiers.electricity > 0 ? farm.electricity : farm.consumed) +=
            std::abs(modifiers.electricity) * count;
    }

    /// The most that a kind of garage can hold at that level: the best of each upgrade chain, as many as may
    /// be built.
    int PlacesAt(int garageType, int level) const {
        int places = 0;
        for (const LibraryItemPtr& item : _library.items()) {
            const bool superseded = item->child_id && IsOffered(Item(*item->child_id), level);
            if (item->garageType() == garageType && item->modifierData->capacity > 0 &&
                IsOffered(*item, level) && !superseded) {
                places += item->modifierData->capacity * std::max(item->limit(), 1);
            }
        }
        return places;
    }

    /// The places of a kind of garage that the farm has: of each upgrade chain only the level it has come to.
    int PlacesOn(const Farm& farm, int garageType) const {
        int places = 0;
        for (const std::string& id : farm.owned) {
            const LibraryItem& item = Item(id);
            bool upgraded = false;
            for (auto later = item.child_id; later && !upgraded; later = Item(*later).child_id) {
                upgraded = farm.owned.contains(*later);
            }
            if (item.garageType() == garageType && item.modifierData->capacity > 0 && !upgraded) {
                places += item.modifierData->capacity;
            }
        }
        return places;
    }

    /// The most people that the town's services can serve at that level, in the houses that serve the most.
    int PopulationAt(int level) const {
        int services = 0;
        double peoplePerService = 0;
        for (const LibraryItemPtr& item : _library.buildings()) {
            if (!IsOffered(*item, level) || !item->modifierData || HasMoney(*item)) {
                continue;
            }
            const LibraryItemModifierData& modifiers = *item->modifierData;
            const bool superseded = item->child_id && IsOffered(Item(*item->child_id), level);
            if (modifiers.government > 0 && !superseded) {
                services += modifiers.government;
            }
            if (modifiers.population > 0 && modifiers.government < 0) {
                peoplePerService =
                    std::max(peoplePerService, 1.0 * modifiers.population / -modifiers.government);
            }
        }
        return static_cast<int>(services * peoplePerService);
    }

    static bool HasMoney(const LibraryItem& item) {
        return std::ranges::any_of(CostToOwn(item),
                                   [](const PriceVO& cost) { return cost.item == "item_money"; });
    }

    /// The trips of the vehicles on the farm that carry the item.
    std::vector<const CargoVO*> TripsWith(const Farm& farm, const std::string& cargo) const {
        std::vector<const CargoVO*> trips;
        for (const std::string& id : farm.owned) {
            const LibraryItem& vehicle = Item(id);
            if (!vehicle.carData) {
                continue;
            }
            for (const CargoVO& trip : vehicle.carData->availableCargo) {
                if (!trip.disabled() && trip.id == cargo) {
                    trips.push_back(&trip);
                }
            }
        }
        return trips;
    }

    /// Why the task cannot be done at the step's level by a player who has done the steps before; empty
    /// when it can. Adds what the task brings to the farm.
    std::string Check(const Step& step, const Requirement& task, Farm& farm) const {
        const std::set<std::string> goods = GoodsAt(_library, step.level);
        const LibraryItemPtr item = _library.getItemById(task.value);
        const auto offered = [&](const LibraryItem& what) -> std::string {
            if (!what.shopData || !IsOffered(what, step.level)) {
                return what.id + " is not in the shop yet";
            }
            return HasMoney(what) || !Has(goods, CostToOwn(what)) ? what.id + " cannot be had without cash"
                                                                  : "";
        };
        const std::string& type = task.type;
        if (type == "harvestById") {
            return offered(*item);
        }
        if (type == "produceById" || (type.starts_with("collect") && type.ends_with("ItemsById")) ||
            type.starts_with("itemCount")) {
            return goods.contains(task.value) ? "" : task.value + " is neither grown nor made yet";
        }
        if (type == "sellCollectionById") {
            for (const std::optional<std::string>& element : item->collectionData->elements) {
                if (element && !goods.contains(*element)) {
                    return *element + " is not found yet";
                }
            }
            return "";
        }
        if (type == "placeObjectById" || type == "finishBuildingById" || type == "haveFinishedBuildingById") {
            if (!item->shopData) {
                return "";
            }
            const int count = type == "placeObjectById" ? task.count : 1;
            if (!farm.owned.contains(item->id) || type == "placeObjectById") {
                Own(farm, *item, count);
            }
            if (std::string why = offered(*item); !why.empty()) {
                return why;
            }
            if (farm.workers > farm.people) {
                return Understaffed(farm);
            }
            if (farm.consumed > farm.electricity) {
                return fmt::format("{} electricity is used where the story has asked for {}", farm.consumed,
                                   farm.electricity);
            }
            return "";
        }
        if (type == "buyVehicleById" || type == "haveVehicleById") {
            const bool bought = farm.owned.insert(item->id).second || type == "buyVehicleById";
            const int inGarage = farm.vehicles[item->garageType()] += bought ? 1 : 0;
            if (std::string why = offered(*item); !why.empty()) {
                return why;
            }
            if (inGarage > PlacesAt(item->garageType(), step.level)) {
                return fmt::format("{} vehicles cannot all have a place", inGarage);
            }
            // Buy answers that the garage is full: the story must have asked for the larger garage first.
            return inGarage <= PlacesOn(farm, item->garageType())
                       ? ""
                       : fmt::format("{} vehicles in garages that the story has made for {}", inGarage,
                                     PlacesOn(farm, item->garageType()));
        }
        if (type == "sendVehicleById") {
            return farm.owned.contains(task.value) ? "" : task.value + " is not on the farm";
        }
        if (type == "collectRevenueById" || type == "speedUpTripById") {
            return TripsWith(farm, task.value).empty() ? "no vehicle on the farm carries " + task.value : "";
        }
        if (type == "population") {
            farm.people = std::max(farm.people, task.count);
            return task.count <= PopulationAt(step.level)
                       ? ""
                       : fmt::format("the services serve only {} people", PopulationAt(step.level));
        }
        if (type == "electricity") {
            return BuildPlantsFor(task.count, step.level, goods, farm);
        }
        return "";
    }

    static std::string Understaffed(const Farm& farm) {
        return fmt::format("{} workers are needed where the story has asked for {} people", farm.workers,
                           farm.people);
    }

    /// Adds to the farm the plants that make the electricity asked beyond what it makes, those that make the
    /// most first, as many as each may be built; why they cannot be had, or staffed, when they cannot.
    std::string BuildPlantsFor(int asked, int level, const std::set<std::string>& goods, Farm& farm) const {
        std::vector<const LibraryItem*> plants;
        for (const LibraryItemPtr& item : _library.buildings()) {
            const bool superseded = item->child_id && IsOffered(Item(*item->child_id), level);
            if (item->modifierData && item->modifierData->electricity > 0 && item->shopData &&
                IsOffered(*item, level) && !superseded && !HasMoney(*item) && Has(goods, CostToOwn(*item))) {
                plants.push_back(item.get());
            }
        }
        std::ranges::sort(plants, std::greater{},
                          [](const LibraryItem* plant) { return plant->modifierData->electricity; });
        for (const LibraryItem* plant : plants) {
            const int missing = asked - farm.electricity;
            if (missing <= 0) {
                break;
            }
            const int each = plant->modifierData->electricity;
            int count = (missing + each - 1) / each;
            if (plant->limit() > 0) {
                count = std::min(count, plant->limit() - (farm.owned.contains(plant->id) ? 1 : 0));
            }
            if (count > 0) {
                Own(farm, *plant, count);
            }
        }
        if (farm.electricity < asked) {
            return fmt::format("the plants that can be had make only {} electricity", farm.electricity);
        }
        return farm.workers > farm.people ? Understaffed(farm) : "";
    }

    /// The experience that the work a task asks gives, done in the plainest way.
    int WorkExperience(const Requirement& task, const Farm& farm) const {
        const LibraryItemPtr item = _library.getItemById(task.value);
        if (task.type == "harvestById") {
            return Experience(item->growData->bonus) * task.count;
        }
        if (task.type == "produceById") {
            int best = 0;
            for (const LibraryItemPtr& building : _library.buildings()) {
                for (const RecipeVOPtr& recipe :
                     building->buildingData ? building->buildingData->recipes : std::vector<RecipeVOPtr>{}) {
                    for (const PriceVO& product : recipe->Products()) {
                        if (product.item == task.value && recipe->experience) {
                            best = std::max<int>(best, recipe->experience->cnt / product.cnt);
                        }
                    }
                }
            }
            return best * task.count;
        }
        if (task.type == "collectRevenueById") {
            const std::vector<const CargoVO*> trips = TripsWith(farm, task.value);
            if (trips.empty()) {
                return 0;
            }
            const CargoVO& trip = *trips.front();
            return Experience(trip.price) * ((task.count + trip.cnt - 1) / trip.cnt);
        }
        return 0;
    }

    /// The experience of one harvest of the starting farm's beds, sown with the crop that gives the most.
    int RoundOfCropsAt(int level) const {
        int beds = 0;
        for (const std::string& id : StartingObjects()) {
            const LibraryItem& item = Item(id);
            beds += item.growData && item.shopData->serialPurchase ? 1 : 0;
        }
        int best = 0;
        for (const LibraryItemPtr& plant : _library.plants()) {
            if (IsOffered(*plant, level) && plant->shopData->serialPurchase) {
                best = std::max(best, Experience(plant->growData->bonus));
            }
        }
        return beds * best;
    }

    std::vector<Step> _steps;
};

TEST_F(Story, EveryTaskCanBeDoneByTheLevelAtWhichItsMissionStarts) {
    ASSERT_GE(_steps.size(), 40U);
    Farm farm = StartingFarm();
    for (const Step& step : _steps) {
        for (const Requirement& task : step.tasks) {
            const std::string why = Check(step, task, farm);
            if (!step.tutorial) {
                EXPECT_EQ(why, "") << step.id << " " << task.id << " (" << task.type << " " << task.value
                                   << ") at level " << step.level;
            }
        }
    }
}

TEST_F(Story, AFleetMissionIsCarriedByTheFarmsGarage) {
    // The marker goes to the first building of the catalogue with a garage of any kind that stands on the
    // farm.
    const int farmGarage = Item(kDeliveryTruck).garageType();
    const std::set<std::string> fleetTypes = {"buyVehicleById", "haveVehicleById", "sendVehicleById",
                                              "speedUpTripById"};
    Farm farm = StartingFarm();
    for (const Step& step : _steps) {
        // Whether the mission is about a vehicle kept in that kind of garage; 0 for any.
        const auto keptIn = [&](int garageType) {
            return std::ranges::any_of(step.tasks, [&](const Requirement& task) {
                const LibraryItemPtr vehicle = _library.getItemById(task.value);
                return fleetTypes.contains(task.type) && vehicle && vehicle->carData &&
                       (garageType == 0 || vehicle->garageType() == garageType);
            });
        };
        if (keptIn(0) && !step.tutorial) {
            // The first task decides what kind of building carries the mission.
            EXPECT_TRUE(fleetTypes.contains(step.tasks.front().type))
                << step.id << " is carried as " << step.tasks.front().type << " would be";
        }
        if (keptIn(farmGarage) && !step.tutorial) {
            const auto carrier =
                std::ranges::find_if(_library.buildings(), [&](const LibraryItemPtr& building) {
                    return building->garageType() != 0 && farm.owned.contains(building->id);
                });
            ASSERT_NE(carrier, _library.buildings().end()) << step.id;
            EXPECT_EQ((*carrier)->garageType(), farmGarage) << step.id << " is carried by " << (*carrier)->id;
        }
        for (const Requirement& task : step.tasks) {
            Check(step, task, farm);
        }
    }
}

TEST_F(Story, TheMissionsCarryThePlayerFromLevelToLevel) {
    std::map<int, int> carried;
    Farm farm = StartingFarm();
    for (const Step& step : _steps) {
        carried[step.level] += step.rewardExperience;
        for (const Requirement& task : step.tasks) {
            Check(step, task, farm);
            carried[step.level] += WorkExperience(task, farm);
        }
    }
    const std::vector<int>& table = _balance.ExperienceTable;
    int lateNeeded = 0;
    int lateCarried = 0;
    for (int level = 1; level < kTopLevel; ++level) {
        // Level n is reached with table[n - 1] experience.
        const int needed = table[level] - table[level - 1];
        const int idle = std::max(needed - carried[level], 0);
        const int round = RoundOfCropsAt(level);
        EXPECT_LE((idle + round - 1) / round, kMostIdleRounds)
            << "level " << level << " needs " << needed << " experience, the missions carry "
            << carried[level] << ", a round of crops gives " << round;
        if (level >= kLateLevels) {
            lateNeeded += needed;
            lateCarried += std::min(carried[level], needed);
        }
    }
    EXPECT_GE(2 * lateCarried, lateNeeded) << "the missions carry " << lateCarried << " of " << lateNeeded;
}

} // namespace

} // namespace brumvale
