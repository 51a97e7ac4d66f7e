#pragma once

#include "field/fwd.h"

namespace brumvale {

/// Whoever keeps the registries of a field that is being built: the player's controller or a visit's.
class IGameController {
public:
    virtual ~IGameController() = default;
    virtual void onFieldObjectAdded(const GameFieldObjectPtr& object) = 0;
};

} // namespace brumvale
