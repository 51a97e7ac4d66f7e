/*
 * Fixes the texts that the game and its server exchange: the names of methods, one error and the
 * keys of packet fields. The constants are plain C strings, and kMethods gathers the method names
 * into a table that pairs each with its sender. Everything here is settled at compile time and
 * holds no state. A constant can be renamed as long as its uses follow, but changing its text
 * changes the protocol. A new method needs both a constant and a row in kMethods, since nothing
 * derives one from the other.
 */
#pragma once

#include <array>
#include <string_view>

namespace brumvale {

/// Whether the game itself ever puts a method on the wire. Some are named by the protocol only.
enum class MethodSender { Game, Nobody };

// An aggregate without constructors, so that a braced pair such as {METHOD_INIT,
// MethodSender::Game} fills it in order. It must be complete before ServerVocabulary, whose
// kMethods holds these by value.
struct ServerMethod {
    // Only a view, which owns no characters. The rows of kMethods point at string literals, which
    // live as long as the program. Being a view, it compares by text, whereas == between two of
    // the const char* constants would compare addresses.
    std::string_view name;
    // Game is the enumerator with value 0, so a row written with a name alone, as {METHOD_INIT},
    // would still compile and count as sent by the game. Rows for unsent methods have to say
    // Nobody.
    MethodSender sender;
};

/// The names of the game server's methods and of the fields that packets carry, one list for the game and its
/// server. VantrelNetworkPacket inherits them; the local server names its handlers by them.
struct ServerVocabulary {
    // Sessions, sign-in and launch
    static constexpr const char* MethodAuthGooglePlayGames = "auth/google_play_games";
    // The constant and the wire text differ here: a log or a capture shows "get_user_id", never
    // "guest".
    static constexpr const char* METHOD_GUEST = "get_user_id";
    static constexpr const char* METHOD_HAVE_FB_PROFILE = "have_fb_profile";
    // Goes out as "copy_to_fb", so a search for the constant's own words will not find it in
    // packet data.
    static constexpr const char* METHOD_COPY_PROGRESS = "copy_to_fb";
    // The error declared next is a text for a reply and not a method, which is why it has no row
    // in kMethods.
    static constexpr const char* METHOD_INIT = "init";
    /// The error of an "init" whose token the server does not know, as when its saved farms are gone.
    static constexpr const char* ErrorBadToken = "bad_token";
    static constexpr const char* METHOD_LOAD_FRIENDS_DATA = "load_friends_data";
    // A method of its own beside "load_friends_data", not a replacement for it: both are marked as
    // sent by the game, so both need an answer.
    static constexpr const char* METHOD_LOAD_FRIENDS_DATA2 = "load_friends_data2";
    // Names have to be matched whole. "load" is also the beginning of "load_friends_data",
    // "load_notifications" and others, so a test by prefix would take those for this method.
    static constexpr const char* METHOD_LOAD = "load";
    // The text has the plural "missions", while METHOD_UPDATE_GLOBAL_MISSION_PROGRESS sends
    // "global_mission_progress" in the singular. The two cannot be built from one another.
    static constexpr const char* METHOD_LOAD_GLOBAL_MISSIONS_PROGRESS = "load_global_missions_progress";
    static constexpr const char* METHOD_LOAD_NOTIFICATIONS = "load_notifications";
    static constexpr const char* METHOD_SET_TAG = "set_tag";
    static constexpr const char* METHOD_LOAD_FRIEND_PROFILE = "load_friend_profile";

    // Payments, the safe, ads and the fortune wheel
    static constexpr const char* METHOD_MOBILE_PAYMENT_NEW = "mobile_payment_new";
    static constexpr const char* METHOD_FORTUNE_WHEEL = "fortune_wheel";
    // The two styles of constant name, MethodSafeLoad and METHOD_FORTUNE_WHEEL, mark no difference
    // in the protocol. Both styles occur among the methods that the game sends.
    static constexpr const char* MethodSafeLoad = "safe_load";
    static constexpr const char* MethodSafeAdd = "safe_add";
    static constexpr const char* MethodSafeTakeKey = "safe_take_key";
    static constexpr const char* MethodSafeOpenForAds = "safe_open_for_ads";
    static constexpr const char* MethodAdsTakeReward = "ads_take_reward";

