#pragma once

#include "engine/picking/collider.h"
#include "engine/scene/scene.h"

#include <limits>
#include <vector>

namespace brumvale::engine {

/// A collider found under a point; good for the frame it was found in.
struct Hit {
    Collider* collider = nullptr;
    /// In the world.
    Vec2 point{0.0f};

    Node& node() const { return collider->node(); }
};

/// Finds colliders. Hits come front to back, by the draw order of the drawable on the collider's node (or
/// below it), so the same scene always gives the same order and a limit drops the hindmost.
class Picking : public System {
public:
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    static std::vector<Hit> AtPoint(Vec2 worldPoint, size_t limit = kNoLimit);
    /// What the main camera's ray through that screen pixel meets.
    static std::vector<Hit> AlongRay(Vec2 screenPoint, size_t limit = kNoLimit);

private:
    friend class Collider;

    SpatialIndex _colliders;
};

} // namespace brumvale::engine
