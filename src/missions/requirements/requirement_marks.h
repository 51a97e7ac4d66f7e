#pragma once

#include "missions/fwd.h"

namespace brumvale {

// What a requirement that changes its own count calls, so that the manager checks its mission again.

/// Queues the requirement's mission for the next state check and, with onServer, for the next report.
void MarkMissionModified(const MissionRequirement& requirement, bool onServer);
/// Queues it and sends the report at once.
void MarkMissionModifiedAndUpdateOnServer(const MissionRequirement& requirement);

} // namespace brumvale
