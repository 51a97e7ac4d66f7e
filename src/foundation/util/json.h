#pragma once

// The whole Json class. It is slow to compile: headers include json_fwd.h instead.
#include "foundation/util/json_fwd.h"

#include <nlohmann/json.hpp>
