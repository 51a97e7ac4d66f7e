/*
 * Sends packets to the server as guest sessions and compares the answers and the farm loaded
 * afterwards with fixed expectations. Most tests walk a table, and both tables give a case a guest
 * of its own, so no case sees what another one did. The first table fixes what an accepted packet
 * changes; the refusals after it fix that a rejected packet leaves the farm as it was, and with
 * which error. The later tests cover what a table row can't hold: a repeated request, a changed
 * content file with a restart, and a clock that passes midnight. Packets of one request are
 * answered by position, so their order matters throughout.
 */
#include "localserver/server_test.h"

namespace brumvale::localserver {
namespace {

// The expected result of a case is the difference between two loads: the untouched farm of the
// bystander and the farm of the case's own guest after its packets. This works because a new guest
// starts with the same farm as the bystander. A new row therefore has to list whatever its packets
// touch, side effects such as oil and experience included, and an entry that is used up or removed
// has to be listed too.
TEST_F(ServerTest, EachOperationChangesTheNextLoadAndNothingElse) {
    // A row may leave out the last member, as its default is an empty list.
    struct Case {
        // Go out together in one request, in this order. There must be at least one, as the first
        // names the case in a failure.
        std::vector<std::string> packets;
        // The full set of differences, compared for equality: a change that is missing here fails
        // the case just as a wrong value does.
        Changes changes;
        /// Sent in a request of their own before, when the packets come much later.
        std::vector<std::string> earlier = {};
    };
    // Paths into the loaded farm, with the section before the slash and the entry after it: this
    // one is the item_coin entry of the inventory section.
    const std::string coins = "inventory/item_coin";
    const std::string money = "inventory/item_money";
    const std::string oil = "inventory/item_oil";
    const std::string wheat = "inventory/item_wheat";
    const std::string planks = "inventory/item_planks";
    // A packet, unlike the paths above. One use takes one of the two boosters that the farm starts
    // with and sets an end 600 s on: used at 1800014400 it lasts until 1800015000, and a second
    // use moves that to 1800015600.
    const std::string boost = "use_object otype=item_boost_profit_x2";
    // The values follow from the starting stock: 1000 coins, 50 money, 10 wheat, 5 planks and 20
    // oil. A packet without optime counts as done at 1800014400. Oil shows the reckoning: a start
    // at 1800014400 and a take at 1800014645 are 245 s apart, which is two units of 120 s and 5 s
    // over, so oil goes from 20 to 22 and oil_time moves on by 240 s to 1800014640, keeping the
    // remainder. Left for much longer, it gains 10 units up to 30, and oil_time stops 1200 s on,
    // at 1800015600.
    const Case cases[] = {
        // Field
        {{"buy_field_object otype=wheat oid=9 params=6|-8|1|77"},
         {{"objects/9", "wheat|6|-8|1|77"}, {coins, "998"}}},
        {{"buy_field_object otype=house oid=9 params=6|8|11|77"},
         {{"objects/9", "house|6|8|1|77"}, {coins, "850"}}},
        {{"move oid=3 x=-9 y=4"}, {{"objects/3", "house|-9|4|3|0|2"}}},
        {{"destroy_field_object oid=2"},
         {{"objects/2", ""}, {oil, "19"}, {"inventory/item_experience", "1"}}},
        {{"move_to_warehouse oid=3"}, {{"objects/3", ""}, {oil, "18"}, {"inventory/house:finished", "1"}}},
        {{"move_to_warehouse oid=3", "place_field_object otype=house oid=9 params=1|1|3|77"},
         {{"objects/3", ""}, {oil, "18"}, {"objects/9", "house|1|1|3|77"}}},
        // Land costs what the next entry of its table says, a quarter off, whatever the client reckoned.
        {{"buy_extension_for_money idx=1 oid=9 x=16 y=0 price=1"},
         {{"objects/9", "opened_territory|16|0"}, {money, "46"}, {"inventory/opened_territory", "1"}}},
        {{"buy_extension_for_coins idx=1 oid=9 x=16 y=0 price=300",
          "buy_extension_for_coins idx=2 oid=10 x=16 y=8 price=300"},
         {{"objects/9", "opened_territory|16|0"},
          {"objects/10", "opened_territory|16|8"},
          {coins, "100"},
          {"inventory/opened_territory", "2"}}},
        // Farming; the second harvest falls into the free-oil period.
        {{"harvest_field oid=1"}, {{"objects/1", ""}, {wheat, "12"}, {oil, "19"}}},
        {{"harvest_tree oid=2 optime=1800015099"},
         {{"objects/2", "tree|2|0|2|1800015099"}, {"inventory/item_apple", "4"}}},
        {{"grow_speedup oid=1"}, {{"objects/1", "wheat|0|0|3|0"}, {"inventory/item_bulb_fertilizer", "1"}}},
        // Begun while oil was free, ended after it with the tank empty: there is nothing left to take.
        {{"recycle_object otype=item_oil qty=20", "harvest_field oid=1 optime=1800015100"},
         {{"objects/1", ""}, {wheat, "12"}, {oil, ""}}},
        // Buildings
        {{"building_open oid=5 optime=1800014310", "building_open oid=5"},
         {{"objects/5", "house|0|8|3|1800014310"}, {planks, "4"}}},
        {{"set_object_recipes oid=5 recipes=2;7", "building_speedup oid=5 price=1"},
         {{"objects/5", "house|0|8|2|0|2;7|item_planks;2"}, {money, "49"}}},
        {{"building_speedup oid=3 price=2 optime=1800014340"},
         {{"objects/3", "house|4|0|3|1800014280|2"}, {money, "48"}}},
        {{"building_refill oid=3 optime=1800014310"},
         {{"objects/3", "house|4|0|3|1800014310"}, {wheat, "7"}}},
        {{"building_produce oid=4 idx=0 optime=1800014310"},
         {{"objects/4", "mill|8|0|4|1800014310|0"}, {wheat, "7"}}},
        {{"building_pack oid=4 idx=0 params=item_planks;2",
          "building_collect oid=4 count=0 optime=1800014419"},
         {{"objects/4", "mill|8|0|3|1800014419"},
          {wheat, "7"},
          {planks, "3"},
          {"inventory/item_flour", "1"}}},
        {{"use_object otype=item_boost_production_x2", "building_produce oid=4 idx=0",
          "building_collect oid=4 count=0 optime=1800014409"},
         {{"objects/4", "mill|8|0|3|1800014409"},
          {wheat, "7"},
          {"inventory/item_flour", "1"},
          {"inventory/item_boost_production_x2", ""},
          {"profile/item_boost_production_x2", "1800015000"}}},
        {{"upgrade_field_object oid=4 otype=mill_2", "upgrade_finished oid=4 otype=mill_2 optime=1800014410"},
         {{"objects/4", "mill_2|8|0|3|1800014410"}, {coins, "100"}, {planks, "1"}}},
        // A second booster extends the first; rent is doubled up to its last second.
        {{"building_collect oid=3 count=3 optime=1800015599"},
         {{"profile/item_boost_profit_x2", "1800015600"},
          {"inventory/item_boost_profit_x2", ""},
          {coins, "1016"},
          {"objects/3", "house|4|0|3|1800015599|3"}},
         {boost, boost}},
        {{"building_collect oid=3 count=4 optime=1800015600"},
         {{"profile/item_boost_profit_x2", "1800015600"},
          {"inventory/item_boost_profit_x2", ""},
          {coins, "1008"},
          {"objects/3", "house|4|0|3|1800015600|4"}},
         {boost, boost}},
        // Inventory and oil
        {{"buy_into_inventory otype=item_oil_canister"},
         {{money, "49"}, {"inventory/item_oil_canister", ""}, {"inventory/item_oil_barrel", "1"}}},
        {{"buy_into_inventory_alter otype=item_planks params=item_wheat"}, {{wheat, "5"}, {planks, "6"}}},
        {{"recycle_object otype=item_wheat qty=4"}, {{wheat, "6"}, {coins, "1012"}}},
        {{"sell_collection otype=set"}, {{wheat, "9"}, {planks, "4"}, {coins, "1070"}}},
        // Vehicles. A trip takes its cargo and fuel as it sets off, and the server keeps it to be collected;
        // a delivery brings its goods to the building.
        {{"vehicle_buy otype=truck oid=1001"}, {{"vehicles/1001", "truck|0|0"}, {coins, "700"}}},
        {{"vehicle_send oid=1002 cargo=1"},
         {{"vehicles/1002", "truck|1|1800014400|1"}, {wheat, "7"}, {oil, "18"}}},
        {{"vehicle_send oid=1002 cargo=1 optime=1800015050"},
         {{"vehicles/1002", "truck|1|1800015050|1"}, {wheat, "7"}}},
        // A delivery is fuelled with its recipe's oil and loaded with the first other ingredient only.
        {{"transport_send oid=1002 garage=5 recipe=7 dyntype=item_planks dyncnt=0"},
         {{"vehicles/1002", "truck|1|1800014400|0|5|7|item_planks|0"}, {wheat, "8"}, {oil, "19"}}},
        {{"vehicle_speedup_oil oid=1003 params=2"},
         {{"vehicles/1003", "truck|22|1800013000|1"}, {oil, "18"}}},
        {{"vehicle_speedup_real oid=1004 params=3"},
         {{"vehicles/1004", "truck|21|1800014390|0|5|7|item_planks|0"}, {money, "47"}}},
        {{"vehicle_collect oid=1003 cargo=1 bonus_coins=0"},
         {{"vehicles/1003", "truck|0|0"}, {coins, "1040"}, {"inventory/item_experience", "2"}}},
        {{"use_object otype=item_boost_profit_x2", "vehicle_collect oid=1003 cargo=1 bonus_coins=0"},
         {{"vehicles/1003", "truck|0|0"},
          {coins, "1080"},
          {"inventory/item_experience", "2"},
          {"inventory/item_boost_profit_x2", "1"},
          {"profile/item_boost_profit_x2", "1800015000"}}},
        {{"vehicle_speedup_real oid=1004 params=1", "transport_collect oid=1004"},
         {{"vehicles/1004", "truck|0|0"}, {money, "49"}, {"objects/5", "house|0|8|1|0||item_planks;3"}}},
        // The booster halved the trip until it ended, 10 s before the van was due home: it may be collected.
        {{"vehicle_send oid=1002 cargo=1", "use_object otype=item_boost_vehicles_x2",
          "vehicle_collect oid=1002 cargo=1 bonus_coins=0 optime=1800014700"},
         {{wheat, "7"},
          {oil, "18"},
          {coins, "1040"},
          {"inventory/item_experience", "2"},
          {"inventory/item_boost_vehicles_x2", ""},
          {"profile/item_boost_vehicles_x2", "1800014690"}}},
        {{"transport_cancel oid=1003"}, {{"vehicles/1003", "truck|0|0"}}},
        {{"transport_acquire oid=1 otype=truck"}, {{"vehicles/1", "truck|0|0"}}},
        // A guest leaves a coin for each that the coins booster would give, and some experience.
        {{"vehicle_collect_guest"}, {{coins, "1001"}, {"inventory/item_experience", "1"}}},
        {{boost, "vehicle_collect_guest"},
         {{coins, "1002"},
          {"inventory/item_experience", "1"},
          {"inventory/item_boost_profit_x2", "1"},
          {"profile/item_boost_profit_x2", "1800015000"}}},
        {{"buy_oil_for_money idx=1", "oil_refill qty=34"}, {{oil, "64"}, {money, "34"}}},
        {{"buy_boosters_for_money idx=2"}, {{money, "40"}, {"inventory/item_bulb_fertilizer", "17"}}},
        {{"oil_generator_start optime=1800014400", "oil_generator_take qty=2 modulo=5 optime=1800014645"},
         {{oil, "22"}, {"profile/oil_time", "1800014640"}}},
        // What has regenerated is the server's own reckoning, and stops at the maximum.
        {{"oil_generator_take qty=50 modulo=0 optime=1800114300"},
         {{oil, "30"}, {"profile/oil_time", "1800015600"}},
         {"oil_generator_start optime=1800014400"}},
        {{"oil_generator_stop optime=1800014300"}, {{"profile/oil_time", "1800014300"}}},
        // An advertisement fills the tank, or gives the item it was watched for.
        {{"ads_take_reward reward=oil qty=1 oil_max=30"}, {{oil, "30"}}},
        // A vehicle whose trip needs more than the tank holds may be filled for that: 40 to set off, 60 to
        // finish the trip at once.
        {{"vehicle_buy otype=tanker oid=2001", "ads_take_reward reward=oil qty=1 oil_max=60"},
         {{oil, "60"}, {coins, "700"}, {"vehicles/2001", "tanker|0|0"}}},
        {{"ads_take_reward reward=booster qty=1 otype=item_boost_profit_x2"},
         {{"inventory/item_boost_profit_x2", "3"}}},
        // Progression; what is not due pays nothing. A level is reported before the experience that reaches
        // it.
        {{"level_up params=2", "vehicle_collect oid=1003 cargo=1 bonus_coins=0", "level_up params=2"},
         {{"profile/level", "2"},
          {coins, "1140"},
          {money, "52"},
          {"vehicles/1003", "truck|0|0"},
          {"inventory/item_experience", "2"}}},
        {{"reputation_level_up params=2"},
         {{"profile/reputation", "2"}, {"inventory/item_reputation_points", "1"}}},
        {{"collect_beauty_bonus params=7"}, {{"profile/beauty_bonus_taked", "1"}, {coins, "1031"}}},
        {{"take_daily_bonus", "take_daily_bonus"}, {{"profile/bonus_taked_daily", "1"}, {coins, "1015"}}},
        {{"take_pending_bonus params=p1", "take_pending_bonus params=p1"},
         {{"pendingbonuses/0", ""}, {coins, "1033"}}},
    };

    // Sends no packets that change anything, so its farm serves both as the baseline of the cases
    // and, loaded again at the end, as proof that they stayed within their own farms.
    Session bystander = Guest();
    // Has to be loaded before the loop, since the cases are measured against it.
    const Json start = Load(bystander);
    // Counted up for each case, so that the guest is a new one with an untouched farm.
    int device = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.packets.front());
        Session session = Guest(std::to_string(++device));
        Load(session);
        if (!each.earlier.empty()) {
            // These answers are not checked, but the effects are: the baseline is older than both
            // requests, so the expected changes cover the two together. In the rent cases the
            // earlier request uses up both boosters, and those entries stand beside the coins that
            // the later request brings.
            SendInTime(session, each.earlier);
        }
        // One empty object for each packet means that none was refused; two packets give [{}, {}].
        // It does not mean that something changed: the second take_daily_bonus is answered in the
        // same way and pays nothing. Only the comparison below tells these apart.
        EXPECT_EQ(SendInTime(session, each.packets), Json(std::vector(each.packets.size(), Json::object())));
        // Rent shows how exact this is: three collected payments of the house are worth 8 coins in
        // total, doubled to 16 at 1800015599 and 8 again at 1800015600, one second later.
        EXPECT_EQ(Difference(start, Load(session)), each.changes);
    }
    // Compares the whole farm, so a change that leaked from any case into another guest's farm
    // shows up here, though not which case caused it.
    EXPECT_EQ(Load(bystander), start);
}

