/*
 * Fills a use record from one catalogue element: the slots come from its price node, an absent
 * duration reads as 0 and an absent mode as MODE_UNKNOWN.
 */
#include "content/catalogue/use_data.h"

#include "content/catalogue/xml_attributes.h"

namespace brumvale {

LibraryItemUseData& LibraryItemUseData::parseFromXMLNode(const pugi::xml_node& element) {
    const XmlAttributes attributes(element);
    slots = PriceVO::parsePriceNode(element);
    duration = attributes.UInt("duration");
    mode = attributes.Int("use_mode", MODE_UNKNOWN);
    return *this;
}

} // namespace brumvale
