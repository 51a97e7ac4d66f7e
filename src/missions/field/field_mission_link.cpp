#include "missions/field/field_mission_link.h"

#include "missions/manager/mission_manager.h"

namespace brumvale {

void FieldMissionLink::onPopulationChanged() {
    if (MissionManager* missions = MissionManager::instance()) {
        missions->onPopulationChanged();
    }
}

void FieldMissionLink::onEnergyChanged() {
    if (MissionManager* missions = MissionManager::instance()) {
        missions->onEnergyChanged();
    }
}

} // namespace brumvale
