// How the rest of the game follows the missions: sounds, messages, windows, markers and the HUD's badge. None
// of this reports to the server; the mission manager does.

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/game_constants.h"
#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/log.h"
#include "fieldview/effects/effect_factory.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "missions/events/game_events_manager.h"
#include "missions/field/field_missions.h"
#include "missions/manager/mission_manager.h"
#include "missions/manager/mission_manager_event.h"
#include "missions/mission/mission.h"
#include "missions/tutorial/tutorial_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

namespace {

using Globals = VantrelGlobals;

/// The picture of a comic that opens a week of the story.
constexpr std::string_view kWeekComic = "comix\\week";
/// Missions whose end is celebrated over the town.
constexpr std::string_view kIslandFireworksMission = "w20181220_15";
constexpr std::string_view kCircusFireworksMission = "w20190214_14";

// Returns null when the event is of another class or carries no mission. The handlers test for
// that before they touch the mission, so an event of the wrong kind does no harm to them.
MissionPtr MissionOf(const FEvent& event) {
    const auto* missionEvent = dynamic_cast<const MissionManagerEvent*>(&event);
    return missionEvent ? missionEvent->mission : nullptr;
}

IHomeHud& Hud() {
    return UserInterface::Instance().GetHomeHud();
}

// Does nothing for a mission of another type, so the handlers for a start and for a start at load
// can call it without a test of their own.
void FlyAdPlaneForGlobal(const Mission& mission) {
    if (mission.mission_type == Mission::MISSION_TYPE_GLOBAL) {
        UserInterface::Instance().ShowAdPlane(mission.title, {});
    }
}

} // namespace

// Runs when a mission starts during play and takes the full path: effects, sound, messages and
// windows first, then the parts that keep their own view of the missions.
// handlerMissionStartedAtLoad is the quiet counterpart, so an addition here has to be weighed for
// that one too.
void GameController::handlerMissionStarted(const FEvent& event) {
    const MissionPtr mission = MissionOf(event);
    if (!mission) {
        return;
    }
    if (IsWeekStartMission(*mission)) {
        EffectFactory::Instance().ShowSquareCloudsEffect(UserInterface::Instance().HudLayer(), {});
        InputEventManager::Instance().SetZoomOutEffect(true);
    }
    // A mission with a hidden icon starts without the sound, but all the later steps still run for
    // it.
    if (!mission->hideIcon) {
        AudioManager::PlayNewMission();
    }
    // The tutorial arrow moves on here only when showMissionMessages returns false, so the next
    // arrow and the start messages are not both brought up by this step.
    if (!MissionManager::Current().showMissionMessages(mission, Message::AT_START, false)) {
        tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
    }
    if (mission->mission_type == Mission::MISSION_TYPE_ACTION_EXCHNAGE) {
        VantrelGUI::instance().openExchangeWindow(mission, false);
    }
    MarketingManager::Instance().OnMissionsUpdated();
    FlyAdPlaneForGlobal(*mission);
    GameEventsManager::Instance().OnMissionsChange();
    FieldMissions::OnMissionAdded(mission);
    Hud().OnMissionStarted(mission);
}

// Decides by the start messages alone: one message whose comic address contains kWeekComic is
// enough. A mission with no entry under AT_START is not a week start.
bool GameController::IsWeekStartMission(const Mission& mission) {
    const auto start = mission.messages.find(Message::AT_START);
    if (start == mission.messages.end()) {
        return false;
    }
    // Both the message pointer and its comic address may be empty, so they are tested before the
    // search. The text may stand anywhere in the address, and the constant holds a single
    // backslash, so an address written with a forward slash does not match.
    return std::ranges::any_of(start->second, [](const MessagePtr& message) {
        return message && message->comix_url && message->comix_url->find(kWeekComic) != std::string::npos;
    });
}

// Missions that were already running come through here without sound, messages, clouds or an
// exchange window, so that loading a town does not replay their start. The plane for global
// missions still flies.
void GameController::handlerMissionStartedAtLoad(const FEvent& event) {
    const MissionPtr mission = MissionOf(event);
    if (!mission) {
        return;
    }
    FlyAdPlaneForGlobal(*mission);
    FieldMissions::OnMissionAdded(mission);
    Hud().OnMissionStartedAtLoad(mission);
}

// A started mission goes one of two ways: with its requirements met the HUD is told that it is
// about to complete, otherwise it is told of the progress. In any other state only the field and
// the listeners for mission changes hear of it.
void GameController::handlerMissionProgress(const FEvent& event) {
    if (const MissionPtr mission = MissionOf(event)) {
        FieldMissions::OnMissionChanged(mission);
        if (mission->state == Mission::STATE_STARTED) {
            if (mission->checkFinishRequirements()) {
                Hud().OnMissionPreComplete(mission);
                // A mission with an event_id is completed at once when its requirements are met.
                // For the others this handler stops at the HUD's notice, and completion has to be
                // set from elsewhere, as onMissionIconClick does for exchanges.
                if (mission->event_id) {
                    MissionManager::Current().setMissionCompleted(mission, false, false);
                }
            } else {
                Hud().OnMissionProgress(mission);
            }
        }
        GameEventsManager::Instance().OnMissionsChange();
    }
    // Stands outside the test for a mission, so marketing is refreshed even by an event that
    // carries none.
    MarketingManager::Instance().OnMissionsUpdated();
}

