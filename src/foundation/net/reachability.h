#pragma once

#include "engine/scene/task.h"

#include <string>

namespace brumvale {

/// Asks for the page, and sets `reachable` to whether it came without an error. Await it from the task that
/// owns the flag.
engine::Task CheckReachable(std::string url, bool& reachable);

} // namespace brumvale
