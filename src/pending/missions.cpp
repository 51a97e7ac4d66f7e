// Missions, game events and the tutorial are not built yet: no mission is ever known or started, and the
// tutorial counts as complete. Each section below is taken out as its part is built.

#include "engine/scene/node.h"
#include "gameplay/controller/game_controller.h"
#include "missions/events/game_event_button.h"
#include "missions/events/game_events_manager.h"
#include "missions/field/field_mission_link.h"
#include "missions/field/field_missions.h"
#include "missions/field/mission_popup.h"
#include "missions/help/can_buy_sectors.h"
#include "missions/help/tutorial_manager.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/building_requirements.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/requirements/placement_requirements.h"
#include "missions/requirements/production_requirements.h"
#include "missions/ui/mission_progress_badge.h"
#include "pending/not_open_yet.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"

namespace brumvale {

// ---- requirements of vehicles, trips, counters and dates; the tutorial and its gate

// ---- the mission windows and game events

void UserInterface::ShowMissionsListWindow() {
    SayNotOpenYet();
}
void UserInterface::ShowMissionBriefingWindow(const MissionPtr&) {}
void UserInterface::ShowMissionCompleteWindow(const MissionPtr&) {}
void UserInterface::OpenExchangeWindow(const MissionPtr&, bool) {}
void UserInterface::ShowEventChapterWindow(const MissionPtr&, const MissionPtr&) {}
ComixWindow* UserInterface::ShowComixWindow(const std::string&, const std::string&) {
    return nullptr;
}

void MissionPopup::Initialize(const MissionPtr&, engine::Callback, engine::SpritePtr) {}
void MissionPopup::UpdateState() {}
void MissionProgressBadge::Show(std::string_view, const MissionPtr&) {}

void GameEventsManager::Initialize() {}
void GameEventsManager::OnGameStarted() {}
void GameEventsManager::OnMissionsChange() {}
void GameEventsManager::ShowEventProgress() {}
void GameEventsManager::AddMission(const MissionPtr&) {}
void GameEventButton::SetProgressText(std::string_view) {}
void GameEventButton::SetIcon(std::string_view) {}

// ---- field missions and the controller's reactions to missions

} // namespace brumvale
