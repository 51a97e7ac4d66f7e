#include "gameplay/common/help_arrow.h"

#include "missions/help/tutorial_manager.h"
#include "ui/facade/vantrel_gui.h"
#include "ui/tutorial/tutorial_arrow.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

bool BlockedByArrow() {
    return VantrelGUI::instance().blockedByTutorialArrow();
}

void DismissOptionalArrow() {
    if (!VantrelGUI::instance().tutorialArrow().Obligatory()) {
        TutorialManager::instance().abortCurrentTutorialEvents();
    }
}

void PointOut(const GameFieldObjectPtr& object) {
    WindowsManager::Instance().CloseAllWindows();
    VantrelGUI::instance().showHelpArrowOnFieldObject(nullptr, object, false);
}

} // namespace brumvale
