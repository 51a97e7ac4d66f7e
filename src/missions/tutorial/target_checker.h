#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "foundation/core/singleton.h"
#include "transport/fwd.h"

#include <vector>

namespace brumvale {

enum class TargetTypeEnum;

/// The gate that every input handler asks before it acts. While an obligatory help arrow is up, only the
/// arrow's own target passes.
class TargetChecker : public Singleton<TargetChecker> {
public:
    bool Check(TargetTypeEnum targetType);
    bool Check(const std::vector<TargetTypeEnum>& targetsTypes);
    bool Check(const GameFieldObjectPtr& gameFieldObject);
    bool Check(const RecipeVOPtr& recipe);
    bool Check(const VehicleVOPtr& vehicle, TargetTypeEnum targetType);
    bool Check(const TripVOPtr& trip, TargetTypeEnum targetType);
    bool Check(const LibraryItemPtr& libraryItem, TargetTypeEnum targetType);
    /// Whether the player may do something other than what the arrow points at.
    bool CheckWrongActionIsPossible();
};

} // namespace brumvale
