#pragma once

#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

/// Typed reading of XML attributes. An absent attribute gives the default; one that does not parse throws.
namespace brumvale::XmlUtils {

/// True exactly for "1".
bool GetBoolean(const pugi::xml_node& node, const char* attribute, bool defaultValue = false);
std::optional<std::string> GetString(const pugi::xml_node& node, const char* attribute);
std::string GetString(const pugi::xml_node& node, const char* attribute, const std::string& defaultValue);
int GetInt(const pugi::xml_node& node, const char* attribute, int defaultValue = 0);
float GetFloat(const pugi::xml_node& node, const char* attribute, float defaultValue = 0);
double GetDouble(const pugi::xml_node& node, const char* attribute, double defaultValue = 0);

} // namespace brumvale::XmlUtils
