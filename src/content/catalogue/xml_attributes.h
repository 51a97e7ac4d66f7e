#pragma once

#include "foundation/util/numbers.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// The attributes of one element, gathered once. The catalogue asks each element for many more attributes
/// than it has, and searching the document for each would take most of the loading time. Numbers are read
/// strictly: an absent one gives the fallback and a malformed one throws.
class XmlAttributes {
public:
    explicit XmlAttributes(const pugi::xml_node& element);
    XmlAttributes(const XmlAttributes&) = delete;
    XmlAttributes& operator=(const XmlAttributes&) = delete;

    /// The value inside the document, or null.
    const char* Find(std::string_view name) const {
        if ((_present & BitOf(name)) != 0) {
            for (const Attribute& attribute : _all) {
                if (std::string_view(attribute.name, attribute.nameLength) == name) {
                    return attribute.value;
                }
            }
        }
        return nullptr;
    }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    std::string_view TextOrEmpty(std::string_view name) const {
        const char* value = Find(name);
        return value ? value : "";
    }
    std::optional<std::string> Text(std::string_view name) const {
        const char* value = Find(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Inline, so that the bit of a literal name is worked out when compiling.
    int Int(std::string_view name, int fallback = 0) const {
        const char* value = Find(name);
        return value ? ParseInt(value) : fallback;
    }
    std::optional<int> OptionalInt(std::string_view name) const {
        const char* value = Find(name);
        return value ? std::optional(ParseInt(value)) : std::nullopt;
    }
    uint32_t UInt(std::string_view name) const {
        const char* value = Find(name);
        return value ? ParseUInt(value) : 0;
    }
    double Double(std::string_view name) const {
        const char* value = Find(name);
        return value ? ParseDouble(value) : 0;
    }

private:
    struct Attribute {
        const char* name;
        size_t nameLength;
        const char* value;
    };

    /// One of 64 bits for each name, which rules out most absent ones at a glance.
    static constexpr uint64_t BitOf(std::string_view name) {
        const size_t mix =
            name.empty() ? 0 : name.size() * 11 + size_t(name.front()) * 5 + size_t(name.back());
        return uint64_t{1} << (mix % 64);
    }

    static constexpr size_t kUsualCount = 24;
    std::array<Attribute, kUsualCount> _few;
    std::vector<Attribute> _many;
    std::span<const Attribute> _all;
    uint64_t _present = 0;
};

/// An element's name, or "#comment", "#text" and the like for the other kinds of node.
std::string_view NodeName(const pugi::xml_node& node);

/// Calls `visit(child, name)` for each child element, passing over comments and text.
template <class Visit>
void ForEachElement(const pugi::xml_node& parent, Visit visit) {
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) {
            visit(child, std::string_view(child.name()));
        }
    }
}

} // namespace brumvale
