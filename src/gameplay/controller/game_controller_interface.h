#pragma once

#include "field/fwd.h"

#include <string_view>

namespace brumvale {

/// Whoever keeps the registries of a field that is being built: the player's controller or a visit's.
class IGameController {
public:
    virtual ~IGameController() = default;
    virtual void onFieldObjectAdded(const GameFieldObjectPtr& object) = 0;
    /// How many of the item the field's owner has.
    virtual int getResourceValue(std::string_view itemId) const = 0;
};

} // namespace brumvale
