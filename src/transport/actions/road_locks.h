#pragma once

#include "field/fwd.h"

#include <memory>
#include <vector>

namespace brumvale {

/// The road pieces that one drive keeps from being removed: each at most once, all let go at the latest when
/// the holder goes.
class RoadLocks {
public:
    RoadLocks() = default;
    RoadLocks(const RoadLocks&) = delete;
    RoadLocks& operator=(const RoadLocks&) = delete;
    ~RoadLocks() { ReleaseAll(); }

    void Hold(const GameFieldObjectRoadDataPtr& road);
    void Release(const GameFieldObjectRoadDataPtr& road);
    void ReleaseAll();
    bool Holds(const GameFieldObjectRoadDataPtr& road) const;

private:
    std::vector<std::weak_ptr<GameFieldObjectRoadData>> _roads;
};

} // namespace brumvale
