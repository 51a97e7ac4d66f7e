// The steps that take a mission from one state to the next, and the checks that decide them.

#include "content/globals/vantrel_globals.h"
#include "engine/core/log.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/storage/local_storage.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/collections_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/library_sort_comp.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "server/protocol/vantrel_network_packet.h"
#include "server/social/social_manager.h"
#include "ui/facade/vantrel_gui.h"

#include <algorithm>

namespace brumvale {

namespace {

using Event = MissionManagerEvent;

// Moves missions between their states and keeps the manager's lists in step with them.
// getMissionNextState() decides for a mission that has not started; CheckForNewMissions() acts on
// that for the whole list, and checkMission() for one mission, which may also be announced or
// started already. The steps for announcing, starting, timing out and completing update the lists,
// the registered requirements and the state, then send a packet and dispatch an event. Where a
// step takes atLoad, that flag makes it rebuild the lists from a loaded state without sending a
// packet.
constexpr const char* kMoveTutorialKey = "MoveTutorialShown";

// The action dates in this file are compared with this clock, whereas Now() stamps the packets and
// the mission's own start and finish times.
double SocialNow() {
    return SocialManager::instance().SocialFixedUnixTime();
}

double Now() {
    return TimeManager::Instance().UnixTimeRound();
}

/// Removes the mission from the list, and logs the text when it was not there.
void RemoveOrLog(MissionList& list, const MissionPtr& mission, std::string_view missing) {
    // std::erase takes out every equal entry, so a mission listed twice is gone after one call.
    if (std::erase(list, mission) == 0) {
        engine::LogError("{}", missing);
    }
}

void ReportError(std::string_view text, const Mission& mission) {
    engine::Scene::Get<BrumvaleAnalytics>().OnError(
        fmt::format("{0} (id: {1}, state: {2}) @setMissionCompleted", text, mission.id, mission.state));
    engine::LogError("{}", text);
}

} // namespace

// ---- the checks

void MissionManager::CheckForNewMissions() {
    // The decisions are collected first and carried out afterwards, because the steps dispatch
    // events and change the very states being examined here.
    MissionList toStart;
    MissionList toTimeout;
    MissionList toAnnounce;
    for (const MissionPtr& mission : MissionList(_missions)) {
        if (mission->state != Mission::STATE_NOT_STARTED || mission->IsRandom()) {
            continue;
        }
        switch (getMissionNextState(mission)) {
        case Mission::STATE_STARTED:
            toStart.push_back(mission);
            break;
        case Mission::STATE_TIMEOUT:
            toTimeout.push_back(mission);
            break;
        case Mission::STATE_ANNOUNCED:
            toAnnounce.push_back(mission);
            break;
        default:
            break;
        }
    }
    // A stable sort, so missions that compare as equal start in the order of the manager's list.
    std::ranges::stable_sort(toStart, [](const MissionPtr& a, const MissionPtr& b) {
        return LibrarySortComp::Compare(*a, *b) < 0;
    });
    // Each is checked again: a step of one may already have moved another on.
    for (const MissionPtr& mission : toAnnounce) {
        if (mission->state == Mission::STATE_NOT_STARTED) {
            setMissionAnnounced(mission, false);
        }
    }
    for (const MissionPtr& mission : toStart) {
        // Announced is accepted too, since a mission may have been announced between the decision
        // and this loop, and setMissionStarted() can start from either state.
        if (mission->state == Mission::STATE_NOT_STARTED || mission->state == Mission::STATE_ANNOUNCED) {
            setMissionStarted(mission, false, false);
        }
    }
    for (const MissionPtr& mission : toTimeout) {
        if (mission->state == Mission::STATE_NOT_STARTED) {
            TimeoutWithoutLaunch(mission);
        }
    }
}

// Goes through the announced state because setMissionTimeout() expects a mission that is announced
// or started. The server therefore gets two packets, the announcement and then the timeout. The
// flag is set in between, so that listeners of the timeout event find it already there.
void MissionManager::TimeoutWithoutLaunch(const MissionPtr& mission) {
    setMissionAnnounced(mission, false);
    mission->flagTimeoutWithoutLaunch = true;
    setMissionTimeout(mission);
}

// Only decides and changes no state. A mission that has left the not started state gets its
// present state back; for the others, the answer "not started" means that nothing is to be done
// yet.
int MissionManager::getMissionNextState(const MissionPtr& mission) {
    if (mission->state != Mission::STATE_NOT_STARTED) {
        return mission->state;
    }
    const double socialNow = SocialNow();
    // A date of 0 means none. Once the finish or timeout date is reached, the mission can neither
    // be announced nor started: with a finish date of 500, it is too late at 500 itself.
    if ((mission->action_date_finish != 0 && mission->action_date_finish <= socialNow) ||
        (mission->action_date_timeout != 0 && mission->action_date_timeout <= socialNow)) {
        return Mission::STATE_NOT_STARTED;
    }
    const bool announcementDue =
        mission->action_date_announcement != 0 && mission->action_date_announcement <= socialNow;
    if (mission->action_date_start != 0) {
        // With an announcement at 100 and a start at 200, a time of 150 gives announced if the
        // start requirements are met. At 200 this branch no longer applies, and the checks below
        // decide on the start.
        if (socialNow < mission->action_date_start) {
            return announcementDue && mission->checkStartRequirements() ? Mission::STATE_ANNOUNCED
                                                                        : Mission::STATE_NOT_STARTED;
        }
    } else if (mission->finishRequirements.empty() && announcementDue) {
        return mission->startRequirements.empty() || mission->checkStartRequirements()
                   ? Mission::STATE_ANNOUNCED
                   : Mission::STATE_NOT_STARTED;
    }
    // A global mission whose finish requirements are already met has nothing left to play for, so
    // it goes to timeout without a launch.
    if (mission->mission_type == Mission::MISSION_TYPE_GLOBAL && mission->checkFinishRequirements()) {
        return Mission::STATE_TIMEOUT;
    }
    return mission->checkStartRequirements() ? Mission::STATE_STARTED : Mission::STATE_NOT_STARTED;
}

// Makes at most one change of state per call, chosen by the state the mission has on entry. A
// mission announced here is considered for its start at a later call.
void MissionManager::checkMission(const MissionPtr& mission) {
    switch (mission->state) {
    case Mission::STATE_ANNOUNCED:
        if (mission->hasTimeout() && getMissionTimeLeft(*mission) == 0) {
            setMissionTimeout(mission);
        } else if (mission->action_date_start == 0 || getMissionTimeLeftBeforeStart(*mission) > 0) {
            return;
        } else if (mission->hasTimeout() && mission->action_date_finish != 0 &&
                   mission->action_date_finish < SocialNow()) {
            mission->flagTimeoutWithoutLaunch = true;
            setMissionTimeout(mission);
        } else {
            setMissionStarted(mission, false, false);
        }
        return;
    case Mission::STATE_STARTED:
        if (mission->hasTimeout() && getMissionTimeLeft(*mission) == 0) {
            // When time is up, a mission whose finish requirements are met is still completed
            // rather than timed out.
            if (mission->checkFinishRequirements()) {
                setMissionCompleted(mission, false, false);
            } else {
                setMissionTimeout(mission);
            }
            return;
        }
        // checkProgress() reports one newly fulfilled requirement per call, so two fulfilled
        // together are shown over two checks.
        if (mission->checkProgress()) {
            setMissionProgress(mission);
        }
        // A listener of the progress may have finished it already.
        if (mission->state != Mission::STATE_STARTED) {
            return;
        }
        if (!mission->checkFinishRequirements()) {
            setMissionProgress(mission);
            return;
        }
        engine::LogInfo("All finish requirements completed {}", mission->id);
        // A mission without an icon completes by itself as soon as its requirements are met. The
        // others stay started here, and only the list is refreshed.
        if (mission->hideIcon) {
            setMissionCompleted(mission, false, false);
        } else {
            OnMissionsListUpdate();
        }
        return;
    case Mission::STATE_NOT_STARTED:
        if (mission->IsRandom()) {
            return;
        }
        switch (getMissionNextState(mission)) {
        case Mission::STATE_ANNOUNCED:
            setMissionAnnounced(mission, false);
            break;
        case Mission::STATE_TIMEOUT:
            TimeoutWithoutLaunch(mission);
            break;
        case Mission::STATE_STARTED:
            setMissionStarted(mission, false, false);
            break;
        default:
            break;
        }
        return;
    default:
        return;
    }
}

// ---- the steps

void MissionManager::onGameStartedAction() {
    // Runs over a copy, so that a listener of the events sent from here can change the manager's
    // list without upsetting the loop.
    for (const MissionPtr& mission : MissionList(_missions)) {
        switch (mission->state) {
        case Mission::STATE_NOT_STARTED:
            if (mission->checkFinishTime()) {
                registerActiveRequirements(mission->startRequirements);
            }
            break;
        case Mission::STATE_STARTED:
            setMissionStarted(mission, true, false);
            break;
        case Mission::STATE_COMPLETED:
        case Mission::STATE_TIMEOUT:
            if (mission->IsRandom()) {
                // A random mission that ended becomes available again, and its start requirements
                // are watched anew unless its finish date has passed.
                mission->state = Mission::STATE_NOT_STARTED;
                if (mission->checkFinishTime()) {
                    registerActiveRequirements(mission->startRequirements);
                }
            } else if (mission->state == Mission::STATE_COMPLETED) {
                setMissionCompleted(mission, true, false);
            }
            break;
        case Mission::STATE_ANNOUNCED:
            setMissionAnnounced(mission, true);
            break;
        default:
            break;
        }
    }
    // Comes after the loop above, which registers the requirements of the loaded missions, so that
    // this game start counts for them as well. The list is copied because marking a requirement
    // may change what is registered.
    for (const MissionRequirementPtr& requirement :
         MissionRequirementList(GetActiveRequirements(RequirementKind::GameStart))) {
        ++requirement->cnt;
        Mark(*requirement, true);
    }
    updateOnServer();
}

// A wrong state or a second entry is logged and the step goes on all the same, so callers have to
// check the state beforehand.
void MissionManager::setMissionAnnounced(const MissionPtr& mission, bool atLoad) {
    if (!atLoad && mission->state != Mission::STATE_NOT_STARTED) {
        engine::LogError("Wrong state for announcing mission");
    }
    if (CollectionsUtils::Contains(_missionsAnnounced, mission)) {
        engine::LogError("Mission already announced");
    }
    _missionsAnnounced.push_back(mission);
    if (mission->hasTimeout()) {
        _missionsWithTimeout.push_back(mission);
    }
    std::string_view type = Event::MISSION_ANNOUNCED_AT_LOAD;
    if (atLoad) {
        mission->state = Mission::STATE_ANNOUNCED;
    } else {
        // The start requirements have done their work by now. setMissionStarted() relies on this
        // and does not unregister them again for an announced mission.
        unregisterActiveRequirements(mission->startRequirements);
        mission->state = Mission::STATE_ANNOUNCED;
        Send(Packet::METHOD_MISSION_ANNOUNCED, *mission, Now());
        type = Event::MISSION_ANNOUNCED;
    }
    dispatchEvent(Event(type, mission));
    OnMissionsListUpdate();
}

// Serves a first start, the repeat of a completed mission and the restoring of a started one at
// load. As in setMissionAnnounced(), wrong states are logged and do not stop the step.
void MissionManager::setMissionStarted(const MissionPtr& mission, bool atLoad, bool repeat) {
    // Kept because the state is overwritten below, while the choice of list to leave and of
    // requirements to unregister depends on the earlier one.
    const int stateBefore = mission->state;
    if (repeat) {
        if (!atLoad && stateBefore != Mission::STATE_COMPLETED) {
            engine::LogError("Wrong state for starting mission");
        }
        std::erase(_missionsFinished, mission);
    } else if (!atLoad && stateBefore != Mission::STATE_NOT_STARTED &&
               stateBefore != Mission::STATE_ANNOUNCED) {
        engine::LogError("Wrong state for starting mission");
    }
    if (stateBefore == Mission::STATE_ANNOUNCED) {
        RemoveOrLog(_missionsAnnounced, mission, "Mission not found in announced missions");
    }
    if (CollectionsUtils::Contains(_missionsStarted, mission)) {
        engine::LogError("Mission already started");
    }
    _missionsStarted.push_back(mission);
    if (!mission->IsFieldMission()) {
        _missionsForBadge.push_back(mission);
    }
    // A mission that was announced first is already in this list, hence the check for membership.
    if (mission->hasTimeout() && !CollectionsUtils::Contains(_missionsWithTimeout, mission)) {
        _missionsWithTimeout.push_back(mission);
    }
    if (mission->tutorial) {
        _missionsTutorial.push_back(mission);
        tutorialComplete = false;
        LocalStorage::SetString(kMoveTutorialKey, "false");
    }
    if (mission->mission_type == Mission::MISSION_TYPE_ACTION_EXCHNAGE) {
        _missionsActionExchange.push_back(mission);
    }
    std::string_view type = Event::MISSION_STARTED_AT_LOAD;
    // At load the requirements keep their counts, the start time is left alone and
    // onMissionStarted() is not called, since the mission began in an earlier session.
    if (atLoad) {
        registerActiveRequirements(mission->finishRequirements);
        registerMissionGenerators(*mission);
        mission->state = Mission::STATE_STARTED;
    } else {
        // An announced mission stopped watching them when it was announced, and a completed one when it
        // first started.
        if (stateBefore != Mission::STATE_ANNOUNCED && !repeat) {
            unregisterActiveRequirements(mission->startRequirements);
        }
        // A random mission runs again from nothing: what it counted, skipped and showed the last time is
        // the server's no longer either.
        if (mission->IsRandom()) {
            // Has to come before the registration and the start packet, so that the new run begins
            // with counts of zero.
            ResetFinishRequirements(*mission);
        }
        registerActiveRequirements(mission->finishRequirements);
        registerMissionGenerators(*mission);
        mission->state = Mission::STATE_STARTED;
        mission->startTime = Now();
        Send(repeat ? Packet::METHOD_MISSION_REPEAT : Packet::METHOD_MISSION_STARTED, *mission,
             mission->startTime);
        // Called after the start packet, so the server hears of the start before any progress.
        // updateOnServer() then sends at once whatever these calls have queued.
        mission->onMissionStarted();
        updateOnServer();
        type = Event::MISSION_STARTED;
    }
    dispatchEvent(Event(type, mission));
    AddNewMission(mission);
    OnMissionsListUpdate();
}

// Clearing delta keeps an unsent rest of the last run from being reported as new. Clearing
// displayedStatus lets checkProgress() announce each requirement once more. The shared count
// cntGlobal is left as it is.
void MissionManager::ResetFinishRequirements(const Mission& mission) {
    for (const MissionRequirementPtr& requirement : mission.finishRequirements) {
        requirement->cnt = 0;
        requirement->delta = 0;
        requirement->skipped = false;
        requirement->displayedStatus = false;
        requirement->missionComplete = false;
    }
}

void MissionManager::setMissionTimeout(const MissionPtr& mission) {
    // One without a time limit of its own, such as a global mission that all players finished before it
    // started, was never listed.
    if (std::erase(_missionsWithTimeout, mission) == 0 && mission->hasTimeout()) {
        engine::LogError("Mission not found in timeout missions");
    }
    // Looks at the state the mission is leaving, so this must run before the state is set to
    // timeout below. Only a started mission has finish requirements and generators to unregister.
    if (mission->state == Mission::STATE_ANNOUNCED) {
        RemoveOrLog(_missionsAnnounced, mission, "Mission not found in announced missions");
    } else if (mission->state == Mission::STATE_STARTED) {
        RemoveOrLog(_missionsStarted, mission, "Mission not found in started missions");
        if (!mission->IsFieldMission()) {
            std::erase(_missionsForBadge, mission);
        }
        unregisterActiveRequirements(mission->finishRequirements);
        unregisterMissionGenerators(*mission);
    } else {
        engine::LogError("Timeouting mission in wrong state");
    }
    // A mission that can no longer be finished leads no tutorial and offers no exchange.
    LeaveTutorialList(mission);
    LeaveActionExchangeList(mission);
    mission->state = Mission::STATE_TIMEOUT;
    Send(Packet::METHOD_MISSION_TIMEOUT, *mission, Now());
    dispatchEvent(Event(Event::MISSION_TIMEOUT, mission));
    RemoveNewMission(mission);
    OnMissionsListUpdate();
}

// A mission that is not in the list changes nothing: the help arrow and tutorialComplete stay as
// they are. The flag turns true only when the last tutorial mission leaves.
void MissionManager::LeaveTutorialList(const MissionPtr& mission) {
    // By membership, not by the flag: the help of a vehicle step clears the flag of its mission.
    if (std::erase(_missionsTutorial, mission) == 0) {
        return;
    }
    VantrelGUI::instance().killHelpArrow();
    if (_missionsTutorial.empty()) {
        tutorialComplete = true;
    }
}

void MissionManager::LeaveActionExchangeList(const MissionPtr& mission) {
    std::erase(_missionsActionExchange, mission);
}

// Unlike the other steps, this one stops at a wrong state, so the finish event and the server's
// packet cannot go out twice for one run.
void MissionManager::setMissionCompleted(const MissionPtr& mission, bool atLoad, bool skipped) {
    if (atLoad) {
        mission->state = Mission::STATE_COMPLETED;
    } else {
        if (mission->state != Mission::STATE_STARTED) {
            ReportError("Completing mission in wrong state", *mission);
            return;
        }
        // Set before any listener runs: a second call made from within this one finds the mission
        // completed and returns at the check above.
        mission->state = Mission::STATE_COMPLETED;
        if (std::erase(_missionsStarted, mission) == 0) {
            ReportError("Mission not found in started missions", *mission);
            return;
        }
        if (!mission->IsFieldMission()) {
            std::erase(_missionsForBadge, mission);
        }
        if (mission->hasTimeout() && std::erase(_missionsWithTimeout, mission) == 0) {
            ReportError("Mission not found in timeout missions", *mission);
        }
    }
    // Remembered here because the list is changed at once, while tutorialComplete is decided only
    // after the finish event. If a listener starts the next tutorial mission, the list is no
    // longer empty and the flag stays false.
    const bool wasTutorial = CollectionsUtils::Contains(_missionsTutorial, mission);
    if (wasTutorial) {
        std::erase(_missionsTutorial, mission);
        VantrelGUI::instance().killHelpArrow();
    }
    LeaveActionExchangeList(mission);
    _missionsFinished.push_back(mission);
    if (atLoad) {
        dispatchEvent(Event(Event::MISSION_FINISHED_AT_LOAD, mission));
    } else {
        unregisterActiveRequirements(mission->finishRequirements);
        unregisterMissionGenerators(*mission);
        // The random start's cool-downs count from here.
        mission->finishTime = Now();
        // A skipped mission is reported under a method of its own, and its requirements do not get
        // onMissionFinished().
        if (skipped) {
            Send(Packet::METHOD_MISSION_SKIP, *mission, Now());
        } else {
            mission->onMissionFinished();
            Send(Packet::METHOD_MISSION_COMPLETED, *mission, Now());
        }
        dispatchEvent(Event(Event::MISSION_FINISHED, mission));
        if (wasTutorial && _missionsTutorial.empty()) {
            tutorialComplete = true;
        }
        OnMissionComplete(mission);
    }
    RemoveNewMission(mission);
    OnMissionsListUpdate();
}

// Tells the listeners only; the server learns of progress through updateOnServer().
void MissionManager::setMissionProgress(const MissionPtr& mission) {
    dispatchEvent(Event(Event::MISSION_PROGRESS, mission));
}

// Returns true only if the mission was handed on for completion. Too little money opens the bank
// window, takes nothing and leaves the mission started.
bool MissionManager::skipMission(const MissionPtr& mission) {
    // Started, and free (stored as -1) or at a price.
    if (!mission->CanSkip()) {
        return false;
    }
    // skipCost() turns the stored -1 into 0, so a free skip goes past the payment. At a price of
    // 5, a balance of 4 is refused and a balance of 5 is brought down to 0.
    if (const int cost = mission->skipCost(); cost > 0) {
        GameController& game = GameController::Current();
        if (game.getResourceValue(VantrelGlobals::RESOURCE_MONEY) < cost) {
            VantrelGUI::instance().openBankWindow(true, VantrelGlobals::RESOURCE_MONEY, false);
            return false;
        }
        game.modifyResourceValue(VantrelGlobals::RESOURCE_MONEY, -cost);
    }
    setMissionCompleted(mission, false, true);
    return true;
}

} // namespace brumvale
