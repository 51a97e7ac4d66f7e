/*
 * Clears the mission windows off the screen before the player is pointed at the field.
 */
#include "missions/ui/close_with_opener.h"

#include "foundation/sound/audio_manager.h"
#include "missions/requirements/mission_requirement.h"
#include "ui/window/stack_item.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void CloseWithOpener(const IWindow& window) {
    WindowsManager& windows = WindowsManager::Instance();
    const StackItem* top = windows.CurrentStackItem();
    // The opener is looked up before the close, which may take the stack item away. A window that
    // is not on top has no opener here and closes alone.
    IWindow* opener = top && top->Window() == &window && top->Parent ? top->Parent->Window() : nullptr;
    windows.CloseWindow(window);
    if (opener) {
        windows.CloseWindow(*opener);
    }
}

bool ShowHelpFromTopWindow(const engine::Handle<MissionRequirement>& requirement) {
    AudioManager::PlayClick();
    if (const StackItem* top = WindowsManager::Instance().CurrentStackItem(); top && top->Window()) {
        CloseWithOpener(*top->Window());
    }
    // Closing the windows may end the requirement, so the handle is tested only now.
    if (requirement) {
        requirement->showHelp();
    }
    return static_cast<bool>(requirement);
}

} // namespace brumvale