    // Field objects and farming
    static constexpr const char* METHOD_BUY_FIELD_OBJECT = "buy_field_object";
    static constexpr const char* METHOD_PLACE_FIELD_OBJECT = "place_field_object";
    // Another name that begins a longer one: "move" against "move_to_warehouse".
    static constexpr const char* METHOD_MOVE = "move";
    static constexpr const char* METHOD_DESTROY_FIELD_OBJECT = "destroy_field_object";
    static constexpr const char* METHOD_MOVE_TO_WAREHOUSE = "move_to_warehouse";
    static constexpr const char* METHOD_ADD_FIELD_OBJECT = "add_field_object";
    static constexpr const char* METHOD_BUY_EXTENSION_FOR_COINS = "buy_extension_for_coins";
    // The currency is part of the method name, so the purchase for money and the one for coins are
    // two methods with a row each.
    static constexpr const char* METHOD_BUY_EXTENSION_FOR_MONEY = "buy_extension_for_money";
    static constexpr const char* METHOD_HARVEST_FIELD = "harvest_field";
    static constexpr const char* METHOD_HARVEST_TREE = "harvest_tree";
    static constexpr const char* METHOD_GROW_SPEEDUP = "grow_speedup";
    static constexpr const char* METHOD_UPGRADE_FIELD_OBJECT = "upgrade_field_object";
    static constexpr const char* METHOD_UPGRADE_FINISHED = "upgrade_finished";
    static constexpr const char* METHOD_BUILDING_SPEEDUP = "building_speedup";
    static constexpr const char* METHOD_BUILDING_OPEN = "building_open";
    static constexpr const char* MethodBuildingCollect = "building_collect";
    static constexpr const char* MethodBuildingRefill = "building_refill";
    static constexpr const char* METHOD_BUILDING_PRODUCE = "building_produce";
    static constexpr const char* METHOD_BUILDING_PACK = "building_pack";
    static constexpr const char* METHOD_RECYCLE_OBJECT = "recycle_object";
    static constexpr const char* METHOD_SELL_COLLECTION = "sell_collection";
    static constexpr const char* MethodSetObjectRecipes = "set_object_recipes";

    // Economy, progression and bonuses
    static constexpr const char* METHOD_BUY_INTO_INVENTORY = "buy_into_inventory";
    // Differs from "buy_into_inventory" only by its ending, and the game sends both, so each is
    // looked up under its full text.
    static constexpr const char* METHOD_BUY_INTO_INVENTORY_ALTER = "buy_into_inventory_alter";
    static constexpr const char* METHOD_USE_OBJECT = "use_object";
    static constexpr const char* METHOD_BUY_OIL_FOR_MONEY = "buy_oil_for_money";
    static constexpr const char* METHOD_BUY_BOOSTERS_FOR_MONEY = "buy_boosters_for_money";
    static constexpr const char* METHOD_OIL_REFILL = "oil_refill";
    static constexpr const char* MethodOilGeneratorTake = "oil_generator_take";
    static constexpr const char* MethodOilGeneratorStart = "oil_generator_start";
    static constexpr const char* MethodOilGeneratorStop = "oil_generator_stop";
    static constexpr const char* METHOD_LEVEL_UP = "level_up";
    // Ends in the whole text of METHOD_LEVEL_UP, so a match by suffix would confuse the two just
    // as a match by prefix would elsewhere.
    static constexpr const char* METHOD_REPUTATION_LEVEL_UP = "reputation_level_up";
    static constexpr const char* METHOD_COLLECT_BEAUTY_BONUS = "collect_beauty_bonus";
    static constexpr const char* METHOD_TAKE_DAILY_BONUS = "take_daily_bonus";
    static constexpr const char* METHOD_TAKE_PENDING_BONUS = "take_pending_bonus";

