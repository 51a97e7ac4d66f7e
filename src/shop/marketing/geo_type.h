#pragma once

#include "foundation/util/json_fwd.h"

#include <optional>
#include <string>

namespace brumvale {

/// The geolocation service's answer. Of it the game uses only the country's code.
struct GeoType {
    std::optional<std::string> As;
    std::optional<std::string> city;
    std::optional<std::string> country;
    std::optional<std::string> countryCode;

    /// None for a text that is not a JSON object. A member that is missing, or not a text, stays empty.
    static std::optional<GeoType> Read(const std::string& reply);
};

} // namespace brumvale
