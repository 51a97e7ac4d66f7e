/*
 * Finds a picture by its string id. Two constant tables pair each id with a pointer to a
 * SpritesList member, and both getters run the same search over their own table, then read that
 * member from the object they were called on. A new id needs a row here and a member in the class.
 */
#include "foundation/icons/sprites_list.h"

#include "engine/render/sprite.h"

#include <span>

namespace brumvale {
namespace {

struct Entry {
    std::string_view id;
    // Names a member, not a sprite, so the tables can be constexpr and exist before any picture
    // has been looked up.
    const engine::SpritePtr SpritesList::*field;
};

// The ids and the members are named differently: "item_money" gives RealMedium and "item_people"
// gives HumansMedium.
constexpr Entry kIcons[] = {
    {"item_coin", &SpritesList::GoldMedium},
    {"item_money", &SpritesList::RealMedium},
    {"item_experience", &SpritesList::XpMedium},
    {"item_people", &SpritesList::HumansMedium},
    {"item_oil", &SpritesList::OilMedium},
    {"item_energy", &SpritesList::EnergyMedium},
    {"item_reputation_points", &SpritesList::HelpMedium},
    {"virtual_item_government", &SpritesList::Government},
    {"virtual_item_commerce", &SpritesList::Commerce},
    {"virtual_item_capacity", &SpritesList::VehiclesCapacity},
    {"virtual_item_warehouse_space", &SpritesList::WarehouseSpace},
    {"virtual_item_time", &SpritesList::Time},
};

// Of the New Year portraits, "mayor_new_year" and "secretary_new_year" lead to the V2 pictures,
// while "trucker_new_year" leads to a member without that suffix.
constexpr Entry kPortraits[] = {
    {"agronomist", &SpritesList::NpcAgronomist},
    {"cook", &SpritesList::NpcCook},
    {"doctor", &SpritesList::NpcDoctor},
    {"electrician", &SpritesList::NpcElectrician},
    {"engineer", &SpritesList::NpcEngineer},
    {"firefighter", &SpritesList::NpcFirefighter},
    {"foreman", &SpritesList::NpcForeman},
    {"general_worker", &SpritesList::NpcGeneralWorker},
    {"huckster", &SpritesList::NpcHuckster},
    {"manager", &SpritesList::NpcManager},
    {"mayor", &SpritesList::NpcMayor},
    {"mayor_daughter", &SpritesList::NpcMayorDaughter},
    {"mayor_new_year", &SpritesList::NpcMayorNewYearV2},
    {"mechanic", &SpritesList::NpcMechanic},
    {"neighbor", &SpritesList::NpcNeighbor},
    {"old_woman", &SpritesList::NpcOldWoman},
    {"police", &SpritesList::NpcPoliceman},
    {"scientist", &SpritesList::NpcScientist},
    {"secretary", &SpritesList::NpcSecretary},
    {"secretary_new_year", &SpritesList::NpcSecretaryNewYearV2},
    {"shellback", &SpritesList::NpcShellback},
    {"trucker", &SpritesList::NpcTrucker},
    {"trucker_new_year", &SpritesList::NpcTruckerNewYear},
    {"villain", &SpritesList::NpcVillian},
    {"ringmaster", &SpritesList::NpcRingmaster},
};

// A linear search for an exact match. Null means an unknown id, or a known one whose packaged
// picture was not found.
engine::SpritePtr Lookup(const SpritesList& list, std::span<const Entry> table, std::string_view id) {
    const auto entry = std::ranges::find(table, id, &Entry::id);
    return entry == table.end() ? nullptr : list.*entry->field;
}

} // namespace

engine::SpritePtr SpritesList::GetIcon(std::string_view resourceId) const {
    return Lookup(*this, kIcons, resourceId);
}

engine::SpritePtr SpritesList::GetNpcSprite(std::string_view code) const {
    return Lookup(*this, kPortraits, code);
}

// The name "time" is looked up as "icons/time".
engine::SpritePtr SpritesList::Packaged(std::string_view name) {
    return engine::Sprite::Find(std::string("icons/").append(name));
}

} // namespace brumvale
