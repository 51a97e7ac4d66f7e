/*
 * Holds the interface's packaged sprites as constant members, each looked up once by its
 * initializer while the object is constructed. The packaged sprites must therefore be available by
 * then: a member whose lookup finds nothing stays null for the life of the object. Code reaches a
 * picture either directly by its member or through the two getters, which translate string ids
 * into a part of these members.
 */
#pragma once

#include "engine/render/fwd.h"
#include "foundation/core/singleton.h"

#include <string_view>

namespace brumvale {

/// The packaged pictures that the interface has at hand without loading.
class SpritesList : public Singleton<SpritesList> {
public:
    /// The icon of a main resource ("item_coin") or a virtual item; null for any other id.
    engine::SpritePtr GetIcon(std::string_view resourceId) const;
    /// The portrait of a character ("mayor"); null for any other code.
    engine::SpritePtr GetNpcSprite(std::string_view code) const;

    // Resources and categories
    const engine::SpritePtr VehiclesCapacity = Packaged("vehicles_capacity");
    const engine::SpritePtr WarehouseSpace = Packaged("warehouse_space");
    const engine::SpritePtr Government = Packaged("government");
    const engine::SpritePtr Commerce = Packaged("commerce");
    // This and the next four categories have no id in GetIcon, which returns null for "farming";
    // use the members themselves.
    const engine::SpritePtr Farming = Packaged("farming");
    const engine::SpritePtr Transport = Packaged("transport");
    const engine::SpritePtr Residence = Packaged("residence");
    const engine::SpritePtr Production = Packaged("production");
    const engine::SpritePtr Infrastructure = Packaged("infrastructure");
    const engine::SpritePtr Time = Packaged("time");
    // Given by GetIcon for "item_coin"; the bag pictures among the decorations are separate
    // members.
    const engine::SpritePtr GoldMedium = Packaged("gold_medium");
    const engine::SpritePtr OilMedium = Packaged("oil_medium");
    const engine::SpritePtr XpMedium = Packaged("xp_medium");
    const engine::SpritePtr EnergyMedium = Packaged("energy_medium");
    // Given by GetIcon for "item_reputation_points".
    const engine::SpritePtr HelpMedium = Packaged("help_medium");
    const engine::SpritePtr HumansMedium = Packaged("humans_medium");
    // Given by GetIcon for "item_money", not for "item_coin".
    const engine::SpritePtr RealMedium = Packaged("real_medium");

    // Portraits
    const engine::SpritePtr NpcAgronomist = Packaged("npc_agronomist");
    const engine::SpritePtr NpcCook = Packaged("npc_cook");
    const engine::SpritePtr NpcDoctor = Packaged("npc_doctor");
    const engine::SpritePtr NpcElectrician = Packaged("npc_electrician");
    const engine::SpritePtr NpcEngineer = Packaged("npc_engineer");
    const engine::SpritePtr NpcFirefighter = Packaged("npc_firefighter");
    const engine::SpritePtr NpcForeman = Packaged("npc_foreman");
    const engine::SpritePtr NpcGeneralWorker = Packaged("npc_general_worker");
    const engine::SpritePtr NpcHuckster = Packaged("npc_huckster");
    const engine::SpritePtr NpcManager = Packaged("npc_manager");
    const engine::SpritePtr NpcMayor = Packaged("npc_mayor");
    const engine::SpritePtr NpcMayorDaughter = Packaged("npc_mayor_daughter");
    // Not what GetNpcSprite gives for "mayor_new_year": that is the V2 picture below, so this one
    // is reached by its member.
    const engine::SpritePtr NpcMayorNewYear = Packaged("npc_mayor_new_year");
    const engine::SpritePtr NpcMayorNewYearV2 = Packaged("npc_mayor_new_year_v2");
    const engine::SpritePtr NpcMechanic = Packaged("npc_mechanic");
    const engine::SpritePtr NpcNeighbor = Packaged("npc_neighbor");
    const engine::SpritePtr NpcOldWoman = Packaged("npc_old_woman");
    // The code for this portrait is "police", shorter than the name of the member.
    const engine::SpritePtr NpcPoliceman = Packaged("npc_policeman");
    const engine::SpritePtr NpcScientist = Packaged("npc_scientist");
    const engine::SpritePtr NpcSecretary = Packaged("npc_secretary");
    // As with the mayor, the code "secretary_new_year" gives the V2 picture and not this one.
    const engine::SpritePtr NpcSecretaryNewYear = Packaged("npc_secretary_new_year");
    const engine::SpritePtr NpcSecretaryNewYearV2 = Packaged("npc_secretary_new_year_v2");
    const engine::SpritePtr NpcShellback = Packaged("npc_shellback");
    const engine::SpritePtr NpcTrucker = Packaged("npc_trucker");
    const engine::SpritePtr NpcTruckerNewYear = Packaged("npc_trucker_new_year");
    // The code is "villain", but the picture is looked up as "icons/npc_villian". The string has
    // to match the packaged name, so it cannot be respelled here alone.
    const engine::SpritePtr NpcVillian = Packaged("npc_villian");
    const engine::SpritePtr NpcRingmaster = Packaged("npc_ringmaster");

    // Decorations
    const engine::SpritePtr CoinsBag = Packaged("coins_bag");
    // The decorations have no string ids, so neither getter returns them. To make one available by
    // id, add a row to a table in the source file.
    const engine::SpritePtr MoneyBag = Packaged("money_bag");
    const engine::SpritePtr MoneyCoinsBag = Packaged("money_coins_bag");
    const engine::SpritePtr RedCircle = Packaged("red_circle");
    const engine::SpritePtr SketchIndustry = Packaged("sketch_industry");
    const engine::SpritePtr SketchFarming = Packaged("sketch_farming");
    const engine::SpritePtr SketchMunicipal = Packaged("sketch_municipal");
    const engine::SpritePtr SketchTransport = Packaged("sketch_transport");
    const engine::SpritePtr Check = Packaged("check");
    const engine::SpritePtr Gift = Packaged("gift");

private:
    // Static because the member initializers above call it while the object is still being built;
    // it uses nothing but the name.
    static engine::SpritePtr Packaged(std::string_view name);
};

} // namespace brumvale
