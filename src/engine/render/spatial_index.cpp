/*
 * Keeps running members in lists by grid cell, so that a search reads only the lists near its
 * area. Enabling or moving a member merely puts it on the `kStale` list; the next `Find` measures
 * and files it, so many moves between searches cost one measurement. Each member remembers its
 * list and slot, which lets it be taken out without a search.
 */
#include "engine/render/spatial_index.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

#include <cmath>
#include <limits>

namespace brumvale::engine {
namespace {

constexpr float kCellSide = 256.0f;
/// How far a member of a cell may reach from its centre.
constexpr float kReach = 256.0f;
// The clamp keeps the cast defined for huge coordinates, and keys, at most about 4.3e18 in size,
// clear of the special ones.
constexpr float kFarthestCell = 1.0e9f;

// Lists that are kept like cells, under keys that no cell has.
constexpr std::int64_t kStale = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLarge = kStale + 1;
constexpr std::int64_t kEmpty = kStale + 2;

std::int64_t GridLine(float coordinate) {
    return static_cast<std::int64_t>(
        std::clamp(std::floor(coordinate / kCellSide), -kFarthestCell, kFarthestCell));
}

// Rows fit in 31 bits, so no two cells share a key: column -1 and row 2 give -4294967294.
std::int64_t KeyOf(std::int64_t column, std::int64_t row) {
    return column * (std::int64_t{1} << 32) + row;
}

/// False also where a coordinate is not a number.
bool HasArea(const Rect& rect) {
    return rect.width() > 0.0f && rect.height() > 0.0f;
}

std::int64_t CellFor(const Rect& bounds) {
    if (!HasArea(bounds)) {
        return kEmpty;
    }
    // A side of 512 reaches 256 from the centre, just what `Find` widens its area by; a side of
    // 600 could be missed in a cell.
    if (std::max(bounds.width(), bounds.height()) > 2.0f * kReach) {
        return kLarge;
    }
    return KeyOf(GridLine(bounds.center().x), GridLine(bounds.center().y));
}

} // namespace

void Spatial::OnEnable() {
    if (!_index) {
        _index = &Index();
        _index->File(*this, kStale);
    }
}

void Spatial::OnDisable() {
    if (_index) {
        std::exchange(_index, nullptr)->Unfile(*this);
    }
}

void Spatial::BoundsChanged() {
    if (_index && _cell != kStale) {
        _index->MarkStale(*this);
    }
}

void Spatial::NodeBoundsChanged() {
    for (const auto& component : node().components()) {
        if (auto* spatial = dynamic_cast<Spatial*>(component.get())) {
            spatial->BoundsChanged();
        }
    }
}

void SpatialIndex::Find(const Rect& area, std::vector<Spatial*>& found) {
    RefileStale();
    if (!HasArea(area)) {
        return;
    }
    const auto search = [&](std::int64_t key) {
        const auto cell = _cells.find(key);
        // The walk over all the lists passes `kEmpty` in too.
        if (cell == _cells.end() || key == kEmpty) {
            return;
        }
        for (const Entry& entry : cell->second) {
            if (entry.bounds.Overlaps(area)) {
                found.push_back(entry.member);
            }
        }
    };
    const std::int64_t left = GridLine(area.min.x - kReach);
    const std::int64_t right = GridLine(area.max.x + kReach);
    const std::int64_t bottom = GridLine(area.min.y - kReach);
    const std::int64_t top = GridLine(area.max.y + kReach);
    // A 1280 by 720 area at the origin spans columns -1 to 6 and rows -1 to 3, 40 lookups; with
    // fewer lists than that, walking them all, `kLarge` included, is less work.
    if ((right - left + 1) * (top - bottom + 1) > std::ssize(_cells)) {
        for (const auto& [key, entries] : _cells) {
            search(key);
        }
        return;
    }
    search(kLarge);
    for (std::int64_t column = left; column <= right; ++column) {
        for (std::int64_t row = bottom; row <= top; ++row) {
            search(KeyOf(column, row));
        }
    }
}

void SpatialIndex::File(Spatial& member, std::int64_t cell, const Rect& bounds) {
    std::vector<Entry>& entries = _cells[cell];
    member._cell = cell;
    member._slot = static_cast<int>(entries.size());
    entries.push_back({bounds, &member});
}

// The last entry fills the gap, so its member must learn its new slot. A member that is itself
// last is simply popped.
void SpatialIndex::Unfile(Spatial& member) {
    std::vector<Entry>& entries = _cells[member._cell];
    entries[member._slot] = entries.back();
    entries.back().member->_slot = member._slot;
    entries.pop_back();
}

void SpatialIndex::MarkStale(Spatial& member) {
    Unfile(member);
    File(member, kStale);
}

void SpatialIndex::RefileStale() {
    // The reference outlives the insertions made by `File`, as an unordered_map does not move its
    // elements.
    std::vector<Entry>& stale = _cells[kStale];
    while (!stale.empty()) {
        Spatial& member = *stale.back().member;
        // A node only reports a move after its placement has been read.
        member.node().ToWorld();
        Rect bounds;
        Guarded([&] { bounds = member.WorldBounds(); });
        Unfile(member);
        File(member, CellFor(bounds), bounds);
    }
}

} // namespace brumvale::engine
