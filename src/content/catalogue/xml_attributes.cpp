/*
 * Gathers an element's attributes into one span in document order, beside a 64-bit mask for quick
 * misses; names and values still point into the document, which must outlive the object.
 */
#include "content/catalogue/xml_attributes.h"

namespace brumvale {

XmlAttributes::XmlAttributes(const pugi::xml_node& element) {
    size_t count = 0;
    for (pugi::xml_attribute each = element.first_attribute(); each; each = each.next_attribute()) {
        const std::string_view name = each.name();
        const Attribute attribute{name.data(), name.size(), each.value()};
        _present |= BitOf(name);
        if (count < kUsualCount) {
            _few[count++] = attribute;
            continue;
        }
        // 24 attributes stay in the array. The 25th first copies those 24 over, so that the span
        // covers all 25 in order.
        if (_many.empty()) {
            _many.assign(_few.begin(), _few.end());
        }
        _many.push_back(attribute);
    }
    _all = _many.empty() ? std::span(_few).first(count) : std::span(_many);
}

std::string_view NodeName(const pugi::xml_node& node) {
    switch (node.type()) {
    case pugi::node_comment:
        return "#comment";
    case pugi::node_pcdata:
        return "#text";
    case pugi::node_cdata:
        return "#cdata-section";
    default:
        return node.name();
    }
}

} // namespace brumvale