// One guest goes through the whole list. That is possible only because a refused packet must leave
// nothing behind: if one did change the farm, the packets after it would fail as well, so the
// first failure is the one to look at. Only the presence of an error is checked here; the table in
// the next test fixes the error names.
TEST_F(ServerTest, ARefusedPacketChangesNothingAndTheNextOneStillCounts) {
    Session session = Guest();
    const Json start = Load(session);
    // Several of these differ in one point from a packet that is accepted elsewhere: oid=3 is a
    // house and not a field to harvest, oid=1 is already taken by wheat, and params=0|0 has two of
    // the four parts that a bought object needs.
    for (const char* packet :
         {"no_such_method", "harvest_field oid=99", "harvest_field oid=3", "harvest_field oid=1 optime=soon",
          "buy_field_object otype=wheat oid=1 params=0|0|1|0",
          "buy_field_object otype=wheat oid=9 params=0|0", "buy_field_object otype=tree oid=9 params=0|0|1|0",
          "building_produce oid=4 idx=1", "building_pack oid=4 idx=0 params=item_planks",
          "upgrade_finished oid=3 otype=mill_2", "buy_oil_for_money idx=3",
          "recycle_object otype=item_wheat qty=-1",
          // A trip cannot start twice, go nowhere, or be collected before it could have come home.
          "vehicle_send oid=1003 cargo=1", "vehicle_send oid=1002 cargo=2", "vehicle_send oid=99 cargo=1",
          "transport_send oid=1002 garage=5 recipe=8 dyntype= dyncnt=0",
          "transport_send oid=1002 garage=77 recipe=7 dyntype= dyncnt=0", "vehicle_collect oid=1002 cargo=1",
          "vehicle_collect oid=1004 cargo=0", "transport_collect oid=1004",
          "vehicle_speedup_oil oid=1002 params=1", "vehicle_buy otype=truck oid=1002",
          "transport_acquire oid=1001 otype=truck"}) {
        // The load travels in the same request as the refused packet, so its answer shows two
        // things at once: the rest of the request is still carried out, and the farm it finds is
        // unchanged.
        const Json answers = Send(session, {packet, "load"});
        EXPECT_TRUE(answers.at(0).contains("error")) << packet;
        EXPECT_EQ(answers.at(1), start) << packet;
    }
}

