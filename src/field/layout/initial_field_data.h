#pragma once

#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "field/layout/ground_sector_data.h"
#include "foundation/util/ordered_map.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// What waits in the locked forest: abandoned buildings at fixed places, and the trails between them. Sectors
/// are named here by their coordinates (cell / 8), and cells within one count from its corner.
class InitialFieldData {
public:
    using GroundSectorData = brumvale::GroundSectorData;

    /// Lets the next AddForestTrailsIntoField run again, for a new session's field. The sectors stay.
    void Reset() { _initialized = false; }
    /// Fills the layout and puts hidden trails on the field in every sector that is not open; once only.
    void AddForestTrailsIntoField(const std::set<Cell>& openedSectors, GameField& field);
    /// Writes the layout, leaving out the buildings that the field already has. Does nothing unless
    /// VantrelGlobals::INITIAL_DEFINED_EXTENSIONS is on.
    void FillSectors(const GameField& field);

    /// Makes an empty record when there is none.
    GroundSectorData& GetSectorAt(int x, int y);
    bool HasSectorDataAt(int x, int y) const;
    /// These four throw for a sector without a record.
    std::vector<Cell> GetRoadsAt(int x, int y) const;
    std::vector<Cell> FilledTilesAt(int x, int y) const;
    std::optional<std::string> GetLibraryObjectIdAt(int x, int y) const;
    Cell GetLibraryObjectPositionAt(int x, int y) const;

    /// The building that a tap on this locked sector offers: its own, or that of a partner that is locked
    /// too.
    std::optional<std::string> GetObjectIdOnSectorIfAvailable(int x, int y, const GameField& field) const;
    /// Null when no sector offers the item.
    const GroundSectorData* GetSectorByObjectId(std::string_view itemId) const;
    /// That sector and its partner: those that open when the building is bought.
    std::vector<Cell> GetSectorsLinkedWithObject(std::string_view itemId) const;
    /// Moves the object to its place in the forest; false when it has none.
    bool FillForestObjectPosition(const GameFieldObjectPtr& object) const;
    /// The picture that the building has while it is abandoned, if not its usual one.
    std::optional<std::string> CustomSpriteFor(std::string_view itemId) const;

    /// Makes the sector offer the building, unless the field has it at any level. `picture` may be empty.
    void AddLibraryObjectToSectorCheckField(std::string_view itemId, int x, int y, GroundSectorData& sector,
                                            const GameField& field, std::string_view picture = {});

private:
    bool _initialized = false;
    OrderedMap<Cell, GroundSectorData> _sectors;
    std::map<std::string, std::string, std::less<>> _customSprite;
};

} // namespace brumvale
