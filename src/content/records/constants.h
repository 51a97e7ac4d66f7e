#pragma once

// The named numbers and ids that saves, content files and the server agree on.

#include "content/static_id.h"

#include <optional>

namespace brumvale {

/// The state of a building on the field.
struct BuildingState {
    static constexpr int NOT_PLACED = 0;
    static constexpr int NEW = 1;
    static constexpr int SPEEDUP = 2;
    static constexpr int OPENED = 3;
    static constexpr int PRODUCTION = 4;
    static constexpr int PRODUCTION_SPEEDUP = 5;
    static constexpr int UPGRADING = 6;
    static constexpr int UPGRADING_SPEEDUP = 7;
    static constexpr int BUILDED = 10;
    static constexpr int READY_FOR_OPENING = 11;
    static constexpr int PRODUCTION_COMPLETE = 13;
    static constexpr int COLLECT_BONUS = 14;
    static constexpr int READY_FOR_OPENING_AFTER_UPGRADE = 15;
    static constexpr int BUILD_MODE = 16;
    static constexpr int REFILL_REQUIRED = 17;
    static constexpr int FRIENDFIELD_IDLE = 1000;
    static constexpr int FRIENDFIELD_READY_FOR_COLLECT = 1001;
    static constexpr int FRIENDFIELD_COLLECT_BONUS = 1002;
    static constexpr int FRIEND_READY_FOR_COLLECT = 1010;
    static constexpr int FRIEND_COLLECT_BONUS = 1011;
};

/// The kind of a building in the catalogue.
struct BuildingType {
    static constexpr int SIMPLE = 1;
    static constexpr int GARAGE = 2;
    static constexpr int PRODUCTION = 3;
    static constexpr int GENERATOR = 4;
    static constexpr int CRAFT = 5;
    static constexpr int WAREHOUSE = 6;
    static constexpr int SPECIAL = 7;
    static constexpr int FORTUNE_WHEEL = 8;
    static constexpr int BANK = 9;
    static constexpr int PACKAGING_PLANT = 10;
};

/// The kind of vehicle that a building keeps.
struct GarageType {
    static constexpr int NOT_GARAGE = 0;
    static constexpr int GARAGE = 1;
    static constexpr int POLICE = 2;
    static constexpr int AMBULANCE = 3;
    static constexpr int FIRE = 4;
    static constexpr int TAXI = 5;
    static constexpr int TERMINAL = 6;
    static constexpr int SCHOOL = 7;
    static constexpr int PORT = 8;
    static constexpr int RECYCLE = 9;
    static constexpr int HELIPAD = 10;
    static constexpr int AEROSTAT = 11;
    /// One more than the highest type.
    static constexpr int kCount = AEROSTAT + 1;

    // Read from the table of garage kinds (content/catalogue/garage_kinds.h).
    /// The character who speaks for this type in messages; none for a number that is no garage type.
    static std::optional<std::string> getNPCbyGarageType(int garageType);
    /// Its vehicles neither sail nor fly.
    static bool IsGroundVehicle(int garageType);
    static bool IsAirVehicle(int garageType);
};

/// The layers of the field's mask, uppermost first.
enum class GameFieldLayer { Default, Ground, Surface, TaggedSurface, Trail, Field, Legal };

struct Season {
    static constexpr int DEFAULT = 0;
    static constexpr int NEW_YEAR = 1;
    static constexpr int WINTER = 2;
};

/// The catalogue ids of the land certificates.
struct ObjectId {
    static constexpr StaticId ITEM_CERTIFICATE_PARK = "item_certificate_park";
    static constexpr StaticId ITEM_CERTIFICATE_ISLAND_2 = "item_island_certificate_2";
    static constexpr StaticId ITEM_CERTIFICATE_ISLAND_3 = "item_island_certificate_3";
};

/// The groups of objects that missions can name.
struct SmartGroup {
    static constexpr StaticId RESIDENTIAL = "residential";
    static constexpr StaticId COMMERCE = "commerce";
    static constexpr StaticId DECOR = "decor";
    static constexpr StaticId DECOR_1 = "decor_1";
    static constexpr StaticId STONES = "stones";
    static constexpr StaticId TREES = "trees";
    static constexpr StaticId BOOSTS = "boosts";
};

/// The story characters whose portraits appear in windows.
struct NPC {
    static constexpr StaticId SECRETARY = "secretary";
    static constexpr StaticId ENGINEER = "engineer";
    static constexpr StaticId FOREMAN = "foreman";
    static constexpr StaticId FIREFIGHTER = "firefighter";
    static constexpr StaticId TRUCKER = "trucker";
    static constexpr StaticId AGRONOMIST = "agronomist";
    static constexpr StaticId MAYOR = "mayor";
    static constexpr StaticId MANAGER = "manager";
    static constexpr StaticId COOK = "cook";
    static constexpr StaticId DOCTOR = "doctor";
    static constexpr StaticId ELECTRICIAN = "electrician";
    static constexpr StaticId GENERAL_WORKER = "general_worker";
    static constexpr StaticId HUCKSTER = "huckster";
    static constexpr StaticId MAYOR_DAUGHTER = "mayor_daughter";
    static constexpr StaticId MECHANIC = "mechanic";
    static constexpr StaticId NEIGHBOR = "neighbor";
    static constexpr StaticId OLD_WOMAN = "old_woman";
    static constexpr StaticId POLICE = "police";
    static constexpr StaticId SCIENTIST = "scientist";
    static constexpr StaticId VILLIAN = "villain";
    static constexpr StaticId SHELLBACK = "shellback";
    static constexpr StaticId RINGMASTER = "ringmaster";
    static constexpr StaticId MAYOR_NEW_YEAR = "mayor_new_year";
    static constexpr StaticId SECRETARY_NEW_YEAR = "secretary_new_year";
    static constexpr StaticId TRUCKER_NEW_YEAR = "trucker_new_year";

    static bool checkIsNPC(std::string_view id);
    /// The id itself when it names a character, else the secretary.
    static std::string GetCorrectNPC(std::string_view id);
};

struct NotificationType {
    static constexpr StaticId GIFT = "gift";
    static constexpr StaticId GIFTSENT = "giftsent";
    static constexpr StaticId INVITE_BONUS = "invite_bonus";
    static constexpr StaticId REQUEST = "request";
    static constexpr StaticId REQUEST_ERROR = "request_error";
    static constexpr StaticId WAKE = "wake";
    static constexpr StaticId WAKE_BONUS = "wake_bonus";
};

struct PendingBonusTypes {
    static constexpr StaticId TYPE_DEFAULT = "default";
    static constexpr StaticId TYPE_SORRY = "sorry";
    static constexpr StaticId TYPE_VICTORY = "victory";
    static constexpr StaticId TYPE_FRIENDINVITE = "friendinvite";
    static constexpr StaticId TYPE_FRIENDWAKE = "friendwake";
    static constexpr StaticId TYPE_BONUSLINK = "bonuslink";
    static constexpr StaticId TYPE_SELFRETURN = "selfreturn";
};

} // namespace brumvale
