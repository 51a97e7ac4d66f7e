#pragma once

#include "foundation/core/singleton.h"
#include "foundation/events/delegate_proxy.h"
#include "missions/fwd.h"
#include "transport/fwd.h"

#include <vector>

namespace brumvale {
class IWindow;
}

namespace brumvale::tutorial {

/// Leads the player through the tutorial missions with the interface's one help arrow. It outlives sessions.
class TutorialManager : public Singleton<TutorialManager> {
public:
    void Initialize();

    /// The arrow is up and obligatory.
    bool BlockedByTutorialArrow() const;
    /// Returns whether a tutorial mission had a step to show.
    bool ShowNextTutorialArrow();
    bool ShowNextTutorialArrow(const MissionPtr& mission);
    /// Moves an obligatory arrow on to the next step.
    void ContinueTutorial();
    /// Lets an arrow whose target was hit show its step again.
    void UpdateSuspendedArrow();
    /// Takes the arrow away and stops waiting for the step.
    void AbortCurrentTutorialEvents();

    /// Relays that requirements subscribe to while they wait for the player; each step that starts over drops
    /// every subscription.
    DelegateProxy<const VehicleVOPtr&> OnVehicleStateChange;
    DelegateProxy<IWindow*> OnWindowShowStart;
    DelegateProxy<IWindow*> OnWindowShowFinish;
    DelegateProxy<IWindow*> OnWindowHideStart;
    DelegateProxy<IWindow*> OnWindowHideFinish;
};

} // namespace brumvale::tutorial
