/*
 * Asks for confirmation and runs the caller's callback on a yes. OpenLogoutWindow stores the
 * callback before OpenMain, which may show the window at once.
 */
#include "windows/account/logout_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void UserInterface::OpenLogoutWindow(engine::Callback callback) {
    auto& window = SingleWindow<LogoutWindow>();
    window.Initialize(std::move(callback));
    Windows().OpenMain(window);
}

void LogoutWindow::Build() {
    MountQuestion(NPC::SECRETARY, {this, &LogoutWindow::OnConfirmClick}, {this, &LogoutWindow::OnCloseClick});
}

void LogoutWindow::Initialize(engine::Callback callback) {
    _callback = std::move(callback);
    SetTitle(VantrelTexts::TXT_LOGOUT_TITLE);
    Ask(VantrelTexts::TXT_LOGOUT_TEXT, VantrelTexts::TXT_BTN_OK, VantrelTexts::TXT_BTN_CANCEL);
}

void LogoutWindow::OnConfirmClick() {
    // Moved out before Close, whose hooks may set this window up again: the local callback still
    // runs, and a newly stored one is left alone.
    const engine::Callback callback = std::exchange(_callback, {});
    Close();
    callback();
}

} // namespace brumvale
