#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace brumvale::engine {

class SpatialIndex;

/// A component that takes up room in the world and, while it is running, can be found there through a
/// SpatialIndex. A subclass that overrides one of these hooks must call it.
class Spatial : public Component {
public:
    /// The upright box around it; an empty one is never found.
    virtual Rect WorldBounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { BoundsChanged(); }

protected:
    /// WorldBounds will be asked again before the next search.
    void BoundsChanged();
    /// The same for every Spatial on the node, as some take their shape from another.
    void NodeBoundsChanged();

private:
    friend class SpatialIndex;

    virtual SpatialIndex& Index() const = 0;

    SpatialIndex* _index = nullptr;
    std::int64_t _cell = 0;
    int _slot = 0;
};

/// Finds what overlaps a rectangle without looking at what is far from it. Each member is filed in one cell
/// of a coarse grid, by its centre; those larger than a cell are kept aside and always looked at.
class SpatialIndex {
public:
    /// Appends the members whose bounds overlap `area`, in no particular order.
    void Find(const Rect& area, std::vector<Spatial*>& found);

private:
    friend class Spatial;

    struct Entry {
        Rect bounds;
        Spatial* member;
    };

    void File(Spatial& member, std::int64_t cell, const Rect& bounds = {});
    void Unfile(Spatial& member);
    void MarkStale(Spatial& member);
    void RefileStale();

    std::unordered_map<std::int64_t, std::vector<Entry>> _cells;
};

} // namespace brumvale::engine
