/*
 * Forwards town changes to the missions and turns mission popups into markers for the field.
 * Changes that arrive while there is no mission manager are dropped.
 */
#include "missions/field/field_mission_link.h"

#include "engine/scene/node.h"
#include "missions/field/mission_popup.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "ui/facade/user_interface.h"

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

engine::Node& FieldMissionLink::TakeMarker(const MissionPtr& mission, engine::SpritePtr icon) {
    MissionPopup& popup = UserInterface::Instance().GetNewMissionPopup();
    // The callback holds the mission weakly, so a marker does not keep it alive, and a tap after
    // the mission is gone does nothing.
    const auto openBriefing = [weakMission = std::weak_ptr(mission)] {
        if (const MissionPtr shown = weakMission.lock()) {
            UserInterface::Instance().ShowFieldBriefingWindow(shown);
        }
    };
    popup.Initialize(mission, {&popup, openBriefing}, std::move(icon));
    return popup.node();
}

void FieldMissionLink::RefreshMarker(engine::Node& marker) {
    if (MissionPopup* popup = marker.Get<MissionPopup>()) {
        popup->UpdateState();
    }
}

// A node that carries a popup goes back to the user interface, which handed it out; another node
// is simply destroyed.
void FieldMissionLink::ReturnMarker(engine::Node& marker) {
    if (MissionPopup* popup = marker.Get<MissionPopup>()) {
        UserInterface::Instance().DisposeMissionPopup(*popup);
    } else {
        marker.Destroy();
    }
}

} // namespace brumvale
