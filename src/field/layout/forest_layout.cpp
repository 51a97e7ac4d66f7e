// The fixed contents of the locked forest.

#include "content/globals/vantrel_globals.h"
#include "field/layout/initial_field_data.h"

namespace brumvale {
namespace {

// Pieces count from the sector's corner and are 2x2, so 6 is the highest coordinate that keeps a
// piece inside. One at 7 would still be listed as a road, but its outer tiles would be skipped.
struct Trail {
    Cell sector;
    std::vector<Cell> pieces;
};

// A building and where it waits. The cell counts from the sector's corner: port_l1 in sector (6,
// 3) at (2, 0) stands on field cell (50, 24).
struct Site {
    Cell sector;
    const char* itemId;
    Cell cell;
    /// How it looks while it is abandoned; empty for its usual picture.
    const char* picture;
    /// Even to a player who has one.
    bool alwaysOffered = false;
};

// Two sectors that share one building; the link is written in both directions, so their order does
// not matter.
struct Partners {
    Cell first;
    Cell second;
};

// Piece {2, 0} of sector {-3, 7} lies on field cell (-24 + 2, 56 + 0) = (-22, 56). The order
// within a sector is also the order in which its trails are put on the field.
std::vector<Trail> Trails() {
    return {
        {{-3, 7}, {{0, 0}, {2, 0}, {4, 0}, {6, 0}}},
        {{-3, 6}, {{6, 0}, {6, 2}, {6, 4}, {6, 6}}},
        {{-3, 5}, {{6, 0}, {6, 2}, {6, 4}, {6, 6}}},
        {{-3, 4}, {{6, 0}, {6, 2}, {6, 4}, {6, 6}}},
        {{-3, 3}, {{6, 0}, {6, 2}, {6, 4}, {6, 6}}},
        {{-3, 2}, {{0, 0}, {0, 2}, {0, 4}, {2, 4}, {4, 4}, {6, 4}, {6, 6}}},
        {{-2, 2}, {{0, 4}, {2, 4}, {2, 0}, {2, 2}}},
        {{-3, 1}, {{0, 0}, {0, 2}, {0, 4}, {0, 6}}},
        {{-3, 0}, {{0, 0}, {0, 2}, {0, 4}, {0, 6}, {2, 2}, {4, 2}, {6, 2}}},
        {{-3, -1}, {{0, 4}, {0, 6}, {5, 0}}},
        {{-3, -2}, {{5, 0}, {5, 2}, {5, 4}, {5, 6}}},
        {{-3, -3}, {{5, 0}, {5, 2}, {5, 4}, {5, 6}}},
        {{-3, -4}, {{5, 0}, {5, 2}, {5, 4}, {5, 6}}},
        {{-3, -5}, {{5, 0}, {5, 2}, {5, 4}, {5, 6}}},
        {{-3, -6}, {{5, 2}, {5, 4}, {5, 6}, {1, 2}, {3, 2}}},
        {{0, 3}, {{2, 0}, {2, 2}, {4, 2}, {6, 2}}},
        {{1, 6}, {{4, 0}, {4, 2}, {4, 4}, {4, 6}}},
        {{1, 5}, {{4, 0}, {4, 2}, {4, 4}, {4, 6}}},
        {{1, 4}, {{4, 0}, {4, 2}, {4, 4}, {4, 6}}},
        {{1, 3}, {{0, 2}, {4, 6}, {6, 6}}},
        {{1, -2}, {{2, 2}, {4, 2}, {6, 2}}},
        {{2, 3}, {{0, 2}, {0, 4}, {0, 6}, {2, 2}, {4, 2}, {4, 0}}},
        {{2, 2}, {{4, 6}, {6, 6}}},
        {{2, -2}, {{0, 2}, {2, 2}, {4, 2}, {6, 2}}},
        {{3, 2}, {{0, 6}, {2, 6}, {4, 6}, {6, 6}}},
        {{3, 0}, {{0, 4}, {2, 4}, {4, 4}, {4, 0}, {4, 2}}},
        {{3, -1}, {{4, 0}}},
        {{3, -2}, {{4, 4}, {4, 6}, {0, 2}, {2, 2}, {4, 2}, {6, 2}}},
        {{4, 3}, {{0, 0}, {0, 2}, {2, 2}, {4, 2}, {6, 2}}},
        {{4, 2}, {{0, 6}}},
        {{4, -1}, {{4, 0}, {4, 2}, {6, 2}}},
        {{4, -2}, {{0, 2}}},
        {{5, 3}, {{0, 2}, {2, 2}, {4, 2}, {6, 2}}},
        {{6, 3}, {{0, 2}}},
    };
}

// A sector holds one building, so a second entry for the same sector would replace the first.
constexpr Site kSites[] = {
    {{-4, 2}, "sandpit", {2, 2}, "buildings/sandpit_carier.template"},
    {{-3, -1}, "passenger_terminal_l1", {3, 3}, ""},
    {{1, 7}, "forestry", {0, 0}, ""},
    {{1, 3}, "market_l1", {2, 2}, ""},
    {{1, -2}, "abandoned_fire_tower", {0, 4}, "decor/abandoned_fire_tower.png"},
    {{2, 2}, "fuel_station_l1", {4, 2}, ""},
    {{3, -1}, "destroyed_factory", {4, 2}, "decor/destroyed_factory.png"},
    {{4, -2}, "excavation", {2, 2}, ""},
    {{6, 3}, "port_l1", {2, 0}, "buildings/port_l0.png", true},
};

// In each pair just one sector has an entry in kSites: (1, -2) and (6, 3). The other offers its
// partner's building through the link.
constexpr Partners kPartners[] = {{{0, -2}, {1, -2}}, {{6, 3}, {7, 3}}};

} // namespace

// Writes trails, then buildings, then links, making sector records on the way. It can run again on
// records that are already there: repeated pieces are not listed twice, and links are simply set
// anew.
void InitialFieldData::FillSectors(const GameField& field) {
    if (!VantrelGlobals::INITIAL_DEFINED_EXTENSIONS) {
        return;
    }
    for (const Trail& trail : Trails()) {
        for (const Cell piece : trail.pieces) {
            GetSectorAt(trail.sector.x, trail.sector.y).AddRoadAt(piece.x, piece.y);
        }
    }
    for (const Site& site : kSites) {
        GroundSectorData& sector = GetSectorAt(site.sector.x, site.sector.y);
        AddLibraryObjectToSectorCheckField(site.itemId, site.cell.x, site.cell.y, sector, field,
                                           site.picture);
        // The check above adds nothing when the field already has the item, so this one writes the
        // offer regardless. If the check did add it, the same values are written again.
        if (site.alwaysOffered) {
            sector.AddLibraryObject(site.itemId, site.cell.x, site.cell.y);
        }
    }
    // This also makes records for (0, -2) and (7, 3), which have neither trails nor a building of
    // their own. Without them a tap there would find no data, and the lookup of a partner relies
    // on its record being present.
    for (const auto& [first, second] : kPartners) {
        GetSectorAt(first.x, first.y).SetLinkedSectorPosition(second.x, second.y);
        GetSectorAt(second.x, second.y).SetLinkedSectorPosition(first.x, first.y);
    }
}

} // namespace brumvale