    // Vehicles
    static constexpr const char* METHOD_VEHICLE_BUY = "vehicle_buy";
    static constexpr const char* METHOD_VEHICLE_SEND = "vehicle_send";
    // The "transport_" methods stand beside the "vehicle_" ones rather than in place of them. The
    // game is marked as sender of "vehicle_send" and of "transport_send", so dropping either
    // leaves a sent method without a name.
    static constexpr const char* MethodTransportSend = "transport_send";
    static constexpr const char* METHOD_VEHICLE_COLLECT = "vehicle_collect";
    // As with sending, this exists next to "vehicle_collect", and both have a row marked Game.
    static constexpr const char* MethodTransportCollect = "transport_collect";
    // Begins with the text of METHOD_VEHICLE_COLLECT but is a separate method with its own row.
    static constexpr const char* METHOD_VEHICLE_COLLECT_GUEST = "vehicle_collect_guest";
    // The text leaves out the "for" of the constant: "vehicle_speedup_oil", unlike
    // "buy_oil_for_money", which keeps it. Copy the text from here instead of deriving it from the
    // constant's name.
    static constexpr const char* METHOD_VEHICLE_SPEEDUP_FOR_OIL = "vehicle_speedup_oil";
    static constexpr const char* METHOD_VEHICLE_SPEEDUP_FOR_REAL = "vehicle_speedup_real";
    static constexpr const char* MethodTransportAcquire = "transport_acquire";
    static constexpr const char* MethodTransportCancel = "transport_cancel";

    // Missions
    static constexpr const char* METHOD_MISSION_ANNOUNCED = "mission_announced";
    static constexpr const char* METHOD_MISSION_STARTED = "mission_started";
    static constexpr const char* METHOD_MISSION_REPEAT = "mission_repeat";
    // The text is only "mission_progress"; the "update" of the constant is not on the wire.
    static constexpr const char* METHOD_UPDATE_MISSION_PROGRESS = "mission_progress";
    // Here too the "update" is missing from the text. The reading counterpart,
    // "load_global_missions_progress", keeps its verb.
    static constexpr const char* METHOD_UPDATE_GLOBAL_MISSION_PROGRESS = "global_mission_progress";
    static constexpr const char* METHOD_MISSION_COMPLETED = "mission_completed";
    static constexpr const char* METHOD_MISSION_SKIP = "mission_skip";
    static constexpr const char* METHOD_MISSION_TIMEOUT = "mission_timeout";
    // Not a short form of "mission_skip": the two are separate methods, and the game sends both.
    static constexpr const char* METHOD_MISSION_SKIP_REQ = "mission_skip_req";
    static constexpr const char* METHOD_MISSION_GENERATE_OBJECT = "mission_generate_object";
    static constexpr const char* METHOD_UPDATE_RANDOM_INDEX = "update_random_index";

    // Friends
    static constexpr const char* METHOD_SEND_GIFT = "send_gift";
    // The paid gift is told apart by the method name itself, so it needs its own row beside
    // "send_gift".
    static constexpr const char* METHOD_SEND_GIFT_PAID = "send_gift_paid";
    static constexpr const char* METHOD_ASK_FOR_ITEM = "ask_for_item";
    static constexpr const char* METHOD_SEND_RESPONSE = "send_response";
    static constexpr const char* METHOD_FRIEND_ACTION = "friend_action";
    // Shares its beginning with "friend_action" and must not be handled as that method by a
    // partial match.
    static constexpr const char* METHOD_FRIEND_ACTION_RECEIVE = "friend_action_receive";
    static constexpr const char* METHOD_WAKE_FRIEND = "wake_friend";

    // Known to the protocol, but not sent by the game
    static constexpr const char* METHOD_MOBILE_PAYMENT = "mobile_payment";
    // The same text serves as a field key in FILED_FB_TOKEN and FieldFbToken. This one is a method
    // name, so replacing one constant by another because their texts agree would mix two
    // vocabularies.
    static constexpr const char* METHOD_FB_TOKEN = "fb_token";
    static constexpr const char* METHOD_GET_PAYMENTS = "get_payments";
    static constexpr const char* METHOD_RELOAD_BALANCE = "reload_balance";
    static constexpr const char* METHOD_PLAYERS_INVITED = "players_invited";
    // The ending "_new" says nothing about use: "mobile_payment_new" is sent by the game while
    // this is not. The sender in kMethods is what tells them apart.
    static constexpr const char* METHOD_PLAYERS_INVITED_NEW = "players_invited_new";
    static constexpr const char* METHOD_BONUS_MISSION_STATUS_IS_SET = "bonus_mission_status_is_set";
    static constexpr const char* METHOD_BONUS_MISSION_TAKE_BONUS = "bonus_mission_take_bonus";
    static constexpr const char* METHOD_TAKE_FRIEND_BONUS = "take_friend_bonus";
    static constexpr const char* METHOD_TAKE_INVITE_FRIENDS_BONUS = "take_invite_friends_bonus";
    // The last of the methods. New ones have to be declared above kMethods, because the
    // initializer of a static member sees only names that are already declared. The array takes
    // its size from its rows, so no count needs changing.
    static constexpr const char* METHOD_USE_BONUS_CODE = "use_bonus_code";

