/*
 * Asks whether to quit, on the layout of the question window. The facade words the single window
 * and opens it as a main window; OK closes the application, while cancel goes to the inherited
 * OnCloseClick.
 */
#include "windows/messages/exit_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/core/game.h"
#include "foundation/sound/audio_manager.h"
#include "ui/facade/user_interface.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void UserInterface::OpenExitWindow() {
    auto& window = SingleWindow<ExitWindow>();
    window.Initialize();
    Windows().OpenMain(window);
}

void ExitWindow::Build() {
    MountQuestion(NPC::SECRETARY, {this, &ExitWindow::OnOkClick}, {this, &ExitWindow::OnCloseClick});
}

void ExitWindow::Initialize() {
    // MountQuestion leaves the question and both buttons blank, so Initialize has to run before
    // the window opens.
    SetTitle(VantrelTexts::TXT_EXIT_TITLE);
    Ask(VantrelTexts::TXT_EXIT_TEXT, VantrelTexts::TXT_BTN_OK, VantrelTexts::TXT_BTN_CANCEL);
}

void ExitWindow::OnOkClick() {
    AudioManager::PlayClick();
    Game::Facade::CloseApplication();
}

} // namespace brumvale