// The packets tried here are well formed but ask for something the farm can't pay or that is not
// due yet. The preparation brings the farm just to that point, and the error has to match by name.
TEST_F(ServerTest, APacketThatAsksForMoreThanTheFarmHoldsOrIsDueIsRefusedWhole) {
    // Unlike the cases of the first test, a row keeps the packet under test apart from its
    // preparation, because only that packet may be refused.
    struct Case {
        /// What the farm does first, as a player could.
        std::vector<std::string> before;
        // Its optime, where it has one, also decides how far the clock is moved before the case
        // runs.
        std::string packet;
        // For a shortage the name ends in what is lacking, so the row also fixes which of several
        // costs falls short.
        std::string error;
    };
    // At 300 coins a truck, these leave 100 of the 1000 coins, too few for the house at 150.
    const std::vector<std::string> threeTrucks{"vehicle_buy otype=truck oid=2001",
                                               "vehicle_buy otype=truck oid=2002",
                                               "vehicle_buy otype=truck oid=2003"};
    // Many rows are the near side of a limit whose other side is accepted in the first test. The
    // mill's product, begun at 1800014400, is refused at 1800014418 and given at 1800014419; with
    // the production booster the pair is 1800014408 and 1800014409. An oil_max of 30 is accepted
    // and 31 is not, or 60 and 61 once there is a tanker. Experience of 1 does not reach level 2,
    // while 2 does. When one of these rules changes, both tables have to change with it.
    const Case cases[] = {
        {{}, "recycle_object otype=item_wheat qty=1000000", "not_enough_item_wheat"},
        {{"recycle_object otype=item_planks qty=5"}, "sell_collection otype=set", "not_enough_item_planks"},
        {{}, "use_object otype=item_oil_barrels", "not_enough_item_oil_barrels"},
        {{}, "ads_take_reward reward=booster qty=1 otype=item_planks", "not_a_booster"},
        {{}, "ads_take_reward reward=oil qty=1 oil_max=31", "beyond_oil_max"},
        {{"vehicle_buy otype=tanker oid=2001"},
         "ads_take_reward reward=oil qty=1 oil_max=61",
         "beyond_oil_max"},
        {threeTrucks, "buy_field_object otype=house oid=9 params=6|8|11|77", "not_enough_item_coin"},
        {{"recycle_object otype=item_wheat qty=10"}, "building_produce oid=4 idx=0", "not_enough_item_wheat"},
        {{"grow_speedup oid=1", "grow_speedup oid=2"},
         "grow_speedup oid=1",
         "not_enough_item_bulb_fertilizer"},
        {{}, "building_speedup oid=5 price=51", "not_enough_item_money"},
        {{}, "place_field_object otype=house oid=9 params=1|1|3|77", "not_enough_house:finished"},
        {{}, "building_pack oid=4 idx=0 params=item_gold;1", "unknown_item"},
        {{}, "add_field_object otype=house oid=9 params=1|1|3|77", "not_free"},
        {{}, "level_up params=40", "not_the_next_level"},
        {{"destroy_field_object oid=2"}, "level_up params=2", "not_enough_experience"},
        {{}, "upgrade_finished oid=4 otype=mill_2", "not_upgrading"},
        {{"upgrade_field_object oid=4 otype=mill_2"},
         "upgrade_finished oid=4 otype=mill_2 optime=1800014405",
         "not_built_yet"},
        {{"buy_field_object otype=house oid=9 params=6|8|1|1800014400"},
         "building_open oid=9",
         "not_built_yet"},
        {{}, "reputation_level_up params=9", "not_the_next_level"},
        {{"harvest_tree oid=2"}, "harvest_tree oid=2", "not_ripe"},
        {{"buy_field_object otype=wheat oid=9 params=6|-8|1|1800014390"}, "harvest_field oid=9", "not_ripe"},
        {{"collect_beauty_bonus params=7"}, "collect_beauty_bonus params=7", "beauty_bonus_taken"},
        {{}, "collect_beauty_bonus params=100", "bad_field_params"},
        {{"building_collect oid=3 count=3"},
         "building_collect oid=3 count=4 optime=1800014458",
         "not_due_yet"},
        {{"building_produce oid=4 idx=0"}, "building_collect oid=4 count=0 optime=1800014418", "not_due_yet"},
        {{"use_object otype=item_boost_production_x2", "building_produce oid=4 idx=0"},
         "building_collect oid=4 count=0 optime=1800014408",
         "not_due_yet"},
        {{"buy_field_object otype=house oid=9 params=6|8|1|1800014400"},
         "building_speedup oid=9 price=0",
         "price_too_low"},
        {{"building_collect oid=3 count=3"},
         "building_speedup oid=3 price=0 optime=1800014458",
         "price_too_low"},
    };
    int device = 0;
    for (const Case& each : cases) {
        // A packet dated later is sent when the server's clock has come to its time.
        std::vector<std::string> all = each.before;
        // The packet under test goes last, so the clock is set with its time taken into account
        // too.
        all.push_back(each.packet);
        // Must come before the requests are sent: with the clock still at the start, a packet
        // dated 1800014458 would lie in the future, and the case would no longer test whether the
        // rent is due.
        SetTimeFor(all);
        ExpectRefusedWhole(std::to_string(++device), each.before, each.packet, each.error);
    }
}

