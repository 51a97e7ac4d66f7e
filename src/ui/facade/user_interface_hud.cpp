/*
 * Switches between the home and friend HUDs and drives the help arrow, the vignette and the
 * interactive tool. Methods that show something go through Obtain, which makes the element at
 * first use, while those that only hide go through Find and so make nothing. Every vignette is
 * shown through ActiveVignette, which also keeps the arrow on top.
 */
#include "field/geometry/iso_math.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/common_hud.h"
#include "ui/hud/home_hud.h"
#include "ui/hud/i_friend_hud.h"
#include "ui/hud/tools/interactive_container.h"
#include "ui/tutorial/plant_arrow_helper.h"
#include "ui/tutorial/round_vingette_controller.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

constexpr float kTargetVignetteSpeed = 1.0f;
constexpr float kVehicleVignetteSpeed = 0.3f;

// Without a mission manager this is false, so the vignettes that depend on it stay off.
bool InTutorial() {
    const MissionManager* missions = MissionManager::instance();
    return missions && !missions->tutorialComplete;
}

} // namespace

IHomeHud& UserInterface::GetHomeHud() {
    return Obtain<HomeHud>(HudLayer());
}

CommonHud& UserInterface::GetCommonHud() {
    return Obtain<CommonHud>(HudLayer());
}

void UserInterface::SetHomeHudMode() {
    GetHomeHud().Show();
    // Asking for the friend HUD makes it if need be, so both HUDs exist after this call. HideHuds
    // avoids that.
    GetFriendHud().Hide();
    GetHomeHud().SetUseMode();
}

void UserInterface::SetFriendHudMode() {
    GetHomeHud().Hide();
    GetFriendHud().Show();
}

void UserInterface::HideHuds() {
    if (auto* home = Find<HomeHud>()) {
        home->Hide();
    }
    if (auto* visit = FindFriendHud()) {
        visit->Hide();
    }
}

TutorialArrow& UserInterface::GetTutorialArrow() {
    return Obtain<TutorialArrow>(node());
}

void UserInterface::SuspendTutorialArrow(bool suspended) {
    GetTutorialArrow().SetSuspended(suspended);
}

void UserInterface::ShowVignetteOnArrowObject() {
    const auto* arrow = Find<TutorialArrow>();
    // The node branch below goes straight to ActiveVignette and relies on this tutorial check; the
    // cell branch is checked again in ShowVignetteOnObject.
    if (!arrow || !arrow->Visible() || !InTutorial()) {
        return;
    }
    if (const auto* cell = std::get_if<Point>(&arrow->TargetObject())) {
        ShowVignetteOnObject(IsoMath::ToWorld(static_cast<float>(cell->x), static_cast<float>(cell->y)));
    } else if (engine::Node* target = arrow->TargetNode()) {
        ActiveVignette().Show(*target, kTargetVignetteSpeed, false);
    }
}

void UserInterface::ShowVignetteOnObject(engine::Vec3 worldPosition) {
    if (InTutorial()) {
        ActiveVignette().Show(worldPosition);
    }
}

// Unlike the two methods above, this one also works after the tutorial. `vehicle` must not be
// null, but one without a sprite or a sprite target just gets no vignette.
void UserInterface::ShowVingetteOnVehicle(const VehicleVOPtr& vehicle) {
    if (const VehicleSpritePtr sprite = vehicle->vehicleSprite(); sprite && sprite->target) {
        ActiveVignette().Show(*sprite->target, kVehicleVignetteSpeed, true);
    }
}

void UserInterface::FocusOnSpeedUpVehicle(const VehicleVOPtr& vehicle) {
    Windows().CloseAllWindows();
    ShowVingetteOnVehicle(vehicle);
}

void UserInterface::HideVignette() {
    if (auto* vignette = Find<RoundVingetteController>()) {
        vignette->Hide();
    }
}

RoundVingetteController& UserInterface::ActiveVignette() {
    auto& vignette = Obtain<RoundVingetteController>(node());
    vignette.node().SetActive(true);
    // The arrow stays bright above it.
    GetTutorialArrow().node().MoveToLast();
    return vignette;
}

void UserInterface::ShowInteractiveContainer(const LibraryItemPtr& resourceToUse,
                                             const GameFieldObjectPtr& firstTarget) {
    Obtain<InteractiveContainer>(node()).Initialize(resourceToUse, firstTarget);
}

void UserInterface::ShowInteractiveContainerForHarvest(const GameFieldObjectPtr& firstTarget,
                                                       engine::Delegate<const GameFieldObjectPtr&> callBack) {
    Obtain<InteractiveContainer>(node()).InitializeHarvest(firstTarget, std::move(callBack));
}

void UserInterface::HideInteractiveContainer() {
    if (auto* tool = Find<InteractiveContainer>()) {
        // The element is only switched off, so the next tool, for harvest or for a resource,
        // reuses it.
        tool->node().SetActive(false);
    }
}

void UserInterface::ShowPlantHelperArrow(engine::Node* target) {
    auto& arrow = Obtain<PlantArrowHelper>(OnFieldLayer());
    // Null switches the node off and is still passed on, so the arrow does not keep its former
    // target.
    arrow.node().SetActive(target != nullptr);
    arrow.SetTarget(target);
}

} // namespace brumvale
