/*
 * Debugging operations that close the session, make the game forget a stored mark, or exercise the
 * windows. The three resets go through Forget, and the window test runs as a task because it spans
 * several frames.
 */
#include "app/debug/debug_actions.h"

#include "foundation/storage/local_storage.h"
#include "server/background/background_actions.h"
#include "server/session/main.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/gdpr_warning_startup_window.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

// Saves at once, so the deletion does not wait for some later save.
void Forget(const std::string& key) {
    LocalStorage::DeleteKey(key);
    LocalStorage::Save();
}

// Each wait lets a frame pass, so opening and closing do not fall into the same one.
engine::Task ReopenInventory() {
    UserInterface::Instance().ShowInventoryWindow();
    co_await engine::NextFrame();
    WindowsManager::Instance().CloseAllWindows();
    co_await engine::NextFrame();
    UserInterface::Instance().ShowInventoryWindow();
}

} // namespace

void DebugActions::KillSession() {
    Main::ClosePoint();
}

void DebugActions::ResetGDPR() {
    Forget(GDPRWarningStartupWindow::kAcceptedKey);
}

void DebugActions::ResetMoveTutorial() {
    Forget("MoveTutorialShown");
}

void DebugActions::ResetFreeOilState() {
    Forget(ActionShowNewsAndDiscounts::kFreeOilShownKey);
}

void DebugActions::TestCloseAllWindows() {
    StartTask(ReopenInventory());
}

} // namespace brumvale
