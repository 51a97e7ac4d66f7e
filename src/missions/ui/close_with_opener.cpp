#include "missions/ui/close_with_opener.h"

#include "ui/window/stack_item.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void CloseWithOpener(const IWindow& window) {
    WindowsManager& windows = WindowsManager::Instance();
    const StackItem* top = windows.CurrentStackItem();
    IWindow* opener = top && top->Window() == &window && top->Parent ? top->Parent->Window() : nullptr;
    windows.CloseWindow(window);
    if (opener) {
        windows.CloseWindow(*opener);
    }
}

} // namespace brumvale
