#pragma once

#include "content/catalogue/modifier_data.h"

#include <span>
#include <string_view>

namespace brumvale {

/// How the vehicles of a garage kind move between the garage and the edge of the field.
enum class VehicleWay { Ground, Sea, Air };

/// One kind of garage: its type, where a building's catalogue entry gives it places, who speaks for it in
/// messages, and how its vehicles travel. Everything that goes through the garage kinds reads this table.
struct GarageKind {
    int type = GarageType::NOT_GARAGE;
    /// The catalogue attribute that gives a building places of this kind. The recycling garage has none: no
    /// building of the catalogue keeps its vehicles, so its places stay 0.
    std::string_view attribute;
    int LibraryItemModifierData::*places = nullptr;
    std::string_view npc;
    VehicleWay way = VehicleWay::Ground;
};

/// Every garage kind, in the order in which a building with places of several kinds is given its type.
std::span<const GarageKind> GarageKinds();
/// Null for a number that is no garage type.
const GarageKind* FindGarageKind(int garageType);

} // namespace brumvale