    /// Every method of the protocol, and whether the game sends it. The local server answers each that the
    /// game sends; its tests hold the two to this list.
    static constexpr std::array kMethods = std::to_array<ServerMethod>({
        {MethodAuthGooglePlayGames, MethodSender::Game},
        {METHOD_GUEST, MethodSender::Game},
        {METHOD_HAVE_FB_PROFILE, MethodSender::Game},
        {METHOD_COPY_PROGRESS, MethodSender::Game},
        {METHOD_INIT, MethodSender::Game},
        {METHOD_LOAD_FRIENDS_DATA, MethodSender::Game},
        {METHOD_LOAD_FRIENDS_DATA2, MethodSender::Game},
        {METHOD_LOAD, MethodSender::Game},
        {METHOD_LOAD_GLOBAL_MISSIONS_PROGRESS, MethodSender::Game},
        {METHOD_LOAD_NOTIFICATIONS, MethodSender::Game},
        {METHOD_SET_TAG, MethodSender::Game},
        {METHOD_LOAD_FRIEND_PROFILE, MethodSender::Game},
        {METHOD_MOBILE_PAYMENT_NEW, MethodSender::Game},
        {METHOD_FORTUNE_WHEEL, MethodSender::Game},
        {MethodSafeLoad, MethodSender::Game},
        {MethodSafeAdd, MethodSender::Game},
        {MethodSafeTakeKey, MethodSender::Game},
        {MethodSafeOpenForAds, MethodSender::Game},
        {MethodAdsTakeReward, MethodSender::Game},
        {METHOD_BUY_FIELD_OBJECT, MethodSender::Game},
        {METHOD_PLACE_FIELD_OBJECT, MethodSender::Game},
        {METHOD_MOVE, MethodSender::Game},
        {METHOD_DESTROY_FIELD_OBJECT, MethodSender::Game},
        {METHOD_MOVE_TO_WAREHOUSE, MethodSender::Game},
        {METHOD_ADD_FIELD_OBJECT, MethodSender::Game},
        {METHOD_BUY_EXTENSION_FOR_COINS, MethodSender::Game},
        {METHOD_BUY_EXTENSION_FOR_MONEY, MethodSender::Game},
        {METHOD_HARVEST_FIELD, MethodSender::Game},
        {METHOD_HARVEST_TREE, MethodSender::Game},
        {METHOD_GROW_SPEEDUP, MethodSender::Game},
        {METHOD_UPGRADE_FIELD_OBJECT, MethodSender::Game},
        {METHOD_UPGRADE_FINISHED, MethodSender::Game},
        {METHOD_BUILDING_SPEEDUP, MethodSender::Game},
        {METHOD_BUILDING_OPEN, MethodSender::Game},
        {MethodBuildingCollect, MethodSender::Game},
        {MethodBuildingRefill, MethodSender::Game},
        {METHOD_BUILDING_PRODUCE, MethodSender::Game},
        {METHOD_BUILDING_PACK, MethodSender::Game},
        {METHOD_RECYCLE_OBJECT, MethodSender::Game},
        {METHOD_SELL_COLLECTION, MethodSender::Game},
        {MethodSetObjectRecipes, MethodSender::Game},
        {METHOD_BUY_INTO_INVENTORY, MethodSender::Game},
        {METHOD_BUY_INTO_INVENTORY_ALTER, MethodSender::Game},
        {METHOD_USE_OBJECT, MethodSender::Game},
        {METHOD_BUY_OIL_FOR_MONEY, MethodSender::Game},
        {METHOD_BUY_BOOSTERS_FOR_MONEY, MethodSender::Game},
        {METHOD_OIL_REFILL, MethodSender::Game},
        {MethodOilGeneratorTake, MethodSender::Game},
        {MethodOilGeneratorStart, MethodSender::Game},
        {MethodOilGeneratorStop, MethodSender::Game},
        {METHOD_LEVEL_UP, MethodSender::Game},
        {METHOD_REPUTATION_LEVEL_UP, MethodSender::Game},
        {METHOD_COLLECT_BEAUTY_BONUS, MethodSender::Game},
        {METHOD_TAKE_DAILY_BONUS, MethodSender::Game},
        {METHOD_TAKE_PENDING_BONUS, MethodSender::Game},
        {METHOD_VEHICLE_BUY, MethodSender::Game},
        {METHOD_VEHICLE_SEND, MethodSender::Game},
        {MethodTransportSend, MethodSender::Game},
        {METHOD_VEHICLE_COLLECT, MethodSender::Game},
        {MethodTransportCollect, MethodSender::Game},
        {METHOD_VEHICLE_COLLECT_GUEST, MethodSender::Game},
        {METHOD_VEHICLE_SPEEDUP_FOR_OIL, MethodSender::Game},
        {METHOD_VEHICLE_SPEEDUP_FOR_REAL, MethodSender::Game},
        {MethodTransportAcquire, MethodSender::Game},
        {MethodTransportCancel, MethodSender::Game},
        {METHOD_MISSION_ANNOUNCED, MethodSender::Game},
        {METHOD_MISSION_STARTED, MethodSender::Game},
        {METHOD_MISSION_REPEAT, MethodSender::Game},
        {METHOD_UPDATE_MISSION_PROGRESS, MethodSender::Game},
        {METHOD_UPDATE_GLOBAL_MISSION_PROGRESS, MethodSender::Game},
        {METHOD_MISSION_COMPLETED, MethodSender::Game},
        {METHOD_MISSION_SKIP, MethodSender::Game},
        {METHOD_MISSION_TIMEOUT, MethodSender::Game},
        {METHOD_MISSION_SKIP_REQ, MethodSender::Game},
        {METHOD_MISSION_GENERATE_OBJECT, MethodSender::Game},
        {METHOD_UPDATE_RANDOM_INDEX, MethodSender::Game},
        {METHOD_SEND_GIFT, MethodSender::Game},
        {METHOD_SEND_GIFT_PAID, MethodSender::Game},
        {METHOD_ASK_FOR_ITEM, MethodSender::Game},
        {METHOD_SEND_RESPONSE, MethodSender::Game},
        {METHOD_FRIEND_ACTION, MethodSender::Game},
        {METHOD_FRIEND_ACTION_RECEIVE, MethodSender::Game},
        {METHOD_WAKE_FRIEND, MethodSender::Game},
        {METHOD_MOBILE_PAYMENT, MethodSender::Nobody},
        {METHOD_FB_TOKEN, MethodSender::Nobody},
        {METHOD_GET_PAYMENTS, MethodSender::Nobody},
        {METHOD_RELOAD_BALANCE, MethodSender::Nobody},
        {METHOD_PLAYERS_INVITED, MethodSender::Nobody},
        {METHOD_PLAYERS_INVITED_NEW, MethodSender::Nobody},
        {METHOD_BONUS_MISSION_STATUS_IS_SET, MethodSender::Nobody},
        {METHOD_BONUS_MISSION_TAKE_BONUS, MethodSender::Nobody},
        {METHOD_TAKE_FRIEND_BONUS, MethodSender::Nobody},
        {METHOD_TAKE_INVITE_FRIENDS_BONUS, MethodSender::Nobody},
        {METHOD_USE_BONUS_CODE, MethodSender::Nobody},
    });

