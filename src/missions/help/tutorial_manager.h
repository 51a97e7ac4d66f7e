#pragma once

#include "engine/scene/scene.h"
#include "field/fwd.h"

namespace brumvale {

/// Shows the player where to get what a mission asks for. The tutorial's own steps are led by
/// tutorial::TutorialManager.
class TutorialManager : public engine::System {
public:
    static TutorialManager& instance() { return engine::Scene::Get<TutorialManager>(); }
    /// Forgets the session.
    static void ResetInstance();

    /// Takes the help arrow away.
    void abortCurrentTutorialEvents();
    bool isCurrTutorialObligatory() const;
    /// Points at the vehicle that waits in front of the garage.
    void showVehicleNearGarage(const GameFieldObjectPtr& garage);
};

} // namespace brumvale
