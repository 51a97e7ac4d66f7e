/*
 * Shows the help of the current tutorial step and passes window and vehicle events on to whoever
 * waits for them. The window and transport signals are connected once to private relay methods,
 * which invoke the public proxies; requirements subscribe to the proxies and never need to touch
 * the sources. Starting a step first aborts the previous one, which kills the arrow and empties
 * the proxies, and then asks a requirement for its help. Initialize has to run before events can
 * flow.
 */
#include "missions/tutorial/tutorial_manager.h"

#include "engine/core/log.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "transport/facade/transport_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale::tutorial {

void TutorialManager::Initialize() {
    engine::LogInfo("TutorialManager.Initialize()");
    // A filled list marks the manager as initialized; going on would connect the window relays a
    // second time.
    if (!_delegateProxies.empty()) {
        return;
    }
    // Must be filled before OnGameInitialized, which returns at once while the list is empty.
    _delegateProxies = {&OnVehicleStateChange, &OnWindowShowStart, &OnWindowShowFinish, &OnWindowHideStart,
                        &OnWindowHideFinish};
    OnGameInitialized();
    WindowsManager& windows = WindowsManager::Instance();
    windows.WindowShowStart.Add({this, &TutorialManager::RelayWindowShowStart});
    windows.WindowShowFinish.Add({this, &TutorialManager::RelayWindowShowFinish});
    windows.WindowHideStart.Add({this, &TutorialManager::RelayWindowHideStart});
    windows.WindowHideFinish.Add({this, &TutorialManager::RelayWindowHideFinish});
}

void TutorialManager::OnGameInitialized() {
    if (_delegateProxies.empty()) {
        return;
    }
    engine::Signal<const VehicleVOPtr&>& changes =
        transport::TransportManager::Instance().VehicleStateChanged;
    const engine::Delegate<const VehicleVOPtr&> relay{this, &TutorialManager::RelayVehicleStateChange};
    // A repeated call within one session finds the relay still connected and must not add it
    // twice, or each change would be reported twice.
    if (!changes.Contains(relay)) {
        changes.Add(relay);
    }
}

TutorialArrow& TutorialManager::GetTutorialArrow() const {
    return UserInterface::Instance().GetTutorialArrow();
}

bool TutorialManager::BlockedByTutorialArrow() const {
    return TargetChecker::Blocked();
}

bool TutorialManager::ShowNextTutorialArrow() {
    const MissionManager* missions = MissionManager::instance();
    if (!missions || missions->missionsTutorial().empty()) {
        return false;
    }
    // The list may change while the step is shown.
    const MissionPtr first = missions->missionsTutorial().front();
    return ShowNextTutorialArrow(first);
}

bool TutorialManager::ShowNextTutorialArrow(const MissionPtr& mission) {
    // The abort comes before the help: help may subscribe to the proxies, and aborting afterwards
    // would drop those new subscriptions. It runs for a null mission too.
    AbortCurrentTutorialEvents();
    return mission && ShowHelpOfStep(*mission);
}

bool TutorialManager::ShowHelpOfStep(const Mission& mission) {
    if (!mission.tutorial || mission.messagesQueueLength > 0) {
        return false;
    }
    // A requirement's help may change the mission's list, and even end the mission.
    const MissionRequirementList requirements = mission.finishRequirements;
    for (const MissionRequirementPtr& requirement : requirements) {
        // With a first requirement met and a second open, a mission that hides its icon shows the
        // second; one that keeps its icon shows the first again.
        if (requirement->isFulfilled() && mission.hideIcon) {
            continue;
        }
        requirement->showHelp();
        return true;
    }
    return false;
}

void TutorialManager::ContinueTutorial() {
    if (BlockedByTutorialArrow()) {
        ShowNextTutorialArrow();
    }
}

void TutorialManager::UpdateSuspendedArrow() {
    if (auto* arrow = UserInterface::Instance().Find<TutorialArrow>()) {
        arrow->UpdateSuspended();
    }
}

void TutorialManager::AbortCurrentTutorialEvents() {
    engine::LogInfo("TutorialManager: AbortCurrentTutorialEvents");
    GetTutorialArrow().Kill();
    // Only the subscribers of the proxies go; the relays stay connected to the windows and the
    // transport, so the next step can subscribe straight away.
    for (IDelegateProxy* proxy : _delegateProxies) {
        proxy->RemoveAll();
    }
}

void TutorialManager::RelayVehicleStateChange(const VehicleVOPtr& vehicle) {
    OnVehicleStateChange.Invoke(vehicle);
}

void TutorialManager::RelayWindowShowStart(const StackItem& item) {
    OnWindowShowStart.Invoke(item.Window());
}

void TutorialManager::RelayWindowShowFinish(const StackItem& item) {
    OnWindowShowFinish.Invoke(item.Window());
}

void TutorialManager::RelayWindowHideStart(const StackItem& item) {
    OnWindowHideStart.Invoke(item.Window());
}

void TutorialManager::RelayWindowHideFinish(const StackItem& item) {
    OnWindowHideFinish.Invoke(item.Window());
}

} // namespace brumvale::tutorial
