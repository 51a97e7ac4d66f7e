/*
 * Reads attributes as text first and converts them afterwards, so every typed getter rests on the
 * optional form of GetString. The default stands in only for an absent attribute, never for one
 * that is present but empty or odd.
 */
#include "foundation/util/xml_utils.h"

#include "foundation/util/numbers.h"

#include <pugixml.hpp>

namespace brumvale::XmlUtils {

bool GetBoolean(const pugi::xml_node& node, const char* attribute, bool defaultValue) {
    const auto text = GetString(node, attribute);
    // Any other text is false, even "true" and even when the default is true.
    return text ? *text == "1" : defaultValue;
}

std::optional<std::string> GetString(const pugi::xml_node& node, const char* attribute) {
    // pugixml returns an empty handle for an unknown name, which tests false. An attribute with
    // empty text is still found and gives an empty string. The value is copied, so it may outlive
    // the document.
    if (const pugi::xml_attribute found = node.attribute(attribute)) {
        return found.value();
    }
    return std::nullopt;
}

std::string GetString(const pugi::xml_node& node, const char* attribute, const std::string& defaultValue) {
    return GetString(node, attribute).value_or(defaultValue);
}

int GetInt(const pugi::xml_node& node, const char* attribute, int defaultValue) {
    const auto text = GetString(node, attribute);
    return text ? ParseInt(*text) : defaultValue;
}

float GetFloat(const pugi::xml_node& node, const char* attribute, float defaultValue) {
    const auto text = GetString(node, attribute);
    return text ? ParseFloat(*text) : defaultValue;
}

double GetDouble(const pugi::xml_node& node, const char* attribute, double defaultValue) {
    const auto text = GetString(node, attribute);
    return text ? ParseDouble(*text) : defaultValue;
}

} // namespace brumvale::XmlUtils