// Leaves build mode, shows the finishing messages and then picks exactly one way to settle the
// mission: the building's window, direct payment through OnMissionFinished, or the completion
// window.
void GameController::handlerMissionFinished(const FEvent& event) {
    const MissionPtr mission = MissionOf(event);
    if (!mission) {
        return;
    }
    CancelBuildForMission();
    MissionManager::Current().showMissionMessages(mission, Message::AT_FINISH, false);
    // A field mission gets no window that shows it completed, so it is paid here unless its building's window
    // completed it: that window pays it itself.
    const bool atBuilding = FieldMissions::IsCompletingAtBuilding(*mission);
    const bool fieldMission = FieldMissions::IsFieldMission(*mission);
    // Both answers about the mission are taken before this call, so the choice below does not
    // depend on what FieldMissions changes when it closes the mission.
    FieldMissions::OnMissionComplete(mission);
    // This case has to come first. A field mission completed at its building satisfies the second
    // condition as well, and would be paid here and again by the window if the order were turned
    // round.
    if (atBuilding) {
        engine::LogInfo("Mission {} is paid by its building's window", mission->id);
    } else if (mission->hideMissionComplete || fieldMission) {
        OnMissionFinished(mission, true);
    } else {
        VantrelGUI::instance().openMissionCompleteWindow(mission);
    }
    GameEventsManager::Instance().OnMissionsChange();
}

// Closes the books on a mission. Pass addBonus as true only when nothing else has handed out the
// reward: with false the bonus is skipped, while analytics, the mission manager, marketing and the
// fireworks are still served.
void GameController::OnMissionFinished(const MissionPtr& mission, bool addBonus) {
    if (const auto analytics = Game::Facade::Analytics()) {
        analytics->OnMissionComplete(mission->id);
    }
    if (addBonus) {
        // Each entry of the total bonus is added straight to the player's resources, with no
        // flying bonus on the screen.
        for (const PriceVO& price : mission->TotalBonus()) {
            modifyResourceValue(price.item, static_cast<int>(price.cnt));
        }
    }
    MissionManager::Current().onMissionFinished(mission);
    if (VantrelGlobals::MoveTutorialEnabled) {
        CheckAndShowMoveTutorial();
    }
    MarketingManager::Instance().OnMissionsUpdated();
    if (mission->id == kIslandFireworksMission) {
        CreateFireworksOverIsland();
    } else if (mission->id == kCircusFireworksMission) {
        CreateFireworksOverCircus();
    }
}

// Brings the controller back to use mode before the timeout message appears. The message depends
// on flagTimeoutWithoutLaunch, which selects the launch timeout text instead of the ordinary one.
void GameController::handlerMissionTimeout(const FEvent& event) {
    const MissionPtr mission = MissionOf(event);
    if (!mission) {
        return;
    }
    if (_gameMode != Globals::MODE_USE) {
        // Setting the use mode alone would leave an object in hand off the field, with no panel to put it
        // down.
        CancelBuildForMission();
        setGameMode(Globals::MODE_USE);
    }
    const std::string_view at =
        mission->flagTimeoutWithoutLaunch ? Message::AT_LAUNCH_TIMEOUT : Message::AT_TIMEOUT;
    MissionManager::Current().showMissionMessages(mission, at, false);
}

// Does nothing in use mode, so callers need not check the mode first. In any other mode it ends
// both building and quick planting.
void GameController::CancelBuildForMission() {
    if (_gameMode == Globals::MODE_USE) {
        return;
    }
    CancelBuildMode();
    ClearQuickPlantMode();
}

// An announced mission shows its announcement whatever its type, and the return keeps it from
// reaching the briefing or exchange window below.
void GameController::onMissionIconClick(const MissionPtr& mission) {
    MissionManager& missions = MissionManager::Current();
    if (mission->state == Mission::STATE_ANNOUNCED) {
        WindowsManager::Instance().CloseAllWindows();
        missions.showMissionMessages(mission, Message::AT_ANNOUNCEMENT, true);
        return;
    }
    switch (mission->mission_type) {
    case Mission::MISSION_TYPE_DEFAULT:
    case Mission::MISSION_TYPE_GLOBAL:
        VantrelGUI::instance().openBriefingWindow(mission);
        break;
    case Mission::MISSION_TYPE_ACTION_EXCHNAGE:
        // An exchange whose requirements are met is completed by the click, but only from the
        // started state; in another state the click does nothing. With requirements unmet, the
        // window opens only while checkFinishTime holds.
        if (mission->checkFinishRequirements()) {
            if (mission->state == Mission::STATE_STARTED) {
                missions.setMissionCompleted(mission, false, false);
            }
        } else if (mission->checkFinishTime()) {
            VantrelGUI::instance().openExchangeWindow(mission, true);
        }
        break;
    default:
        engine::LogWarning("Unknown mission type {}", mission->mission_type);
    }
}

// New missions take precedence over finished ones. With two new and three ready the badge reads
// "!"; with none new and three ready it reads "3".
void GameController::UpdateMissionsBadge() {
    const MissionManager& missions = MissionManager::Current();
    const std::string text =
        missions.NewMissionsCount() >= 1 ? "!" : std::to_string(missions.ReadyToFinishCount());
    Hud().UpdateMissionsBadge(text);
}

// An item's own alternative tooltip wins over the text built from the mission. Without shop data,
// a mission id or a mission manager the title stays empty, and the result is the label followed by
// a colon and a space.
std::string GameController::getClosedBeforeMissionCompleteText(const LibraryItem& item) const {
    if (item.tooltipAlter) {
        return *item.tooltipAlter;
    }
    const std::optional<std::string>& missionId =
        item.shopData ? item.shopData->hiddenBeforeMissionComplete : std::nullopt;
    const MissionManager* missions = MissionManager::instance();
    const std::string title = missionId && missions ? missions->getMissionTitle(*missionId) : std::string();
    return VantrelTexts::TXT_TOOLTIP_MISSION + ": " + title;
}

} // namespace brumvale
