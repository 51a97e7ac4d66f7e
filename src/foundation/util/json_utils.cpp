/*
 * Reads integers from JSON fields and flattens objects into text maps. Text goes to the parsers of
 * numbers.h, and numbers go through FromNumber, where a value out of range throws and is not
 * clamped.
 */
#include "foundation/util/json_utils.h"

#include "engine/core/log.h"
#include "foundation/util/json.h"
#include "foundation/util/numbers.h"

#include <limits>

namespace brumvale::JsonUtils {
namespace {

template <class Integer>
Integer FromNumber(const Json& value, std::string_view typeName) {
    using Limits = std::numeric_limits<Integer>;
    if (!value.is_number()) {
        throw std::invalid_argument(
            fmt::format("JsonParse error. Converting {} to {}", value.type_name(), typeName));
    }
    const auto number = value.get<double>();
    // The negated form also rejects NaN, and testing before the cast matters because casting an
    // out-of-range double is undefined. The limits apply before truncation: 2147483647.5 throws
    // for int although its whole part would fit.
    if (!(number >= Limits::min() && number <= Limits::max())) {
        throw std::overflow_error(fmt::format("JsonParse error. Value overflow. {} <= {} <= {}",
                                              Limits::min(), NumberToString(number), Limits::max()));
    }
    const auto result = static_cast<Integer>(number);
    // This asks how the number is stored, so 3.0 warns as well as 3.5.
    if (!value.is_number_integer()) {
        engine::LogWarning("Converting number {} to {} {}", NumberToString(number), typeName, result);
    }
    return result;
}

} // namespace

int GetInt(const Json& json, std::string_view key, int defaultValue) {
    const auto value = json.find(std::string(key));
    // Only an absent key gives the default. A null that is present goes on to ToInt and throws.
    if (value == json.end()) {
        return defaultValue;
    }
    return ToInt(*value);
}

int ToInt(const Json& value) {
    return value.is_string() ? ParseInt(value.get<std::string>()) : FromNumber<int>(value, "int");
}

std::uint32_t GetUInt(const Json& json, std::string_view key, std::uint32_t defaultValue) {
    const auto value = json.find(std::string(key));
    if (value == json.end()) {
        return defaultValue;
    }
    // Text that does not parse, such as "-1", falls through to FromNumber, which throws because a
    // string is not a number.
    const auto parsed = value->is_string() ? TryParseUInt(value->get<std::string>()) : std::nullopt;
    return parsed ? *parsed : FromNumber<std::uint32_t>(*value, "uint");
}

OrderedMap<std::string, std::string> ToDictionary(const Json& json) {
    OrderedMap<std::string, std::string> texts;
    if (!json.is_object()) {
        return texts;
    }
    for (const auto& [key, value] : json.items()) {
        // Only arrays are left out: a nested object is kept as its compact JSON, and a null
        // becomes "null".
        if (value.is_array()) {
            engine::LogWarning("Omitting object: {} in dictionary conversion", key);
        } else if (value.is_boolean()) {
            texts[key] = value.get<bool>() ? "True" : "False";
        } else {
            texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return texts;
}

} // namespace brumvale::JsonUtils
