/*
 * Puts the tutorial's target checker and the GUI's help arrow behind three plain calls for the
 * gameplay code.
 */
#include "gameplay/common/help_arrow.h"

#include "missions/tutorial/target_checker.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

bool BlockedByArrow() {
    return TargetChecker::Blocked();
}

void DismissOptionalArrow() {
    // While the player is blocked the checker is not consulted, so an obligatory arrow stays up.
    if (!TargetChecker::Blocked()) {
        TargetChecker::Instance().CheckWrongActionIsPossible();
    }
}

void PointOut(const GameFieldObjectPtr& object) {
    WindowsManager::Instance().CloseAllWindows();
    VantrelGUI::instance().showHelpArrowOnFieldObject(nullptr, object, false);
}

} // namespace brumvale
