#pragma once

#include <nlohmann/json_fwd.hpp>

namespace brumvale {

/// A JSON value whose objects keep their keys in order. Source files include json.h for the whole class.
using Json = nlohmann::ordered_json;

} // namespace brumvale
