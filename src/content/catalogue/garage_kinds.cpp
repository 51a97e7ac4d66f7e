/*
 * Holds the one table of garage kinds and answers lookups by type number from it. `FindGarageKind`
 * scans the table and the `GarageType` questions build on its result, so they pick up a new row
 * without further change.
 */
#include "content/catalogue/garage_kinds.h"

#include <algorithm>

namespace brumvale {
namespace {

using Data = LibraryItemModifierData;
using enum VehicleWay;

// Row order matters: moving a row can change the type given to a building that has places of
// several kinds.
constexpr GarageKind kGarageKinds[] = {
    {GarageType::GARAGE, "modGarage", &Data::garageCapacity, NPC::TRUCKER, Ground},
    {GarageType::POLICE, "modPolice", &Data::police, NPC::FOREMAN, Ground},
    {GarageType::AMBULANCE, "modAmbulance", &Data::ambulance, NPC::FOREMAN, Ground},
    {GarageType::FIRE, "modFire", &Data::fire, NPC::FOREMAN, Ground},
    {GarageType::TAXI, "modTaxi", &Data::taxiCapacity, NPC::FOREMAN, Ground},
    {GarageType::TERMINAL, "modTerminal", &Data::terminalCapacity, NPC::TRUCKER, Ground},
    {GarageType::SCHOOL, "modSchool", &Data::schoolCapacity, NPC::TRUCKER, Ground},
    {GarageType::PORT, "modPort", &Data::portCapacity, NPC::TRUCKER, Sea},
    {GarageType::RECYCLE, {}, &Data::recycleCapacity, NPC::TRUCKER, Ground},
    {GarageType::HELIPAD, "modHelipad", &Data::helipadCapacity, NPC::FOREMAN, Air},
    {GarageType::AEROSTAT, "modAerostat", &Data::aerostatStationCapacity, NPC::FOREMAN, Air},
};

} // namespace

std::span<const GarageKind> GarageKinds() {
    return kGarageKinds;
}

// The rows are constant and static, so the pointer stays valid for the whole run.
const GarageKind* FindGarageKind(int garageType) {
    const auto* kind = std::ranges::find(kGarageKinds, garageType, &GarageKind::type);
    return kind == std::end(kGarageKinds) ? nullptr : kind;
}

std::optional<std::string> GarageType::getNPCbyGarageType(int garageType) {
    const GarageKind* kind = FindGarageKind(garageType);
    return kind ? std::optional<std::string>(kind->npc) : std::nullopt;
}

// False for an unknown type as well as for sea and air, so a false answer both here and from
// `IsAirVehicle` does not prove a sea vehicle.
bool GarageType::IsGroundVehicle(int garageType) {
    const GarageKind* kind = FindGarageKind(garageType);
    return kind && kind->way == VehicleWay::Ground;
}

bool GarageType::IsAirVehicle(int garageType) {
    const GarageKind* kind = FindGarageKind(garageType);
    return kind && kind->way == VehicleWay::Air;
}

} // namespace brumvale
