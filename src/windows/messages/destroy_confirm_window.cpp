/*
 * Asks for a yes before a field object is destroyed or moved to the warehouse, with one window
 * serving both through its mode. Initialize stores the object weakly and words the question;
 * confirming closes the window and hands the object to the game controller. In destroy mode the
 * window also carries the tutorial arrow along: from the destroy button to OK when shown, then on
 * to the exit of the building mode after the confirmation.
 */
#include "windows/messages/destroy_confirm_window.h"

#include "content/catalogue/library_item.h"
#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "field/object/game_field_object.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/util/string_utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/help/tutorial_arrow.h"
#include "missions/requirements/mission_requirement.h"
#include "missions/tutorial/target_checker.h"
#include "server/session/vantrel.h"
#include "shop/free_oil/free_oil_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/widgets/buttons.h"
#include "ui/window/windows_manager.h"
#include "windows/common/help_arrow.h"

namespace brumvale {
namespace {

using ModeEnum = DestroyConfirmWindow::ModeEnum;

void Open(UserInterface& ui, const GameFieldObjectPtr& object, ModeEnum mode) {
    auto& window = ui.SingleWindow<DestroyConfirmWindow>();
    window.Initialize(object, mode);
    ui.Windows().OpenMain(window);
}

// Removes written line breaks and puts nothing in their place: a text written as one\ntwo becomes
// "onetwo".
std::string OnOneLine(std::string_view text) {
    return StringUtils::Replace(text, "\\n", "");
}

// The sentence about the price of the move, or nothing when the move costs 0 or free oil is
// active. Without a game controller free oil counts as inactive, so an item with a price of 5
// still gets the sentence with 5 in it.
std::string MovePriceClause(const LibraryItem& item) {
    const GameController* game = GameController::instance();
    if (item.movePrice == 0 || (game && game->GetFreeOilManager().IsActive())) {
        return {};
    }
    // The space belongs to the clause, so that a question without a price ends with no stray
    // blank.
    return " " + FillText(VantrelTexts::TXT_MOVE_TO_WARHOUSE_CONFIRM_2, item.movePrice);
}

} // namespace

void UserInterface::ShowDestroyConfirmWindow(const GameFieldObjectPtr& fieldObject) {
    Open(*this, fieldObject, ModeEnum::Destroy);
}

void UserInterface::ShowMoveToWarehouseConfirmWindow(const GameFieldObjectPtr& fieldObject) {
    Open(*this, fieldObject, ModeEnum::MoveToWarehouse);
}

void DestroyConfirmWindow::Build() {
    MountQuestion(NPC::FOREMAN, {this, &DestroyConfirmWindow::OnConfirmClick},
                  {this, &DestroyConfirmWindow::OnCancelClick});
}

void DestroyConfirmWindow::Initialize(const GameFieldObjectPtr& object, ModeEnum mode) {
    // Checked before a member changes. The throw also leaves Open before OpenMain, so the window
    // is not opened without an object.
    if (!object) {
        throw std::invalid_argument("There is no object to ask about");
    }
    _gameFieldObject = object;
    _mode = mode;
    const LibraryItem& item = *object->libraryItem();
    if (mode == ModeEnum::Destroy) {
        SetTitle(VantrelTexts::TXT_DESTROY_WINDOW_TITLE);
        Ask(FillText(OnOneLine(VantrelTexts::TXT_DESTROY_CONFIRM), item.title), VantrelTexts::TXT_BTN_OK,
            VantrelTexts::TXT_BTN_CANCEL, skin::Tone::Danger);
    } else {
        SetTitle(VantrelTexts::TXT_MOVE_TO_WARHOUSE_WINDOW_TITLE);
        Ask(FillText(OnOneLine(VantrelTexts::TXT_MOVE_TO_WARHOUSE_CONFIRM), item.title,
                     MovePriceClause(item)),
            VantrelTexts::TXT_BTN_OK, VantrelTexts::TXT_BTN_CANCEL);
    }
}

void DestroyConfirmWindow::OnConfirmClick() {
    // Emptying the member makes a second click find nothing and return. The locked pointer keeps
    // the object alive until this method ends, even if the field lets go of it meanwhile.
    const GameFieldObjectPtr object = std::exchange(_gameFieldObject, {}).lock();
    if (!object) {
        return;
    }
    Close();
    AudioManager::PlayClick();
    if (_mode == ModeEnum::MoveToWarehouse) {
        GameController::Current().moveObjectToWarehouseFromField(object);
    } else {
        GameController::Current().destroyObject(object);
    }
    if (Vantrel* root = Vantrel::instance()) {
        root->updateBottomBuildingPanel();
    }
    // Comes last, so that a requirement which the calls above may have put on the arrow is seen
    // there and left alone.
    PointAtBuildExit();
}

bool DestroyConfirmWindow::CanClose() const {
    return TargetChecker::Instance().Check(TargetTypeEnum::CloseButton);
}

void DestroyConfirmWindow::afterWindowShown() {
    if (_mode != ModeEnum::Destroy || !VantrelGUI::instance().blockedByTutorialArrow()) {
        return;
    }
    TutorialArrow& arrow = HelpArrow();
    // An arrow that points at anything else belongs to another step and stays where it is.
    if (arrow.TargetType() == TargetTypeEnum::BuildDestroyButton) {
        // Kept for PointAtBuildExit, which needs the requirement after this arrow has done its
        // work on the OK button.
        _pendingRequirement = arrow.Requirement();
        arrow.ShowOnGui(arrow.Requirement(), &_okButton->node(), TargetTypeEnum::ActionConfirmButton,
                        arrow.Obligatory(), RotationEnum::Left);
    }
}

void DestroyConfirmWindow::PointAtBuildExit() {
    // Taken out of the member, so that one confirmation uses it up.
    MissionRequirement* requirement = std::exchange(_pendingRequirement, nullptr).get();
    UserInterface& ui = UserInterface::Instance();
    // Stops if no step was waiting, or if the arrow already serves a requirement, which must not
    // be overwritten.
    if (!requirement || ui.GetTutorialArrow().Requirement()) {
        return;
    }
    const engine::Node* panel = ui.HudLayer().FindByName("BuildingModeSelect");
    ui.GetTutorialArrow().ShowOnGui(requirement, panel ? panel->Find("Confirm") : nullptr,
                                    TargetTypeEnum::BuildExitButton, IsTutorialStep(requirement),
                                    RotationEnum::Top);
}

} // namespace brumvale
