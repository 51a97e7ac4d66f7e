#pragma once

#include "content/fwd.h"
#include "content/records/constants.h"

namespace brumvale {

/// What an object adds to the town while it stands; a negative value is what it takes.
struct LibraryItemModifierData {
    int population = 0;
    int electricity = 0;
    int government = 0;
    int commerce = 0;
    int ecology = 0;
    int beauty = 0;

    int warehouseCapacity = 0;
    /// Below 0 it marks an item that is itself kept in the second warehouse.
    int warehouse2Capacity = 0;

    // Places for vehicles.
    int garageCapacity = 0;
    int police = 0;
    int ambulance = 0;
    int fire = 0;
    int taxiCapacity = 0;
    int terminalCapacity = 0;
    int schoolCapacity = 0;
    int portCapacity = 0;
    int recycleCapacity = 0;
    int helipadCapacity = 0;
    int aerostatStationCapacity = 0;

    /// What getGarageType and getCapacity gave when the node was read.
    int garageType = GarageType::NOT_GARAGE;
    int capacity = 0;

    LibraryItemModifierData& parseFromXMLNode(const pugi::xml_node& element);

    /// The first garage type whose places are not 0.
    int getGarageType() const;
    /// The places of the stored `garageType`.
    int getCapacity() const;
};

} // namespace brumvale
