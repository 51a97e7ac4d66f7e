/*
 * Connects a window's title and close button to WindowsManager. OnMounted finds the parts,
 * OnCloseClick asks CanClose and then goes through Close, and Close emits CloseClick only if the
 * manager found this window in its stack.
 */
#include "ui/window/window_with_close_button.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "foundation/sound/audio_manager.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void WindowWithCloseButton::SetTitle(std::string title) {
    if (!_titleText) {
        return;
    }
    // Decided before the text is set, because the move below leaves the title in an unspecified
    // state. An empty title hides its ribbon too.
    if (engine::Node* holder = _titleText->node().parent(); holder && holder->name() == "Ribbon") {
        holder->SetActive(!title.empty());
    }
    _titleText->SetText(std::move(title));
}

bool WindowWithCloseButton::CanClose() const {
    // A window that is still appearing, or is covered by a child, refuses.
    return WindowsManager::Instance().IsWindowOnTopAndActive(*this);
}

void WindowWithCloseButton::OnCloseClick() {
    // An override of CanClose need not look at the stack, and a second click must not close the window below.
    if (WindowsManager::Instance().IsWindowInStack(*this) && CanClose()) {
        AudioManager::PlayClick();
        Close();
    }
}

void WindowWithCloseButton::CloseForce() {
    WindowsManager::Instance().CloseWindow();
    CloseClick.Emit();
}

void WindowWithCloseButton::Close() {
    if (WindowsManager::Instance().CloseWindow(*this)) {
        CloseClick.Emit();
    }
}

// An override that does not call this one leaves the title and the close button unconnected.
void WindowWithCloseButton::OnMounted(engine::Node& content) {
    if (const engine::Node* title = content.FindByName("Title")) {
        _titleText = title->Get<engine::Label>();
    }
    if (engine::Node* close = content.Find("CloseButton")) {
        _closeButton = close->GetOrAdd<engine::Button>();
        _closeButton->Clicked.Add({this, &WindowWithCloseButton::OnCloseClick});
    }
    _contentContainer = content.FindByName("Page");
}

} // namespace brumvale
