#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/core/singleton.h"
#include "transport/fwd.h"

#include <vector>

namespace brumvale {

enum class TargetTypeEnum;

/// The gate that every input handler and window asks before it acts, and the one place that answers whether
/// the help arrow blocks the player. While an obligatory arrow is up, only the arrow's own target passes, and
/// passing suspends the arrow until its step is shown again; with no obligatory arrow everything passes, and
/// whatever the tutorial was waiting for is dropped.
class TargetChecker : public Singleton<TargetChecker> {
public:
    /// An obligatory arrow is up, suspended or not: every action but its target is refused.
    static bool Blocked();

    bool Check(TargetTypeEnum targetType);
    bool Check(const std::vector<TargetTypeEnum>& targetsTypes);
    bool Check(const GameFieldObjectPtr& gameFieldObject);
    bool Check(const RecipeVOPtr& recipe);
    bool Check(const VehicleVOPtr& vehicle, TargetTypeEnum targetType);
    bool Check(const TripVOPtr& trip, TargetTypeEnum targetType);
    bool Check(const LibraryItemPtr& libraryItem, TargetTypeEnum targetType);
    /// Whether the player may do something other than what the arrow points at. A refusal plays the
    /// wrong-action sound; a pass takes the arrow away.
    bool CheckWrongActionIsPossible();

private:
    bool Pass(bool isTarget);
};

} // namespace brumvale
