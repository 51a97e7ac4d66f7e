/*
 * Checks the generated starting farm against the catalogue, the missions file and the balance
 * rules. The fixture reads the farm anew for each test and splits its objects into cells of land
 * and things that stand on them. Tests of placement copy the land and erase each cell as it is
 * taken, so an erase that removes nothing reveals an overlap or a spot off the land. Tests of
 * access ask Roadside, which follows the road from the entrance.
 */
#include "content/rules/balance.h"
#include "data/game_data.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <pugixml.hpp>

#include <set>

namespace brumvale {

namespace {

using Cell = std::pair<int, int>;

/// Where the farm's road meets the main road.
constexpr Cell kEntrance{0, 8};

struct Placed {
    const LibraryItem* item;
    Cell corner;
    std::vector<std::string> fields;
    std::string line;

    // The corner is the cell with the lowest x and y: an object of 2 by 3 at (4, 8) covers x 4 to
    // 5 and y 8 to 10.
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        for (int x = 0; x < item->fieldData->sizeX; ++x) {
            for (int y = 0; y < item->fieldData->sizeY; ++y) {
                cells.emplace_back(corner.first + x, corner.second + y);
            }
        }
        return cells;
    }
};

// Diagonal cells are left out, so touching the road at a corner does not count as being beside it.
std::array<Cell, 4> Neighbours(Cell cell) {
    const auto [x, y] = cell;
    return {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
}

class StartingFarm : public GameDataTest {
protected:
    StartingFarm() {
        for (const std::string line : _farm.at("objects")) {
            const std::vector<std::string> fields = StringUtils::Split(line, '|');
            // A line starts with the catalogue id, x and y, parted by bars; at() throws on a
            // shorter line, which fails the test before its body runs.
            const Placed object{
                &Item(fields.at(0)), {ParseInt(fields.at(1)), ParseInt(fields.at(2))}, fields, line};
            if (object.item->fieldData->Layer == GameFieldLayer::Legal) {
                std::ranges::copy(object.Cells(), std::inserter(_land, _land.end()));
            } else {
                _objects.push_back(object);
            }
        }
    }

    /// The cells beside the road that can be reached from the entrance.
    std::set<Cell> Roadside() const {
        std::set<Cell> road;
        for (const Placed& object : _objects) {
            if (object.item->roadData) {
                std::ranges::copy(object.Cells(), std::inserter(road, road.end()));
            }
        }
        std::set<Cell> roadside;
        std::vector<Cell> open{kEntrance};
        // A flood fill. Erasing a road cell on its first visit keeps it from spreading twice,
        // which ends the loop even where the road forms a ring. A cell that is not in the set, or
        // no longer in it, goes into the result and spreads no further, so a stretch of road cut
        // off from the entrance adds nothing.
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            if (road.erase(cell) == 0) {
                roadside.insert(cell);
            } else {
                std::ranges::copy(Neighbours(cell), std::back_inserter(open));
            }
        }
        return roadside;
    }

    /// What the farm has to spare of one of the town's balances.
    int Spare(int LibraryItemModifierData::*kind) const {
        int total = 0;
        for (const Placed& object : _objects) {
            // Gains are positive and uses negative, so 10 made with 4 and 3 used leaves 3; an
            // object without modifiers counts as 0.
            total += object.item->modifierData ? (*object.item->modifierData).*kind : 0;
        }
        return total;
    }

    // Initialised before the constructor's body runs, which reads the objects from it.
    const Json _farm = Json::parse(ReadGenerated("content/starting_farm.json"));
    std::set<Cell> _land;
    std::vector<Placed> _objects;
};

TEST_F(StartingFarm, EverythingStandsOnItsOwnCellsOfBoughtLand) {
    constexpr size_t kFieldsWithStateAndTime = 5;
    std::set<Cell> free = _land;
    // Cells sort by x first, so the first one has the lowest x of all the land.
    EXPECT_GE(free.begin()->first, 0) << "the main road's column is never land";
    for (const Placed& object : _objects) {
        SCOPED_TRACE(object.line);
        EXPECT_EQ(object.corner.first % object.item->fieldData->snapX, 0);
        EXPECT_EQ(object.corner.second % object.item->fieldData->snapY, 0);
        if (object.item->buildingData || object.item->growData) {
            EXPECT_GE(object.fields.size(), kFieldsWithStateAndTime);
        }
        for (const Cell& cell : object.Cells()) {
            // Counts 1 only for a cell that is land and that no earlier object has taken.
            EXPECT_EQ(free.erase(cell), 1u);
        }
    }
}

TEST_F(StartingFarm, EveryBuildingIsJoinedToTheMainRoad) {
    const std::set<Cell> roadside = Roadside();
    for (const Placed& object : _objects) {
        if (object.item->buildingData && !object.item->buildingData->withoutRoad) {
            // One cell beside the road is enough, whatever the size of the building.
            EXPECT_TRUE(std::ranges::any_of(object.Cells(), [&](Cell cell) {
                return roadside.contains(cell);
            })) << object.line;
        }
    }
}

TEST_F(StartingFarm, TheTutorialPlacesOnFreeLandBesideTheRoad) {
    pugi::xml_document missions;
    ASSERT_TRUE(missions.load_file(BRUMVALE_DATA_FOLDER "/missions.xml"));
    std::set<Cell> free = _land;
    for (const Placed& object : _objects) {
        for (const Cell& cell : object.Cells()) {
            free.erase(cell);
        }
    }
    // A copy that grows as the tutorial lays road, so a site may rely on the pieces handled before
    // it.
    std::set<Cell> roadside = Roadside();
    int places = 0;
    for (const pugi::xpath_node found : missions.select_nodes("//req[@tutcoords]")) {
        const pugi::xml_node req = found.node();
        SCOPED_TRACE(req.parent().attribute("id").value());
        // One requirement may name several sites: 3,4;5,4 puts the same item at (3, 4) and at (5,
        // 4).
        for (const std::string& point : StringUtils::Split(req.attribute("tutcoords").value(), ';')) {
            const std::vector<std::string> xy = StringUtils::Split(point, ',');
            const Placed site{
                &Item(req.attribute("value").value()), {ParseInt(xy.at(0)), ParseInt(xy.at(1))}, {}, point};
            // A cell that is taken already counts as placed, and so would finish the step unasked.
            for (const Cell& cell : site.Cells()) {
                // The set is shared by all the sites, so two tutorial steps cannot claim the same
                // cell either.
                EXPECT_EQ(free.erase(cell), 1U) << point;
            }
            EXPECT_TRUE(std::ranges::any_of(site.Cells(), [&](Cell cell) { return roadside.contains(cell); }))
                << point;
            // A road's next piece goes on from the one before.
            if (site.item->roadData) {
                for (const Cell& cell : site.Cells()) {
                    std::ranges::copy(Neighbours(cell), std::inserter(roadside, roadside.end()));
                }
            }
            ++places;
        }
    }
    // Without this the test would pass unnoticed if the query matched nothing.
    EXPECT_GT(places, 0);
}

TEST_F(StartingFarm, TheTownHasRoomToGrow) {
    // The balance must be above zero: a town that uses exactly what it has fails.
    EXPECT_GT(Spare(&LibraryItemModifierData::population), 0);
    EXPECT_GT(Spare(&LibraryItemModifierData::electricity), 0);
    EXPECT_GT(Spare(&LibraryItemModifierData::government), 0);
    EXPECT_GT(Spare(&LibraryItemModifierData::warehouseCapacity), 0);
    EXPECT_GT(Spare(&LibraryItemModifierData::garageCapacity), 0);
}

TEST_F(StartingFarm, HasWhereTheDailyAndBeautyBonusesAreOffered) {
    // Asks for a single object that gives, not for a surplus: one giving 5 beside others using 5
    // passes here, though Spare would be 0.
    const auto any = [&](int LibraryItemModifierData::*kind) {
        return std::ranges::any_of(_objects, [&](const Placed& object) {
            return object.item->modifierData && (*object.item->modifierData).*kind > 0;
        });
    };
    // The daily bonus waits on a power building, the beauty bonus on a public one, and only for a town with
    // beauty.
    EXPECT_TRUE(any(&LibraryItemModifierData::electricity));
    EXPECT_TRUE(any(&LibraryItemModifierData::government));
    EXPECT_GT(Spare(&LibraryItemModifierData::beauty), 0);
}

TEST_F(StartingFarm, TheProfileAgreesWithTheInventory) {
    // The farm's file writes these numbers as strings, so get would throw on a bare number.
    const auto number = [](const Json& text) { return ParseInt(text.get<std::string>()); };
    const Json& inventory = _farm.at("inventory");
    for (const auto& [id, count] : inventory.items()) {
        EXPECT_TRUE(_library.getItemById(id)) << id;
    }
    const Json& profile = _farm.at("profile");
    // The level is stored next to the experience that it follows from, so changing one of them
    // alone can fail here.
    EXPECT_EQ(number(profile.at("level")),
              rules::LevelByExperience(_balance.ExperienceTable, number(inventory.at("item_experience"))));
    // A tank that is not full would need the time of its last refill, which a file cannot know.
    EXPECT_EQ(number(inventory.at("item_oil")), number(profile.at("oil_max")));
}

} // namespace

} // namespace brumvale
