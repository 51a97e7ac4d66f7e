#include "content/catalogue/xml_attributes.h"

#include "foundation/util/numbers.h"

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
        if (_many.empty()) {
            _many.assign(_few.begin(), _few.end());
        }
        _many.push_back(attribute);
    }
    _all = _many.empty() ? std::span(_few).first(count) : std::span(_many);
}

int XmlAttributes::Int(std::string_view name, int fallback) const {
    const char* value = Find(name);
    return value ? ParseInt(value) : fallback;
}

std::optional<int> XmlAttributes::OptionalInt(std::string_view name) const {
    const char* value = Find(name);
    return value ? std::optional(ParseInt(value)) : std::nullopt;
}

uint32_t XmlAttributes::UInt(std::string_view name) const {
    const char* value = Find(name);
    return value ? ParseUInt(value) : 0;
}

double XmlAttributes::Double(std::string_view name) const {
    const char* value = Find(name);
    return value ? ParseDouble(value) : 0;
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
