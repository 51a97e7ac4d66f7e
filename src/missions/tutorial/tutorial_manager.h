#pragma once

#include "foundation/core/singleton.h"
#include "foundation/events/delegate_proxy.h"
#include "missions/fwd.h"
#include "transport/fwd.h"
#include "ui/fwd.h"

#include <vector>

namespace brumvale {
class IWindow;
struct StackItem;
} // namespace brumvale

namespace brumvale::tutorial {

/// Leads the player through the tutorial missions with the interface's one help arrow: the first open finish
/// requirement of the first tutorial mission shows its help, and the arrow that it puts up is obligatory. It
/// outlives sessions.
class TutorialManager : public Singleton<TutorialManager> {
public:
    /// Makes the relays and connects them to the windows and the transport; later calls do nothing more.
    void Initialize();
    /// Connects the vehicle relay to the transport again, which forgets its listeners with each session.
    void OnGameInitialized();

    TutorialArrow& GetTutorialArrow() const;
    /// The arrow is up and obligatory.
    bool BlockedByTutorialArrow() const;
    /// Returns whether a tutorial mission had a step to show.
    bool ShowNextTutorialArrow();
    bool ShowNextTutorialArrow(const MissionPtr& mission);
    /// Asks the step's first finish requirement for its help, passing over those already met when the step
    /// hides its icon. False for a mission outside the tutorial, one whose messages are still queued, or a
    /// step with nothing left to show. Each caller takes the arrow away first.
    static bool ShowHelpOfStep(const Mission& mission);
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

private:
    void RelayVehicleStateChange(const VehicleVOPtr& vehicle);
    void RelayWindowShowStart(const StackItem& item);
    void RelayWindowShowFinish(const StackItem& item);
    void RelayWindowHideStart(const StackItem& item);
    void RelayWindowHideFinish(const StackItem& item);

    /// Every relay, in the order above; empty until Initialize.
    std::vector<IDelegateProxy*> _delegateProxies;
};

} // namespace brumvale::tutorial