// A level may be reported ahead of the experience that earns it, so the request has to be judged
// as a whole. Here it holds only a harvest, which gives no experience, so both levels are refused
// while the harvest between them stands.
TEST_F(ServerTest, ALevelThatTheRequestsExperienceDoesNotReachIsRefusedAndTheRestKept) {
    Session session = Guest();
    Load(session);
    // The answers keep the order of the packets. Level 3 is refused for its experience, whereas a
    // jump to level 40 in the table above is refused as not the next level.
    const Json refused =
        Json::parse(R"([{"error": "not_enough_experience"}, {}, {"error": "not_enough_experience"}])");
    EXPECT_EQ(Send(session, {"level_up params=2", "harvest_field oid=1", "level_up params=3"}), refused);
    // Sent again, as after a lost reply, the request is answered as before.
    session.seq -= 3;
    // Stepping seq back by three, one for each packet, gives the request its former numbers. Under
    // new numbers the harvest would be tried again on a field that is already gone and would be
    // refused, so the answers could not be equal.
    EXPECT_EQ(Send(session, {"level_up params=2", "harvest_field oid=1", "level_up params=3"}), refused);
    Json farm = Load(session);
    EXPECT_EQ(farm.at("profile").at("level"), "1");
    // A refused level pays nothing, neither coins here nor money below, although it was sent
    // twice.
    EXPECT_EQ(farm.at("inventory").at("item_coin"), "1000");
    EXPECT_EQ(farm.at("inventory").at("item_money"), "50");
    // 10 and one harvest of 2: the repeated request was answered but not applied a second time, or
    // there would be more.
    EXPECT_EQ(farm.at("inventory").at("item_wheat"), "12");

    // The experience of a later request counts.
    EXPECT_EQ(Send(session, {"vehicle_collect oid=1003 cargo=1 bonus_coins=0", "level_up params=2"}),
              Json::parse("[{}, {}]"));
    farm = Load(session);
    EXPECT_EQ(farm.at("profile").at("level"), "2");
    // 1000, 40 from the trip and 100 for reaching level 2.
    EXPECT_EQ(farm.at("inventory").at("item_coin"), "1140");
}

