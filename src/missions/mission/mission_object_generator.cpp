/*
 * Fills a generator from its XML element in one pass: the attributes it cannot do without are
 * checked first, then copied.
 */
#include "missions/mission/mission_object_generator.h"

#include "foundation/util/string_utils.h"
#include "foundation/util/xml_utils.h"

#include <pugixml.hpp>

#include <array>
#include <stdexcept>
#include <utility>

namespace brumvale {

MissionObjectGenerator& MissionObjectGenerator::parseXML(const pugi::xml_node& node) {
    constexpr std::array<std::pair<const char*, const char*>, 4> kRequired{{
        {"id", "Generator without id"},
        {"when", "Generator without 'when' statement"},
        {"item", "Generator without item"},
        {"chance", "Generator without chance"},
    }};
    // Checked before the first field is written, so a throw here leaves the generator as it was;
    // an attribute that is present but empty passes.
    for (const auto& [attribute, error] : kRequired) {
        if (!node.attribute(attribute)) {
            throw std::runtime_error(error);
        }
    }
    id = node.attribute("id").value();
    when = node.attribute("when").value();
    itemId = node.attribute("item").value();
    chance = XmlUtils::GetInt(node, "chance");
    quantity = XmlUtils::GetInt(node, "quantity", 1);
    const pugi::xml_attribute objects = node.attribute("filter");
    // A filter of "*" or none leaves the field unset, while "a,b" gives two entries.
    if (objects && std::string_view(objects.value()) != "*") {
        filter = StringUtils::Split(objects.value(), ',');
    }
    return *this;
}

} // namespace brumvale
