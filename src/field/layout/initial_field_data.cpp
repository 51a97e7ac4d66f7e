/*
 * Holds the forest's layout by sector and answers what a locked sector contains or offers.
 * AddForestTrailsIntoField has to run first: it fills the records, and until then HasSectorDataAt
 * denies every sector. Lookups by sector use the record's key, while lookups by item search the
 * records for the one that offers it. Results meant for the field are turned from sector and local
 * cell into field cells.
 */
#include "field/layout/initial_field_data.h"

#include "content/catalogue/library.h"
#include "field/extensions/connectable.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"

namespace brumvale {
namespace {

// The trail becomes a real field object with its cell set beforehand; it is hidden, not left out,
// and is handed to the connecting code once it is on the field.
void AddHiddenTrail(Cell cell, GameField& field) {
    const auto trail =
        std::make_shared<GameFieldObject>(Library::instance().getItemById(FieldItems::kForestTrail));
    trail->setCell(cell);
    field.addObject(trail);
    trail->setVisible(false);
    GameFieldObjectConnectable::onObjectAdded(trail, field);
}

} // namespace

// The opened sectors must be given as sector coordinates, not corner cells, because they are
// compared with the record keys. Open sectors keep their records but get no trails.
void InitialFieldData::AddForestTrailsIntoField(const std::set<Cell>& openedSectors, GameField& field) {
    if (_initialized) {
        return;
    }
    FillSectors(field);
    _initialized = true;
    for (const auto& [position, sector] : _sectors) {
        if (openedSectors.contains(position)) {
            continue;
        }
        for (const Cell piece : sector.GetRoads()) {
            AddHiddenTrail(sector.ToField(piece), field);
        }
    }
}

// An existing record comes back unchanged; the coordinates are used only to build a new one.
GroundSectorData& InitialFieldData::GetSectorAt(int x, int y) {
    return _sectors.try_emplace({x, y}, x, y).first->second;
}

bool InitialFieldData::HasSectorDataAt(int x, int y) const {
    return _initialized && _sectors.contains(Cell{x, y});
}

std::vector<Cell> InitialFieldData::GetRoadsAt(int x, int y) const {
    return _sectors.at(Cell{x, y}).GetRoads();
}

std::vector<Cell> InitialFieldData::FilledTilesAt(int x, int y) const {
    return _sectors.at(Cell{x, y}).FilledTiles();
}

std::optional<std::string> InitialFieldData::GetLibraryObjectIdAt(int x, int y) const {
    return _sectors.at(Cell{x, y}).GetLibraryObjectId();
}

Cell InitialFieldData::GetLibraryObjectPositionAt(int x, int y) const {
    return _sectors.at(Cell{x, y}).LibraryObjectPosition();
}

// A sector's own building comes first, then its partner's. Sector (0, -2) has none and is linked
// to (1, -2), so it offers that one's building until the partner is bought. Whether the asked
// sector itself is locked is left to the caller.
std::optional<std::string> InitialFieldData::GetObjectIdOnSectorIfAvailable(int x, int y,
                                                                            const GameField& field) const {
    if (!HasSectorDataAt(x, y)) {
        return std::nullopt;
    }
    const GroundSectorData& sector = _sectors.at(Cell{x, y});
    if (sector.GetLibraryObjectId() || !sector.HasLinkedSector()) {
        return sector.GetLibraryObjectId();
    }
    const GroundSectorData& partner = _sectors.at(sector.LinkedSectorPosition());
    // The field is asked by cell, not by sector: partner (1, -2) becomes (8, -16).
    const Cell corner = partner.ToField({0, 0});
    return field.isSectorBuyed(corner.x, corner.y) ? std::nullopt : partner.GetLibraryObjectId();
}

const GroundSectorData* InitialFieldData::GetSectorByObjectId(std::string_view itemId) const {
    for (const auto& [position, sector] : _sectors) {
        // An empty id never equals a given one, so sectors without a building are passed over.
        if (sector.GetLibraryObjectId() == itemId) {
            return &sector;
        }
    }
    return nullptr;
}

// The building's own sector comes first, then its partner; the list is empty for an unknown item.
std::vector<Cell> InitialFieldData::GetSectorsLinkedWithObject(std::string_view itemId) const {
    std::vector<Cell> linked;
    if (const GroundSectorData* sector = GetSectorByObjectId(itemId)) {
        linked.push_back(sector->Position());
        if (sector->HasLinkedSector()) {
            linked.push_back(sector->LinkedSectorPosition());
        }
    }
    return linked;
}

bool InitialFieldData::FillForestObjectPosition(const GameFieldObjectPtr& object) const {
    const GroundSectorData* sector = object ? GetSectorByObjectId(object->libraryItem()->id) : nullptr;
    if (sector) {
        // For the fire tower, sector (1, -2) and local cell (0, 4) give (8, -16 + 4) = (8, -12).
        object->setCell(sector->ToField(sector->LibraryObjectPosition()));
    }
    return sector != nullptr;
}

std::optional<std::string> InitialFieldData::CustomSpriteFor(std::string_view itemId) const {
    const auto found = _customSprite.find(itemId);
    return found == _customSprite.end() ? std::nullopt : std::optional(found->second);
}

void InitialFieldData::AddLibraryObjectToSectorCheckField(std::string_view itemId, int x, int y,
                                                          GroundSectorData& sector, const GameField& field,
                                                          std::string_view picture) {
    if (field.GetObjectByLibraryItem(itemId, true)) {
        return;
    }
    sector.AddLibraryObject(std::string(itemId), x, y);
    if (!picture.empty()) {
        // The first picture stored for an item stays; later calls do not replace it.
        _customSprite.emplace(itemId, picture);
    }
}

} // namespace brumvale
