/*
 * Books what a building adds to or takes from the player's balances and capacities. Each process
 * method works out the value that counts now, compares it with the one remembered in `_processed`,
 * and passes on the change. Calling it again without a change in the building therefore has no net
 * effect, and a reverse call takes back just what was booked. Balances go through ProcessBalance,
 * warehouses through CapacityChange and garages through ProcessPlaces.
 */
#include "field/extensions/modifiers_data.h"

#include "content/catalogue/garage_kinds.h"
#include "content/catalogue/library_item.h"
#include "content/player/player_self.h"
#include "field/field_links.h"
#include "field/object/game_field_object.h"

#include <utility>

namespace brumvale {

using Modifier = LibraryItemModifierData;

// The item must have modifier data; it is dereferenced unchecked.
GameFieldObjectModifiersData::GameFieldObjectModifiersData(GameFieldObject& owner)
    : GameFieldObjectExtension(owner), _modifier(*_item->modifierData) {}

// False once the object is gone. A reverse call does not ask this, so it still works then.
bool GameFieldObjectModifiersData::isBuildingModifierActive() const {
    return _gameFieldObject && _gameFieldObject->isModifiersActiveFinished();
}

// Costs count at once, gains only while the building is active: an inactive building with -20
// electricity and 50 population gives -20 and 0.
int GameFieldObjectModifiersData::Effective(Kind kind) const {
    const int value = _modifier.*kind;
    return value < 0 || isBuildingModifierActive() ? value : 0;
}

// Stores the new value and returns the old one. Each call moves the record on, so the caller has
// to apply the difference right away or it is lost.
int GameFieldObjectModifiersData::Replace(Kind kind, bool reverse) {
    return std::exchange(_processed.*kind, reverse ? 0 : Effective(kind));
}

bool GameFieldObjectModifiersData::ProcessBalance(Kind kind, TypeConsumerProducer& balance, bool reverse) {
    const int previous = Replace(kind, reverse);
    // The old value is booked out in full before the new one goes in; if they are equal, the two
    // calls are meant to cancel out.
    balance.addValue(previous, true);
    balance.addValue(_processed.*kind, false);
    return previous != _processed.*kind;
}

// With 0 booked and a value of 10, the first call gives 10, a second 0 and a reverse one -10.
int GameFieldObjectModifiersData::CapacityChange(Kind kind, bool reverse) {
    const int previous = Replace(kind, reverse);
    return _processed.*kind - previous;
}

// The garage type must be a known kind, as the result of the lookup is dereferenced. Each kind
// needs a places field of its own: if two shared one, the first would book it and the second would
// see no change.
void GameFieldObjectModifiersData::ProcessPlaces(int garageType, PlayerSelf& player, bool reverse) {
    const int change = CapacityChange(FindGarageKind(garageType)->places, reverse);
    const auto& traffic = FieldLinks::Get().traffic;
    if (change != 0 && traffic) {
        traffic->ChangeGarageCapacity(player, garageType, change);
    }
}

// This and the five getters below tell what counts at this moment, which can differ from what is
// booked until the matching process method runs.
int GameFieldObjectModifiersData::population() const {
    return Effective(&Modifier::population);
}

int GameFieldObjectModifiersData::electricity() const {
    return Effective(&Modifier::electricity);
}

int GameFieldObjectModifiersData::government() const {
    return Effective(&Modifier::government);
}

int GameFieldObjectModifiersData::commerce() const {
    return Effective(&Modifier::commerce);
}

int GameFieldObjectModifiersData::ecology() const {
    return Effective(&Modifier::ecology);
}

int GameFieldObjectModifiersData::beauty() const {
    return Effective(&Modifier::beauty);
}

// Population and electricity tell the missions at once, so a listener called from there sees the
// later kinds not yet booked. A new kind has to be added here, or it is neither applied nor taken
// back with the rest.
void GameFieldObjectModifiersData::processAll(PlayerSelf& player, bool reverse) {
    processPopulation(player, reverse);
    processElectricity(player, reverse);
    processGovernment(player, reverse);
    processCommerce(player, reverse);
    processWarehouse(player, reverse);
    processWarehouse2(player, reverse);
    processEcology(player, reverse);
    processBeauty(player, reverse);
    processGarage(player, reverse);
    processTerminal(player, reverse);
    processSchool(player, reverse);
    processPort(player, reverse);
    processHelipad(player, reverse);
    processAerostat(player, reverse);
    processRecycle(player, reverse);
    processTaxi(player, reverse);
    processPolice(player, reverse);
    processFire(player, reverse);
    processAmbulance(player, reverse);
}

void GameFieldObjectModifiersData::processPopulation(PlayerSelf& player, bool reverse) {
    const bool changed = ProcessBalance(&Modifier::population, player.population, reverse);
    const auto missions = FieldLinks::Get().missions;
    // Tests the item's own value, not the booked one, which is 0 after a reverse call. Losing a
    // source of population is thus reported too, while a change in a consumer is not.
    if (changed && _modifier.population > 0 && missions) {
        missions->onPopulationChanged();
    }
}

void GameFieldObjectModifiersData::processElectricity(PlayerSelf& player, bool reverse) {
    const bool changed = ProcessBalance(&Modifier::electricity, player.electricity, reverse);
    const auto missions = FieldLinks::Get().missions;
    // As with population, only a building that supplies electricity is reported, both when it
    // starts and when it stops counting.
    if (changed && _modifier.electricity > 0 && missions) {
        missions->onEnergyChanged();
    }
}

void GameFieldObjectModifiersData::processGovernment(PlayerSelf& player, bool reverse) {
    ProcessBalance(&Modifier::government, player.government, reverse);
}

void GameFieldObjectModifiersData::processCommerce(PlayerSelf& player, bool reverse) {
    ProcessBalance(&Modifier::commerce, player.commerce, reverse);
}

void GameFieldObjectModifiersData::processEcology(PlayerSelf& player, bool reverse) {
    ProcessBalance(&Modifier::ecology, player.ecology, reverse);
}

void GameFieldObjectModifiersData::processBeauty(PlayerSelf& player, bool reverse) {
    ProcessBalance(&Modifier::beauty, player.beauty, reverse);
}

// Adds a difference to a plain total, so the capacity must not be set from elsewhere without
// regard to what is booked here.
void GameFieldObjectModifiersData::processWarehouse(PlayerSelf& player, bool reverse) {
    player.warehouseCapacity += CapacityChange(&Modifier::warehouseCapacity, reverse);
}

// Effective lets negative values through even for an inactive building, so without the test a
// value of -1 would lower the capacity by 1.
void GameFieldObjectModifiersData::processWarehouse2(PlayerSelf& player, bool reverse) {
    // A negative value is no capacity: it marks an item that is itself kept in that warehouse.
    if (_modifier.warehouse2Capacity > 0) {
        player.warehouse2Capacity += CapacityChange(&Modifier::warehouse2Capacity, reverse);
    }
}

// From here on the methods differ only in the garage type; ProcessPlaces finds the modifier field
// that belongs to it.
void GameFieldObjectModifiersData::processGarage(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::GARAGE, player, reverse);
}

void GameFieldObjectModifiersData::processTerminal(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::TERMINAL, player, reverse);
}

void GameFieldObjectModifiersData::processSchool(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::SCHOOL, player, reverse);
}

void GameFieldObjectModifiersData::processPort(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::PORT, player, reverse);
}

void GameFieldObjectModifiersData::processHelipad(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::HELIPAD, player, reverse);
}

void GameFieldObjectModifiersData::processAerostat(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::AEROSTAT, player, reverse);
}

void GameFieldObjectModifiersData::processRecycle(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::RECYCLE, player, reverse);
}

void GameFieldObjectModifiersData::processTaxi(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::TAXI, player, reverse);
}

void GameFieldObjectModifiersData::processPolice(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::POLICE, player, reverse);
}

void GameFieldObjectModifiersData::processFire(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::FIRE, player, reverse);
}

// Like the other garage methods, it leaves the traffic link alone when the number of places has
// not changed.
void GameFieldObjectModifiersData::processAmbulance(PlayerSelf& player, bool reverse) {
    ProcessPlaces(GarageType::AMBULANCE, player, reverse);
}

} // namespace brumvale
