#pragma once

#include "foundation/util/json_fwd.h"
#include "foundation/util/ordered_map.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Strict reading of integer fields. An absent key gives the default; a number or a text of digits is
/// converted, a fraction with a warning; a value of another kind or out of range throws.
namespace brumvale::JsonUtils {

int GetInt(const Json& json, std::string_view key, int defaultValue = 0);
std::uint32_t GetUInt(const Json& json, std::string_view key, std::uint32_t defaultValue = 0);
/// The same reading of a value itself, such as an element of an array.
int ToInt(const Json& value);

/// An object's members as texts: a string as it is, a boolean as "True" or "False", anything else as its
/// JSON. An array member is left out with a warning. What is not an object has no members.
OrderedMap<std::string, std::string> ToDictionary(const Json& json);

} // namespace brumvale::JsonUtils
