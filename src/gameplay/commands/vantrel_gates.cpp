/*
 * Holds the two gates that button handlers share: one registers a press and resets the reminder,
 * the other lets a press through unless a blocking arrow points at another target.
 */
#include "gameplay/common/help_arrow.h"
#include "gameplay/controller/game_controller.h"
#include "gameplay/input/input_event_manager.h"
#include "missions/help/tutorial_arrow.h"
#include "server/session/vantrel.h"
#include "ui/facade/user_interface.h"

namespace brumvale {

void Vantrel::guiClicked() {
    DismissOptionalArrow();
    GameController::Current().resetReminder();
    InputEventManager::Instance().GuiClicked();
}

bool Vantrel::IsClickTargetCorrect(TargetTypeEnum targetType) const {
    return !BlockedByArrow() || UserInterface::Instance().GetTutorialArrow().TargetType() == targetType;
}

} // namespace brumvale
