/*
 * Holds values fixed at compile time: codes, text ids, price tables and map rectangles.
 * VantrelGlobals inherits them publicly, so callers reach them through that class beside the
 * switches that can change. Nothing here has run-time state, so neither a reset nor new balance
 * settings touch it. The order of declarations matters where a table is built from ids: an
 * initializer inside a class can use only the static members declared above it, so the ids have to
 * precede NPC_VEHICLES and NPC_SHIPS.
 */
#pragma once

#include "content/static_id.h"

#include <array>

namespace brumvale {

/// The game's fixed vocabulary: codes, catalogue ids and built-in tables. Read it as VantrelGlobals::NAME.
struct GameConstants {
    static constexpr int SECTOR_WIDTH = 8;
    static constexpr int SECTOR_HEIGHT = 8;
    static constexpr int MAIN_ROAD_SECTORS_X = -8;
    static constexpr int MAIN_ROAD_1_CELL_X = -6;
    static constexpr int MAIN_ROAD_2_CELL_X = -4;

    static constexpr int FILL_MODE_DEFAULT = 0;
    static constexpr int FILL_MODE_TEXTURE = 1;

    // The codes are sparse (0, 1, 7 and 42), so they identify a mode but cannot serve as array
    // indexes or as a range to loop over.
    static constexpr int MODE_INITIALIZE = 0;
    static constexpr int MODE_USE = 1;
    static constexpr int MODE_BUILD = 7;
    static constexpr int MODE_QUICKPLANT = 42;

    // Where the object in hand came from.
    static constexpr int BUILD_MODE_NONE = 0;
    static constexpr int BUILD_MODE_FIELD = 1;
    static constexpr int BUILD_MODE_INVENTORY = 2;
    static constexpr int BUILD_MODE_SHOP = 3;
    static constexpr int BUILD_MODE_ROAD = 4;

    // Two independent constants that are equal at present. Code that uses one does not follow a
    // change to the other.
    static constexpr int LEVEL_POST_TUTORIALS = 5;
    static constexpr int LEVEL_POST_TUTORIALS_2 = 5;
    // This threshold counts experience points, while LEVEL_BEFORE_LIKE_EFFECT below counts levels;
    // the two cannot be compared with the same player value.
    static constexpr int EXPERIENCE_BEFORE_MISSION_BUTTON_ACTIVE = 150;
    static constexpr int LEVEL_BEFORE_LIKE_EFFECT = 3;
    static constexpr int FRIEND_ACTIONS_PER_DAY = 5;
    static constexpr int EXP_FOR_DESTROYING = 1;
    // The money is this fixed amount, whereas the coins for a new level are looked up in the
    // NewLevelBonusCoins table of the balance.
    static constexpr int LEVEL_UP_BONUS_MONEY = 2;

    static constexpr int TYPE_PLANT_FIELD = 1;
    static constexpr int TYPE_PLANT_TREE = 2;

    // The state values rise but leave gaps: 3 is followed by 10, then 12 and 14. Adding 1 to a
    // state therefore does not in general give the next one, and a new state must avoid the
    // numbers taken up to 101.
    static constexpr int STATE_PLANT_GROWING = 1;
    static constexpr int STATE_PLANT_GROWING_REPEAT = 2;
    static constexpr int STATE_PLANT_GROW_SPEEDUP = 3;
    static constexpr int STATE_PLANT_GROWED = 10;
    static constexpr int STATE_PLANT_WITHERED = 12;
    static constexpr int STATE_PLANT_FINISHED = 14;
    static constexpr int STATE_HARVESTING = 99;
    static constexpr int STATE_PLANT_NOT_PLACED = 100;
    static constexpr int STATE_PLANT_PLACED = 101;

    // Fixed when compiling, unlike the switches in VantrelGlobals, so no server module or reset
    // can alter it.
    static constexpr bool GuestShipsEnabled = true;

