/*
 * Puts the construction site into the state of each stretch of work, through the controller for
 * the picture and the sprite for fence, crane and scaffolding. The base Update runs Initialize
 * once, and derived phases call their parent's Initialize first and then add to it. Since a site
 * may be loaded at any moment, no phase relies on an earlier one having run.
 */
#include "fieldview/construction/construction_phases.h"

#include "engine/scene/clock.h"
#include "fieldview/construction/construction_controller.h"
#include "fieldview/construction/construction_site_animation.h"
#include "fieldview/construction/construction_site_sprite.h"

namespace brumvale {

void ConstructionPhase::Update() {
    // The setup waits for the first Update because a base constructor could not reach the derived
    // Initialize.
    if (!std::exchange(_initialized, true)) {
        Initialize();
    }
}

ConstructionSiteSprite& ConstructionPhase::site() const {
    return *_controller.Sprite();
}

void ConstructionPhase::RunScaffolding(int phase) const {
    site().CreateScaffolding();
    site().StartScaffoldingAnimation(phase);
}

void PhaseConstructionPrepare::Initialize() {
    _controller.SetAssetEmptySite();
}

void PhaseConstructionPrepare::Update() {
    ConstructionPhase::Update();
    _time += engine::Time().delta;
    // _time counts from this phase's first Update, not from the start of the work. With a finish
    // time of 4 the progress reaches one after 3 seconds; a finish time of 1 would divide by zero.
    site().SetWallsVisibilityProgress(_time / static_cast<float>(FinishTime() - 1));
}

void PhaseConstructionSite::Initialize() {
    _controller.SetAssetConstructionSite();
    // Short work has no prepare phase to raise the fence, so it is completed here.
    site().SetWallsVisibilityProgress(1);
}

void PhaseConstructionCrane::Initialize() {
    PhaseConstructionSite::Initialize();
    site().CreateCrane();
}

void PhaseScaffoldingConstruction::Initialize() {
    PhaseConstructionCrane::Initialize();
    RunScaffolding(ConstructionSiteAnimation::PHASE_START);
    site().SetScaffoldingAnimationTime(_animationTime);
}

void PhaseConstructionBuild::Initialize() {
    _controller.SetAssetBuilt();
    // A speed-up or a long frame can pass over the phases that finish the fence.
    site().SetWallsVisibilityProgress(1);
}

void PhaseConstructionAll::Initialize() {
    PhaseConstructionBuild::Initialize();
    site().CreateCrane();
    RunScaffolding(ConstructionSiteAnimation::PHASE_CONSTRUCTION);
}

void PhaseConstructionCraneOut::Initialize() {
    PhaseConstructionBuild::Initialize();
    site().setCraneVisible(false);
    RunScaffolding(ConstructionSiteAnimation::PHASE_CONSTRUCTION);
}

void PhaseScaffoldingOut::Initialize() {
    PhaseConstructionBuild::Initialize();
    site().setCraneVisible(false);
    RunScaffolding(ConstructionSiteAnimation::PHASE_FINISH);
    // Loaded at second 57 of 60, the phase ends at 61 and leaves 61 - 57 - 1 = 3 seconds for the
    // scaffolding.
    site().SetScaffoldingAnimationTime(_animationTime);
}

void PhaseUpgrading::Initialize() {
    PhaseConstructionBuild::Initialize();
    site().CreateCrane();
    // No animation time is set, as the controller has already fitted the first and last stretches
    // to the scaffolding's own time.
    RunScaffolding(_phase);
}

} // namespace brumvale
