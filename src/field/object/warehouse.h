#pragma once

#include "field/fwd.h"

namespace brumvale {

/// The player's main warehouse, or null.
GameFieldObjectPtr FindWarehouse();
/// It is open for business and has a next level. False for null.
bool CanUpgradeWarehouse(const GameFieldObjectPtr& warehouse);

} // namespace brumvale