    static constexpr int FRAME_RATE = 60;
    static constexpr float FlyingValueGap = 25.0f;
    static constexpr float TargetZoomOutEffectScale = 0.3f;
    /// Seconds of press-and-hold on a field object.
    static constexpr float SelectionPushDownTime = 1.0f;
    static constexpr float StatePopupHeight = 40.0f;
    /// Opacity of the object in hand where it cannot, and where it can, be placed.
    static constexpr double ALPHA_BLOCKED = 0.5;
    // Both opacities are double while the sizes and scales above are float, so arithmetic that
    // mixes them is done in double and narrows when stored in a float.
    static constexpr double ALPHA_NORMAL = 1.0;

    static constexpr StaticId RESOURCE_COINS = "item_coin";
    static constexpr StaticId RESOURCE_MONEY = "item_money";
    static constexpr StaticId RESOURCE_MONEY_10 = "item_money_10";
    static constexpr StaticId RESOURCE_EXPERIENCE = "item_experience";
    static constexpr StaticId RESOURCE_REPUTATION = "item_reputation_points";
    static constexpr StaticId RESOURCE_OIL = "item_oil";
    static constexpr StaticId RESOURCE_OIL_CANISTER = "item_oil_canister";
    static constexpr StaticId RESOURCE_OIL_BARREL = "item_oil_barrel";
    // Singular and plural are two different ids, one letter apart. Using the wrong constant still
    // compiles and names the other item.
    static constexpr StaticId RESOURCE_OIL_BARRELS = "item_oil_barrels";
    static constexpr StaticId RESOURCE_ENERGY = "item_energy";
    static constexpr StaticId RESOURCE_PEOPLE = "item_people";
    // The text does not start with "item_boost_" as the BOOST_ ids do, so a test on that prefix
    // would not find this one.
    static constexpr StaticId RESOURCE_GROW_BOOSTER = "item_bulb_fertilizer";
    static constexpr StaticId RESOURCE_EXTENSION = "item_extension";
    static constexpr StaticId RESOURCE_SAFE_KEY = "item_safe_key";

    static constexpr StaticId RESOURCE_CAPACITY = "virtual_item_capacity";
    static constexpr StaticId RESOURCE_WAREHOUSE_SPACE = "virtual_item_warehouse_space";
    static constexpr StaticId RESOURCE_GOVERNMENT = "virtual_item_government";
    static constexpr StaticId RESOURCE_COMMERCE = "virtual_item_commerce";
    static constexpr StaticId RESOURCE_TIME = "virtual_item_time";
    // This id has no "virtual_item_" prefix, unlike the five above it, so a prefix test would not
    // group it with them.
    static constexpr StaticId RESOURCE_OPENED_TERRITORY = "opened_territory";

    static constexpr StaticId BUILDING_SITE_2X2 = "building_site_2x2";
    static constexpr StaticId BUILDING_SITE_3X3 = "building_site_3x3";
    static constexpr StaticId BUILDING_SITE_4X4 = "building_site_4x4";
    static constexpr StaticId DEFAULT_ROAD = "road_2x2";
    static constexpr StaticId DIRT = "dirt";
    static constexpr StaticId BUILDING_HOUSE_1 = "house_1";
    static constexpr StaticId BUILDING_HOUSE_1_PREMIUM = "house_1_premium";
    static constexpr StaticId BUILDING_GARAGE_L1 = "garage_l1";
    static constexpr StaticId BUILDING_GOVERNMENT_L1 = "government_l1";

