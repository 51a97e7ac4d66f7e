#pragma once

#include "content/catalogue/library_item.h"

#include <string>

namespace brumvale::localserver {

/// A vehicle as it is saved: "item|state|send time", and for one on a trip "|cargo" (the trip's place in the
/// vehicle's list, counted from 1, or 0) and "|garage|recipe|dynamic type|dynamic count" of a delivery. Only
/// the idle state and those that a trip begins are kept; the client brings the vehicle home by the time.
struct StoredVehicle {
    std::uint32_t id = 0;
    LibraryItemPtr item;
    int state = 0;
    std::int64_t sendTime = 0;
    int cargo = 0;
    std::uint32_t garage = 0;
    int recipe = 0;
    std::string dynamicType;
    int dynamicCount = 0;

    /// Throws a Refusal for an item that is no vehicle, and on a malformed line.
    static StoredVehicle Parse(std::uint32_t id, std::string_view line, const Library& library);
    std::string Line() const;

    bool OnTrip() const;
    bool SpedUp() const;
    /// The trip of the catalogue that it makes; null without one.
    const CargoVO* Cargo() const;
    /// The delivery that it makes; null without one.
    RecipeNewPtr Recipe() const;
    /// Parks it, with no trip.
    void Idle();
};

} // namespace brumvale::localserver
