/*
 * Lists sector corners in field cells, not sector coordinates, for each territory that is switched
 * on.
 */
#include "field/layout/special_territories.h"

#include "content/globals/vantrel_globals.h"
#include "field/geometry/iso_math.h"

namespace brumvale {

std::vector<Cell> GetSpecialTerritoriesCoordinates() {
    std::vector<Cell> corners;
    // Both corners are inclusive and must be multiples of 8: the sea range gives 2 columns of 5,
    // so 10 sectors.
    const auto addIf = [&](bool enabled, Cell first, Cell last) {
        for (int x = first.x; enabled && x <= last.x; x += IsoMath::SectorSize) {
            for (int y = first.y; y <= last.y; y += IsoMath::SectorSize) {
                corners.push_back({x, y});
            }
        }
    };
    addIf(VantrelGlobals::SEA_ENABLED, {40, -16}, {48, 16});
    addIf(VantrelGlobals::CITY_PARK_ENABLED, {-40, 48}, {-32, 56});
    addIf(VantrelGlobals::ISLAND_ENABLED, {72, 24}, {80, 32});
    return corners;
}

} // namespace brumvale
