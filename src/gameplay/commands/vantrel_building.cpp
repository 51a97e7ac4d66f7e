// The edit and roads buttons, and the panels that they bring up.

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/globals/vantrel_globals.h"
#include "field/field_items.h"
#include "field/game_field.h"
#include "field/object/game_field_object.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/common/help_arrow.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/roads/road_builder.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/tutorial/target_checker.h"
#include "missions/tutorial/tutorial_manager.h"
#include "server/session/vantrel.h"
#include "shop/marketing/marketing_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/hud/i_home_hud.h"
#include "ui/hud/panels/home_hud_build.h"
#include "ui/hud/panels/home_hud_build_road.h"

namespace brumvale {
namespace {

using enum TargetTypeEnum;
using Globals = VantrelGlobals;

IHomeHud& Hud() {
    return UserInterface::Instance().GetHomeHud();
}

/// The first step of a panel's button. Returns false, audibly, while the help arrow points elsewhere.
bool Press(Vantrel& root, TargetTypeEnum button) {
    // Comes before the check because it calls DismissOptionalArrow, and the check depends on the
    // arrow that is left.
    root.guiClicked();
    const bool allowed = root.IsClickTargetCorrect(button);
    if (!allowed) {
        AudioManager::PlayWrongAction();
    }
    return allowed;
}

/// Whether the tutorial has all the objects that it wants for now; none when no tutorial is running.
std::optional<bool> IsTutorialSatisfied() {
    std::optional<bool> satisfied;
    for (const MissionPtr& mission : MissionManager::Current().missionStarted()) {
        if (mission->tutorial) {
            // Meeting either set of requirements is enough. If several tutorial missions are
            // started, the last in the list decides.
            satisfied = mission->checkFinishRequirements() ||
                        mission->checkPlaceRequirements(mission->finishRequirements);
        }
    }
    return satisfied;
}

// Reads the hand afresh at each call, because placing an object can change what is held. An empty
// hand is no series.
bool IsSeriesInHand(const GameController& game) {
    return game.objectInHand() && game.isSerialPurchaseActive(game.objectInHand()->libraryItem());
}

/// Buys the object in hand. Returns false when the player is to go on placing.
bool ConfirmPurchase(GameController& game) {
    if (IsSeriesInHand(game)) {
        // The position is recorded before placing, while the object in hand is still the one being
        // put down. The search for the next free place follows it.
        game.field().AddLastSerialPoint(game.objectInHand()->isoX(), game.objectInHand()->isoY());
        game.placeObjectInHandOnField();
        // Outside a tutorial a series goes on for as long as placing leaves an object in hand. In
        // a tutorial the requirements below decide instead.
        if (game.objectInHand() && !IsTutorialSatisfied().has_value()) {
            game.ShowObjectInHandAtFreePlace(game.field().findSerialSpace(game.objectInHand()));
            return false;
        }
    }
    if (!IsSeriesInHand(game)) {
        game.placeObjectInHandOnField();
    } else if (IsTutorialSatisfied().value_or(true)) {
        // The tutorial has what it wants, so the next object of the series is let go instead of
        // being placed.
        game.releaseObjectInHand();
    }
    // No tutorial counts as satisfied. With one that still lacks objects this is false, and the
    // caller leaves the build mode on for the next placement.
    return IsTutorialSatisfied().value_or(true);
}

/// Returns whether the building is over.
bool PutDown(GameController& game) {
    switch (game.buildMode()) {
    case Globals::BUILD_MODE_SHOP:
        if (!ConfirmPurchase(game)) {
            return false;
        }
        break;
    case Globals::BUILD_MODE_INVENTORY:
        game.placeObjectInHandOnFieldFromInventory();
        // An object still in hand means that placing goes on, so neither the shop window nor use
        // mode may come yet.
        if (game.objectInHand()) {
            return false;
        }
        VantrelGUI::instance().openShopWindowOnTab("tab_field");
        break;
    case Globals::BUILD_MODE_FIELD:
        game.placeObjectInHandOnFieldAfterMove();
        break;
    default:
        // Reports the building as over without touching the game mode; BuildConfirmClick then sets
        // the build mode to none.
        engine::LogError("Build mode off!!!");
        return true;
    }
    game.setGameMode(Globals::MODE_USE);
    return true;
}

// Decides whether DestroyClickHandler may skip its question. A decoration of 1 by 1 passes, while
// one of 1 by 2, or an object without shop data, does not.
bool IsSmallDecoration(const GameFieldObject& object) {
    const auto& shop = object.libraryItem()->shopData;
    return shop && shop->tabDecor != 0 && object.isoSizeX() == 1 && object.isoSizeY() == 1;
}

} // namespace

// Derives the whole panel from the game mode, the build mode and the hand, so it has to run after
// a change to any of them. An empty hand gives the use panel even in build mode.
void Vantrel::updateBottomBuildingPanel() {
    GameController& game = GameController::Current();
    const GameFieldObjectPtr object = game.objectInHand();
    if (game.gameMode() != Globals::MODE_BUILD || !object) {
        Hud().SetUseMode();
    } else if (game.buildMode() == Globals::BUILD_MODE_ROAD) {
        Hud().SetBuildRoadMode();
    } else {
        Hud().SetBuildMode();
    }
    // Only an object picked up from the field can be stored or destroyed, not one that is being
    // bought or comes from the inventory. Being false for an empty hand, it also keeps the two
    // questions below from being asked about a null object.
    const bool lifted = object && game.buildMode() == Globals::BUILD_MODE_FIELD;
    HomeHudBuild& panel = Hud().GetHomeHudBuild();
    panel.SetMoveToWarehouseButton(lifted && game.canMoveToWarehouse(object, false));
    panel.SetDestroyButton(lifted && game.canDestroyObject(object, false));
    panel.SetNameTarget(object ? object->libraryItem()->title : "");
}

void Vantrel::EditClickHandler() {
    if (!TargetChecker::Instance().Check(BuildButton)) {
        return;
    }
    GameController& game = GameController::Current();
    guiClicked();
    AudioManager::PlayClick();
    // Works as a toggle: use mode turns into build mode, and any other mode goes back to use.
    game.setGameMode(game.gameMode() == Globals::MODE_USE ? Globals::MODE_BUILD : Globals::MODE_USE);
    UserInterface::Instance().HideInteractiveContainer();
    game.ContinueDestroyStonesTutorial();
}

void Vantrel::ExitEditModeHandler() {
    GameController& game = GameController::Current();
    // In use mode there is nothing to leave, so the press is dropped before the tutorial is asked
    // about it.
    if (game.gameMode() == Globals::MODE_USE || !TargetChecker::Instance().Check(BuildExitButton)) {
        return;
    }
    guiClicked();
    AudioManager::PlayClick();
    game.setGameMode(Globals::MODE_USE);
    game.setBuildMode(Globals::BUILD_MODE_NONE);
    game.ContinueDestroyStonesTutorial();
    // Back in use mode, the tutorial's step points again, as after a cancelled building.
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

void Vantrel::RoadsClickHandler() {
    if (Press(*this, BuildRoadsButton)) {
        AudioManager::PlayClick();
        // Goes the way of a shop purchase, which for an item with road data starts road building.
        // TutorialAllowsBuying lets this through while the arrow points at the roads button.
        handlerShopBuyItem(Library::instance().getItemById(FieldItems::kRoad), std::nullopt, "default");
    }
}

void Vantrel::BuildConfirmClick() {
    if (!Press(*this, BuildConfimButton)) {
        return;
    }
    GameController& game = GameController::Current();
    const GameFieldObjectPtr object = game.objectInHand();
    // The second argument is false only for an object moved on the field. A refusal here does not
    // stop a piece from the inventory, for which PutDown looks at whether it is still in hand.
    if (object && !game.field().canPlaceObject(object, game.buildMode() != Globals::BUILD_MODE_FIELD) &&
        game.buildMode() != Globals::BUILD_MODE_INVENTORY) {
        AudioManager::PlayWrongAction();
        Hud().GetHomeHudBuild().ShowRefusal();
        return;
    }
    // With an empty hand there is nothing to put down and the mode is simply switched off. When
    // PutDown returns false the mode stays, so that the next press confirms the next object.
    if (!object || PutDown(game)) {
        game.setBuildMode(Globals::BUILD_MODE_NONE);
    }
    updateBottomBuildingPanel();
}

void Vantrel::BuildCancelClick() {
    if (Press(*this, BuildCancelButton)) {
        handlerBuildActionCancelClicked();
    } else {
        UserInterface::Instance().ShowVignetteOnArrowObject();
    }
}

// Also the last step of both road buttons, after the builder has confirmed or cancelled. The panel
// is updated after CancelBuildMode, since it shows the state that this leaves.
void Vantrel::handlerBuildActionCancelClicked() {
    AudioManager::PlayClick();
    GameController::Current().CancelBuildMode();
    updateBottomBuildingPanel();
    tutorial::TutorialManager::Instance().ShowNextTutorialArrow();
}

void Vantrel::BuildRoadConfirmClick() {
    if (!Press(*this, BuildConfimButton)) {
        return;
    }
    GameController& game = GameController::Current();
    const auto builder = Game::Facade::GetRoadBuilder();
    // A price of 500 with 420 coins leaves 80 missing, and that amount goes to the marketing
    // manager. With exactly 500 coins the result is 0 and the road is built.
    const int missing = Hud().GetHomeHudBuildRoad().Price() - game.getResourceValue(Globals::RESOURCE_COINS);
    // Asked before the coins are looked at, so a road that can't be confirmed brings no offer for
    // missing coins.
    if (!builder->CanConfirm()) {
        AudioManager::PlayWrongAction();
    } else if (missing > 0) {
        MarketingManager::Instance().OnCoinsLow(missing);
    } else {
        // The builder has to confirm before the shared cancel handler ends the build mode.
        builder->ConfirmBuild();
        handlerBuildActionCancelClicked();
        game.field().sort();
    }
}

void Vantrel::BuildRoadCancelClick() {
    const VantrelGUI& gui = VantrelGUI::instance();
    if (!Press(*this, BuildCancelButton) ||
        (BlockedByArrow() && gui.tutorialArrow().TargetType() != ACTION_MOVE_BUTTON)) {
        return;
    }
    GameController& game = GameController::Current();
    // The builder is cancelled first, while the build mode is still on; the shared handler ends
    // that mode afterwards.
    Game::Facade::GetRoadBuilder()->CancelBuild();
    game.field().sort();
    handlerBuildActionCancelClicked();
    game.setGameMode(Globals::MODE_USE);
}

void Vantrel::DestroyClickHandler() {
    GameController& game = GameController::Current();
    // Press comes first, so the click is registered, and a refusal heard, even with an empty hand.
    if (!Press(*this, BuildDestroyButton) || !game.objectInHand()) {
        return;
    }
    if (IsSmallDecoration(*game.objectInHand())) {
        game.destroyObject(game.objectInHand());
    } else {
        VantrelGUI::instance().openDestroyConfirmWindow(game.objectInHand());
    }
}

void Vantrel::MoveToWarehouseClickHandler() {
    GameController& game = GameController::Current();
    // The panel asks the same question with false as the last argument, to decide on the button;
    // here it is true, for an actual press.
    if (Press(*this, BuildMoveToWarehouseButton) && game.objectInHand() &&
        game.canMoveToWarehouse(game.objectInHand(), true)) {
        VantrelGUI::instance().openMoveToWarehouseConfirmWindow(game.objectInHand());
    }
}

} // namespace brumvale
