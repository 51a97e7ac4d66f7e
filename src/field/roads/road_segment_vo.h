#pragma once

#include "engine/core/handle.h"
#include "field/fwd.h"

namespace brumvale {

/// A run of road pieces that are connected across their sides. The transport owns and maintains the segments;
/// each piece names its own.
class RoadSegmentVO : public engine::Tracked {
public:
    /// In the order in which they joined.
    const GameFieldObjects& roads() const { return _roads; }
    int length() const { return static_cast<int>(_roads.size()); }

    void addRoad(const GameFieldObjectPtr& road);
    void removeRoad(GameFieldObjectPtr road);
    /// Moves all the pieces of the other into this one.
    void join(RoadSegmentVO& other);
    /// Removes all the pieces and gives them, in order.
    GameFieldObjects TakeRoads();

private:
    GameFieldObjects _roads;
};

} // namespace brumvale
