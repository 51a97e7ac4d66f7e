#pragma once

// What the windows on buildings have in common.

#include "content/fwd.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

namespace engine {
class Node;
}

enum class TargetTypeEnum;

/// A window that belongs to a building and offers its upgrade.
class IWindowFieldObjectUpgrade {
public:
    virtual ~IWindowFieldObjectUpgrade() = default;

    /// Null once the building has left the game.
    virtual GameFieldObjectPtr GetGameFieldObject() const = 0;
    virtual void UpgradeClickHandler() = 0;
    virtual void ShowHelpOnUpgradeButton(MissionRequirement* requirement, bool obligatory) = 0;
};

/// Puts the help arrow to the left of a button that acts on the building.
void PointAtBuildingButton(MissionRequirement* requirement, engine::Node& button, TargetTypeEnum target,
                           bool obligatory, const GameFieldObjectPtr& building);

/// Answers a tap beside a pop-up: with a click if it may close, else by drawing the eye to the help arrow.
bool AcceptTapOutside();

/// Buys into the inventory one unit at a time, as the shop does. Stops at the first refusal, of which the
/// player has been told, and returns false.
bool BuyMissingUnits(const LibraryItemPtr& item, int count);

} // namespace brumvale
