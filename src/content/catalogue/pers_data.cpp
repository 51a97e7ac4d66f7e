/*
 * Collects a person's animation rows from the child elements, logging and skipping those it cannot
 * use.
 */
#include "content/catalogue/pers_data.h"

#include "content/catalogue/xml_attributes.h"
#include "engine/core/log.h"

namespace brumvale {

LibraryItemPersData& LibraryItemPersData::parseFromXMLNode(const pugi::xml_node& element,
                                                           std::string_view personId) {
    ForEachElement(element, [&](const pugi::xml_node& child, std::string_view name) {
        const pugi::xml_attribute target = child.attribute("target");
        if (name != "animation") {
            engine::LogError("Unknown child element for persData");
        } else if (!target) {
            // Only an absent target is refused; an empty one is accepted.
            engine::LogError("Animation row without object");
        } else {
            // The script is the text of the first child node, and becomes an empty string when
            // there is none.
            animationRows.push_back(
                {std::string(personId), target.value(), child.first_child().text().get()});
        }
    });
    return *this;
}

} // namespace brumvale