// The damaged entry is put into the starting farm's file, and a guest who joins after the restart
// buys the house whose discounted price is known from the first table.
TEST_F(ServerTest, ADamagedDiscountIsLeftOutOfThePriceAsTheGameLeavesItOut) {
    const std::filesystem::path file = folder.path() / "content/starting_farm.json";
    Json farm = Json::parse(engine::ReadFile(file).value());
    // Put in front of the existing discounts, so that the good entry can only be found by passing
    // over the damaged one. At the end of the list it would not show that reading goes on.
    farm["profile"]["discounts"] = "short|1;" + farm["profile"]["discounts"].get<std::string>();
    // The file is replaced while the server is down and read by the one started afterwards, so the
    // order of stopping, writing and starting has to stay.
    server->Stop();
    // Ends the test if the write fails. Otherwise the server would start with the undamaged file,
    // and the price below would be right without anything having been tested.
    ASSERT_TRUE(engine::WritePrivateFile(file, farm.dump()));
    Start();

    // Joins only after the restart, so that its farm is made from the changed file.
    Session session = Guest();
    Load(session);
    EXPECT_EQ(Send(session, {"buy_field_object otype=house oid=9 params=6|8|11|77"}),
              Json::array({Json::object()}));
    // 1000 less 150, the same as with the undamaged file: the good discount still applies.
    EXPECT_EQ(Load(session).at("inventory").at("item_coin"), "850");
}

