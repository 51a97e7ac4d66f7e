/*
 * Reads the vehicle id of a requirement from XML, checking it against the catalogue, and matches
 * vehicles by that id.
 */
#include "missions/requirements/vehicle_requirement.h"

#include "content/catalogue/library.h"
#include "transport/vehicles/vehicle_vo.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace brumvale {

MissionRequirement& AbstractMissionRequirementForVehicle::parseFromXML(const pugi::xml_node& node) {
    MissionRequirement::parseFromXML(node);
    if (!reqType.ends_with(ENDING_BY_ID)) {
        throw std::runtime_error("Unknown requirement ending " + reqType);
    }
    const std::string value = node.attribute("value").value();
    if (!Library::instance().getItemById(value)) {
        throw std::runtime_error("Item not found in library '" + value + "'");
    }
    // Set only after both checks, so a throw leaves the former id in place.
    id = value;
    return *this;
}

bool AbstractMissionRequirementForVehicle::isApplicable(const VehicleVO& vehicle) const {
    // An unset id, or a vehicle without a library item, never matches.
    return id && vehicle.libraryItem() && *id == vehicle.libraryItem()->id;
}

} // namespace brumvale