    static constexpr StaticId VEHICLE_CAR_SMALL = "car_small";
    static constexpr StaticId VEHICLE_POLICE = "police";
    static constexpr StaticId VEHICLE_VAN_01 = "van_01";
    static constexpr StaticId VEHICLE_AMBULANCE = "ambulance";
    static constexpr StaticId VEHICLE_CAR_RED = "car_red";
    static constexpr StaticId VEHICLE_CAR_BLUE = "car_blue";
    static constexpr StaticId VEHICLE_CADILLAC = "cadillac";
    static constexpr StaticId VEHICLE_BUS_01 = "bus_01";
    static constexpr StaticId VEHICLE_BUS_02 = "bus_02";
    static constexpr StaticId VEHICLE_FIRETRUCK = "firetruck";
    static constexpr StaticId VEHICLE_LIMO = "limo";
    static constexpr StaticId VEHICLE_CAR_MEDIUM = "car_medium";
    static constexpr StaticId VEHICLE_REFRIGERATED_VAN = "refrigerated_van";
    static constexpr StaticId VEHICLE_SPECIAL_VAN = "special_van";
    static constexpr StaticId VEHICLE_TAXI_1 = "taxi_1";
    static constexpr StaticId VEHICLE_TAXI_2 = "taxi_2";
    static constexpr StaticId VEHICLE_TIPPER = "tipper";
    // Named here but absent from NPC_VEHICLES, which lists the other nineteen VEHICLE_ ids.
    // Declaring a vehicle does not add it to the traffic; it has to be entered in that table as
    // well.
    static constexpr StaticId VEHICLE_TRUCK_02 = "truck_02";
    static constexpr StaticId VEHICLE_TRUCK_06 = "truck_06";
    static constexpr StaticId VEHICLE_WAGON = "wagon";

    static constexpr StaticId FISHING_SMACK = "fishing_smack";
    static constexpr StaticId WHITE_YACHT = "white_yacht";
    static constexpr StaticId SEA_TANKER = "sea_tanker_1";
    static constexpr StaticId BLUE_YACHT = "blue_yacht";

    static constexpr StaticId BOOST_COLLECTING_X2 = "item_boost_collecting_x2";
    static constexpr StaticId BOOST_GUESTS_X2 = "item_boost_guests_x2";
    static constexpr StaticId BOOST_PRODUCTION_X2 = "item_boost_production_x2";
    static constexpr StaticId BOOST_PROFIT_X2 = "item_boost_profit_x2";
    // A separate id from BOOST_PROFIT_X2, just as VantrelGlobals keeps a separate active flag for
    // each of the two.
    static constexpr StaticId BOOST_PROFIT_X2_30MIN = "item_boost_profit_x2_30min";
    static constexpr StaticId BOOST_VEHICLES_X2 = "item_boost_vehicles_x2";
    static constexpr StaticId BOOST_WAREHOUSE_X2 = "item_boost_warehouse_x2";
    static constexpr StaticId BOOST_REPUTATION_X2 = "item_boost_reputation_x2";
    static constexpr StaticId BOOST_GUESTS_AUTOMATIC = "item_boost_guests_automatic";
    static constexpr StaticId BOOST_COLLECT_AUTOMATIC = "item_boost_collect_automatic";
    static constexpr StaticId BOOST_COLLECT_ALL = "item_boost_collect_all";
    static constexpr StaticId BOOST_OIL_X2 = "item_boost_oil_x2";

    // The braces are part of the text, so a comparison without them fails.
    static constexpr StaticId SAFE = "{safe}";
    static constexpr StaticId NPC001_UID = "npc001";
    // The three paths end in a slash, so a relative name can be appended directly; adding another
    // slash would double it.
    static constexpr StaticId CONTENT_URL = "content/";
    static constexpr StaticId TEMPLATES_URL = "templates/";
    static constexpr StaticId GUI_URL = "GUI/";