// One guest is followed over three points in time: the first day at noon, the midnight that ends
// it, and a day late enough that others were missed in between. Loading is what brings the farm's
// day counters up to date here, so a load follows each change of the clock.
TEST_F(ServerTest, DaysRunOnFromMidnightToMidnightUntilOneIsMissed) {
    Session session = Guest();
    // The clock starts half a day before midnight, which the times below rely on.
    EXPECT_EQ(Load(session).at("next_midnight"), kNow + kDay / 2);
    Send(session,
         {"take_daily_bonus", "collect_beauty_bonus params=1", "recycle_object otype=item_wheat qty=10"});

    // Exactly midnight, the first second of the new day, so the test also fixes to which day the
    // boundary belongs.
    SetTime(kNow + kDay / 2);
    Json profile = Load(session).at("profile");
    EXPECT_EQ(profile.at("daysrunning"), "2");
    // Still set on the second day, while the beauty bonus is free again: this one goes back to 0
    // only when the run of days breaks, as the load after the gap shows.
    EXPECT_EQ(profile.at("bonus_taked_daily"), "1");
    EXPECT_EQ(profile.at("beauty_bonus_taked"), "0");
    // The ten wheat sold at 3 coins apiece. The coins of the two bonuses taken on the same day are
    // not counted as earnings.
    EXPECT_EQ(profile.at("earnings_prev"), "30");

    // Two and a half days after that midnight, so at least one whole day went by without a load
    // and the count starts again at 1.
    SetTime(kNow + 3 * kDay);
    profile = Load(session).at("profile");
    EXPECT_EQ(profile.at("daysrunning"), "1");
    EXPECT_EQ(profile.at("bonus_taked_daily"), "0");
    // The best day outlasts the missed ones, unlike the run of days.
    EXPECT_EQ(profile.at("earnings_max"), "30");

    // The discount had ended before this load.
    Send(session, {"buy_field_object otype=house oid=9 params=6|8|1|0"});
    // The 1000 coins, the daily bonus of 15 and the 30 from the wheat make 1045 even without the
    // beauty bonus. At the discounted price of 150 at least 895 would be left, so 849 can only
    // come from a higher price.
    EXPECT_EQ(Load(session).at("inventory").at("item_coin"), "849");
}

} // namespace
} // namespace brumvale::localserver
