#pragma once

#include "content/catalogue/modifier_data.h"
#include "field/extensions/game_field_object_extension.h"

namespace brumvale {

struct TypeConsumerProducer;

/// Applies what an object gives to and takes from the town to the player's totals. It remembers what it has
/// applied, so that a repeated call adds only the difference and `reverse` takes back exactly that.
class GameFieldObjectModifiersData : public GameFieldObjectExtension {
public:
    explicit GameFieldObjectModifiersData(GameFieldObject& owner);

    /// What an object takes always counts; what it gives, only while this holds.
    bool isBuildingModifierActive() const;

    /// The values that count now.
    int population() const;
    int electricity() const;
    int government() const;
    int commerce() const;
    int ecology() const;
    int beauty() const;

    void processAll(PlayerSelf& player, bool reverse);

    void processPopulation(PlayerSelf& player, bool reverse);
    void processElectricity(PlayerSelf& player, bool reverse);
    void processGovernment(PlayerSelf& player, bool reverse);
    void processCommerce(PlayerSelf& player, bool reverse);
    void processWarehouse(PlayerSelf& player, bool reverse);
    void processWarehouse2(PlayerSelf& player, bool reverse);
    void processEcology(PlayerSelf& player, bool reverse);
    void processBeauty(PlayerSelf& player, bool reverse);
    void processGarage(PlayerSelf& player, bool reverse);
    void processTerminal(PlayerSelf& player, bool reverse);
    void processSchool(PlayerSelf& player, bool reverse);
    void processPort(PlayerSelf& player, bool reverse);
    void processHelipad(PlayerSelf& player, bool reverse);
    void processAerostat(PlayerSelf& player, bool reverse);
    void processRecycle(PlayerSelf& player, bool reverse);
    void processTaxi(PlayerSelf& player, bool reverse);
    void processPolice(PlayerSelf& player, bool reverse);
    void processFire(PlayerSelf& player, bool reverse);
    void processAmbulance(PlayerSelf& player, bool reverse);

private:
    /// One of the values of a modifier record.
    using Kind = int LibraryItemModifierData::*;

    int Effective(Kind kind) const;
    /// Notes the value that is to count from now on, and gives the one that counted so far.
    int Replace(Kind kind, bool reverse);
    /// Returns whether anything changed.
    bool ProcessBalance(Kind kind, TypeConsumerProducer& balance, bool reverse);
    int CapacityChange(Kind kind, bool reverse);
    /// Changes the places of the garage type by what this object now gives of them.
    void ProcessPlaces(int garageType, PlayerSelf& player, bool reverse);

    const LibraryItemModifierData& _modifier;
    /// For each kind, the value that is in the player's totals.
    LibraryItemModifierData _processed;
};

} // namespace brumvale
