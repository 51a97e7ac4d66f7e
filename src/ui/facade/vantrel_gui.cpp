/*
 * Keeps the session's GUI object in a scene system and passes its calls on to UserInterface and
 * the help arrow. A visit switches the HUDs and then fills in the friend's data. Arrows on a field
 * object or a vehicle also move the camera to the target, while those on a cell or an interface
 * node leave it alone.
 */
#include "ui/facade/vantrel_gui.h"

#include "content/globals/vantrel_globals.h"
#include "field/geometry/iso_math.h"
#include "fieldview/camera/camera_controller.h"
#include "foundation/core/game.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/tutorial/target_checker.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "transport/vehicles/vehicle_vo.h"
#include "ui/facade/user_interface.h"
#include "ui/hud/i_friend_hud.h"
#include "ui/hud/i_home_hud.h"

namespace brumvale {
namespace {

struct SessionSlot : engine::System {
    std::shared_ptr<VantrelGUI> gui;
};

void LookAt(engine::Vec3 worldPoint) {
    if (const auto camera = Game::Facade::GetCameraController()) {
        camera->SmoothLookAt(worldPoint);
    }
}

} // namespace

// The slot shares ownership of the object, so a reference from here should not be kept across
// setInstance, which may release the last owner.
VantrelGUI& VantrelGUI::instance() {
    std::shared_ptr<VantrelGUI>& gui = engine::Scene::Get<SessionSlot>().gui;
    if (!gui) {
        gui = std::make_shared<VantrelGUI>();
    }
    return *gui;
}

void VantrelGUI::setInstance(std::shared_ptr<VantrelGUI> instance) {
    engine::Scene::Get<SessionSlot>().gui = std::move(instance);
}

void VantrelGUI::setVisitFriend(const PlayerPtr& friendPlayer) {
    UserInterface& ui = UserInterface::Instance();
    _visitFriendMode = friendPlayer != nullptr;
    if (!friendPlayer) {
        ui.SetHomeHudMode();
        return;
    }
    // The one friend HUD is reused, so its owner panel and action count are filled again for each
    // friend.
    ui.SetFriendHudMode();
    ui.GetFriendHud().InitializeOwnerPanel(*friendPlayer);
    const std::uint32_t actionsLeft = GameController::Current().getNumOfActionsOnFriendField(*friendPlayer);
    ui.GetFriendHud().InitializeActionsCount(static_cast<int>(actionsLeft));
}

void VantrelGUI::onLevelUp(int newLevel) {
    IHomeHud& hud = UserInterface::Instance().GetHomeHud();
    hud.SetLevel(newLevel);
    // Reads through the `gameController` handle, which must be set before a level-up arrives.
    hud.UpdateExperience(gameController->getResourceValue(VantrelGlobals::RESOURCE_EXPERIENCE), true);
}

TutorialArrow& VantrelGUI::tutorialArrow() const {
    return UserInterface::Instance().GetTutorialArrow();
}

bool VantrelGUI::blockedByTutorialArrow() const {
    return TargetChecker::Blocked();
}

void VantrelGUI::killHelpArrow() {
    // Goes through Obtain like the other arrow calls, so it makes the arrow if there was none.
    tutorialArrow().Kill();
}

void VantrelGUI::showHelpArrowOnField(MissionRequirement* req, int px, int py, int sizeX, int sizeY,
                                      bool obligatory) {
    tutorialArrow().ShowOnField(req, px, py, sizeX, sizeY, obligatory);
}

void VantrelGUI::showHelpArrowOnGUIObject(MissionRequirement* req, engine::Node* targetObject,
                                          TargetTypeEnum targetType, bool obligatory, RotationEnum rotation) {
    tutorialArrow().ShowOnGui(req, targetObject, targetType, obligatory, rotation);
}

void VantrelGUI::showHelpArrowOnFieldObject(MissionRequirement* req,
                                            const GameFieldObjectPtr& gameFieldObject, bool obligatory) {
    tutorialArrow().ShowOnFieldObject(req, gameFieldObject, obligatory);
    // A null object still reaches the arrow; only the camera move is skipped.
    if (gameFieldObject) {
        LookAt(IsoMath::ObjectCenterWorld(*gameFieldObject));
    }
}

void VantrelGUI::showHelpArrowOnVehicle(MissionRequirement* req, const VehicleVOPtr& vehicle, bool obligatory,
                                        float time) {
    tutorialArrow().ShowOnVehicle(req, vehicle, obligatory, time);
    // Checked from left to right, so a null vehicle or sprite is never dereferenced. Without a
    // sprite target the arrow still gets the call, but the camera stays where it is.
    if (vehicle && vehicle->vehicleSprite() && vehicle->vehicleSprite()->target) {
        LookAt(vehicle->vehicleSprite()->HelpArrowPosition());
    }
}

} // namespace brumvale