    // Field keys
    static constexpr const char* FIELD_METHOD = "method";
    // A different key from "fb_uid" below; a packet can carry the two side by side.
    static constexpr const char* FIELD_UID = "uid";
    // FieldToken further down has the same text, so the two constants name one key and not two.
    // Changing one alone would split writers from readers.
    static constexpr const char* FIELD_TOKEN = "token";
    static constexpr const char* FIELD_SID = "sid";
    static constexpr const char* FIELD_SEQ = "seq";
    // The key is just "admin", without the "mode" of the constant.
    static constexpr const char* FIELD_ADMIN_MODE = "admin";
    static constexpr const char* FIELD_FB_UID = "fb_uid";
    // Shares the text "fb_token" with FieldFbToken, so a value stored under either constant is
    // found under the other.
    static constexpr const char* FILED_FB_TOKEN = "fb_token";
    static constexpr const char* FIELD_OTYPE = "otype";
    // FieldTransportId is this same key. A packet therefore has one "oid", and setting both
    // constants on it would address the same field twice.
    static constexpr const char* FIELD_OID = "oid";
    static constexpr const char* FIELD_X = "x";
    static constexpr const char* FIELD_Y = "y";
    static constexpr const char* FIELD_ADDITIONAL_PARAMS = "params";
    // The mission keys are shortened on the wire to "mid", "reqid" and "genid", so a reader of raw
    // packets has to come here for the constant that matches.
    static constexpr const char* FIELD_MISSION_ID = "mid";
    static constexpr const char* FIELD_MISSION_REQUIREMENT_ID = "reqid";
    static constexpr const char* FIELD_MISSION_GENERATOR_ID = "genid";
    static constexpr const char* FIELD_RANDOM = "rand";
    // Not to be confused with FIELD_IDX, whose key is the bare "idx".
    static constexpr const char* FIELD_RANDOM_IDX = "rand_idx";
    // The key "mreq" is apart from "reqid", which FIELD_MISSION_REQUIREMENT_ID names.
    static constexpr const char* FIELD_MISSION_REQUIREMENTS = "mreq";
    static constexpr const char* FIELD_OPERATION_TIME = "optime";
    static constexpr const char* FIELD_CARGO = "cargo";
    static constexpr const char* FIELD_PRICE = "price";
    static constexpr const char* FIELD_FRIEND = "friend";
    // A key distinct from FieldCount's "count"; a reader that looks for one does not find the
    // other.
    static constexpr const char* FIELD_QTY = "qty";
    // Only a field key. The "auth/" that begins MethodAuthGooglePlayGames is part of that method's
    // name and is not built from this constant.
    static constexpr const char* FIELD_AUTH = "auth";
    static constexpr const char* FIELD_PAYLOAD = "payload";
    static constexpr const char* FIELD_IDX = "idx";
    static constexpr const char* FieldPlatform = "platform";
    static constexpr const char* FieldDeviceId = "device_id";
    static constexpr const char* FieldAppVersion = "app_version";
    static constexpr const char* FieldFbToken = "fb_token";
    // Must keep the same text as FIELD_TOKEN for as long as code uses both.
    static constexpr const char* FieldToken = "token";
    static constexpr const char* FieldAuthKey = "auth_key";
    // The key is "oid", as in FIELD_OID, and not a "transport" key of its own.
    static constexpr const char* FieldTransportId = "oid";
    static constexpr const char* FieldRecipes = "recipes";
    // One letter separates this key from "recipes" of FieldRecipes, so a slip between the
    // constants compiles and reads another field.
    static constexpr const char* FieldRecipeId = "recipe";
    static constexpr const char* FieldGarageId = "garage";
    static constexpr const char* FieldDynamicType = "dyntype";
    // Both parts are shortened, giving "dyncnt", whereas FieldCount spells out "count".
    static constexpr const char* FieldDynamicCount = "dyncnt";
    static constexpr const char* FieldCount = "count";
    static constexpr const char* FieldModulo = "modulo";
    static constexpr const char* FieldBonusCoins = "bonus_coins";
    static constexpr const char* FieldReward = "reward";
    static constexpr const char* FieldOilMax = "oil_max";
    // Separate from "token" and "fb_token": the three keys can stand in one packet without
    // overwriting each other.
    static constexpr const char* FieldIdToken = "id_token";
    static constexpr const char* FieldUserName = "user_name";
};

} // namespace brumvale
