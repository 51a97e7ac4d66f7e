#pragma once

#include "foundation/core/singleton.h"

namespace brumvale::tutorial {

/// Leads the player through the tutorial missions with the interface's one help arrow. It outlives sessions.
class TutorialManager : public Singleton<TutorialManager> {
public:
    void Initialize();

    /// The arrow is up and obligatory.
    bool BlockedByTutorialArrow() const;
    /// Returns whether a tutorial mission had a step to show.
    bool ShowNextTutorialArrow();
    /// Moves an obligatory arrow on to the next step.
    void ContinueTutorial();
    /// Lets an arrow whose target was hit show its step again.
    void UpdateSuspendedArrow();
    /// Takes the arrow away and stops waiting for the step.
    void AbortCurrentTutorialEvents();
};

} // namespace brumvale::tutorial
