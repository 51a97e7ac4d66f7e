#pragma once

#include "content/fwd.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "ui/tutorial/target_type.h"
#include "windows/common/help_arrow.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

namespace engine {
class Node;
}

// What the help of every requirement shares: when its arrow is obligatory, the way home from a friend's
// field, and the objects and buttons it points at. An arrow whose target is missing is not shown at all.

/// While a friend's field is visited, points at the way home and answers true: the help ends there.
bool LeadHomeFromFriend(MissionRequirement* requirement);

/// The interface object at a path such as "UseMode/ShopButton", whose first name is looked for anywhere on
/// the HUD; null when it is not there.
engine::Node* FindInterfaceObject(std::string_view path);

/// Each of these shows nothing and answers false when the target is missing.
bool ShowArrowOnHud(MissionRequirement* requirement, std::string_view path, TargetTypeEnum targetType,
                    bool obligatory, RotationEnum rotation = RotationEnum::Top);
bool ShowArrowOnObject(MissionRequirement* requirement, const GameFieldObjectPtr& object, bool obligatory);

/// The field objects of the item, in the order they were placed.
GameFieldObjects PlacedObjects(const LibraryItem& item);
/// Those of the item and of each later level of its upgrade chain, level after level.
GameFieldObjects PlacedObjectsOfChain(const LibraryItemPtr& item);

/// The trucker's message, with an empty title, over whatever is open.
void TruckerSays(const std::string& text);
/// The garage of the first level, or of any later one, so that an upgrade leaves the help a target. Null
/// when the player's field has none.
GameFieldObjectPtr FindFirstGarage();

/// The shop tab on which a SmartGroup's objects are sold; none for a group that has no tab.
std::optional<std::string> ShopTabOfSmartGroup(std::string_view group);

} // namespace brumvale