    static constexpr StaticId USE_ACTION_QUEUE = "useActionQueue";
    static constexpr StaticId MISSION_ICONS_QUEUE = "missionIconsQueue";
    // The constant says ICONS where the text says "missions". Refer to a queue by its constant,
    // since the text cannot be derived from the name.
    static constexpr StaticId ICONS_SCROLL_QUEUE = "missionsScrollQueue";
    static constexpr StaticId PEOPLES_ANIMATION_QUEUE = "peoplesAnimationQueue";
    static constexpr StaticId TRANSPORT_ANIMATION_QUEUE = "transportAnimationQueue";
    static constexpr StaticId BUILDED_ANIMATION_QUEUE = "buildedAnimationQueue";
    static constexpr StaticId BACKGROUND_TASKS_QUEUE = "backgroundTasksQueue";
    static constexpr StaticId TRANSPORT_FRIEND_ANIMATION_QUEUE = "transportFriendAnimationQueue";
    static constexpr StaticId SNOWFALL_ANIMATION_QUEUE = "snowfallAnimationQueue";

    /// The passing traffic.
    static constexpr std::array NPC_VEHICLES{
        VEHICLE_CAR_SMALL,        VEHICLE_POLICE,      VEHICLE_VAN_01,   VEHICLE_AMBULANCE,
        VEHICLE_CAR_RED,          VEHICLE_CAR_BLUE,    VEHICLE_CADILLAC, VEHICLE_BUS_01,
        VEHICLE_BUS_02,           VEHICLE_FIRETRUCK,   VEHICLE_LIMO,     VEHICLE_CAR_MEDIUM,
        VEHICLE_REFRIGERATED_VAN, VEHICLE_SPECIAL_VAN, VEHICLE_TAXI_1,   VEHICLE_TAXI_2,
        VEHICLE_TIPPER,           VEHICLE_TRUCK_06,    VEHICLE_WAGON};
    // The element type and the count are both deduced from the list, so adding a ship changes the
    // array's type but needs no number edited.
    static constexpr std::array NPC_SHIPS{FISHING_SMACK, WHITE_YACHT, SEA_TANKER, BLUE_YACHT};

    /// An amount on sale for premium currency. Its position in its table is what travels to the server.
    struct Pack {
        int amount;
        int money;
    };
    // Position 0 sells 1 for 1, position 1 sells 10 for 4 and position 2 sells 30 for 10, so the
    // amount per unit of money grows from 1 to 2.5 to 3. Inserting or reordering rows changes the
    // position sent for the packs behind them, and the server has to agree on the same order.
    static constexpr std::array<Pack, 3> BuyOilTable{{{1, 1}, {10, 4}, {30, 10}}};
    // Same layout as the oil table but its own amounts: position 1 gives 5 for 4, and position 2
    // gives 15 for 10.
    static constexpr std::array<Pack, 3> BuyFertilizersTable{{{1, 1}, {5, 4}, {15, 10}}};

    // The island's areas: rectangles of four numbers each (x1, y1, x2, y2), in cells, bounds included.
    static constexpr std::array AreaIsland{73, 25, 82, 37, 73, 38, 78, 38};
    // With both bounds included this is 86 - 83 + 1 = 4 cells wide and 37 - 25 + 1 = 13 high, 52
    // in all. It starts at x 83, right after the main island rectangle, which ends at 82.
    static constexpr std::array AreaHelipad{83, 25, 86, 37};
    // Five rectangles in twenty numbers, so the length must stay a multiple of four. Along y 39
    // they cover x 72 to 79 and 83 to 87, leaving 80 to 82 out. Along y 38 the last three join up
    // as 79 to 83, 84 to 85 and 86 to 87, though they are not listed in that order.
    static constexpr std::array AreaCoastD{72, 39, 79, 39, 83, 39, 87, 39, 79, 38,
                                           83, 38, 86, 38, 87, 38, 84, 38, 85, 38};
    // Equal x bounds still make a strip one cell wide, here 14 cells high. Treating the upper
    // bound as excluded would make it empty.
    static constexpr std::array AreaCoastE{87, 24, 87, 37};
    static constexpr std::array AreaIslandA{70, 32, 72, 34};
    // Ends at y 24, one row before the main island begins at 25. No two of the six areas share a
    // cell, which a changed bound can easily upset.
    static constexpr std::array AreaIslandB{78, 21, 79, 24};
};

} // namespace brumvale
