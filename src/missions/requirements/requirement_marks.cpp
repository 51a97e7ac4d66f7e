/*
 * Passes a requirement's change on to the mission manager, looking up the owning mission by id
 * first. With no manager, no mission handle or no mission found, both calls do nothing.
 */
#include "missions/requirements/requirement_marks.h"

#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"

namespace brumvale {
namespace {

/// The manager holds its missions; a requirement only has a handle to its own.
MissionPtr OwnerOf(const MissionRequirement& requirement, MissionManager*& manager) {
    // The manager is handed back through the reference. A non-null mission implies a non-null
    // manager, so callers test only the mission.
    manager = MissionManager::instance();
    return manager && requirement.mission ? manager->GetMissionWithId(requirement.mission->id) : nullptr;
}

} // namespace

void MarkMissionModified(const MissionRequirement& requirement, bool onServer) {
    MissionManager* manager = nullptr;
    if (const MissionPtr mission = OwnerOf(requirement, manager)) {
        manager->markMissionModified(mission, onServer);
    }
}

void MarkMissionModifiedAndUpdateOnServer(const MissionRequirement& requirement) {
    MissionManager* manager = nullptr;
    if (const MissionPtr mission = OwnerOf(requirement, manager)) {
        manager->markMissionModifiedAndUpdateOnServer(mission);
    }
}

} // namespace brumvale
