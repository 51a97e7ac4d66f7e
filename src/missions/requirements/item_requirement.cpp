/*
 * Ties a requirement to catalogue items: parsing uses the ending of the type to store the value as
 * an item id or as a SmartGroup, and matching tests items against the one that was filled.
 */
#include "missions/requirements/item_requirement.h"

#include "content/catalogue/library.h"
#include "engine/core/log.h"

#include <pugixml.hpp>

namespace brumvale {

MissionRequirement& AbstractMissionRequirementForItem::parseFromXML(const pugi::xml_node& node) {
    // Runs first because it fills `reqType`, whose ending is tested below.
    MissionRequirement::parseFromXML(node);
    const pugi::xml_attribute value = node.attribute("value");
    if (reqType.ends_with(ENDING_BY_ID)) {
        id = value.value();
        if (!value || !Library::instance().getItemById(*id)) {
            engine::LogError("Item not found in library '{}'", *id);
        }
    } else if (reqType.ends_with(ENDING_BY_SG)) {
        smartGroup = value.value();
    } else {
        engine::LogError("Unknown requirement ending {}", reqType);
    }
    return *this;
}

bool AbstractMissionRequirementForItem::IsApplicable(const LibraryItem& libraryItem) const {
    // A filled id decides alone; the SmartGroup is consulted only without one.
    if (id && !id->empty()) {
        return *id == libraryItem.id;
    }
    return smartGroup && !smartGroup->empty() && libraryItem.checkSmartGroup(*smartGroup);
}

} // namespace brumvale
