#include "ui/startup/connection_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "server/session/main.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

namespace brumvale {

void ConnectionWindow::Build() {
    using namespace kit;
    Mount(Dialog({}, Column(Speech(Portrait(NPC::SECRETARY), Paragraph().Into(_messageText)),
                            Row(Button({}, Tone::Primary, {this, &ConnectionWindow::OnCloseClick})
                                    .Named("OkButton")
                                    .Into(_okButton)))));
}

void ConnectionWindow::Initialize(const std::string& reason) {
    SetTitle(VantrelTexts::TXT_ERROR_TITLE);
    _okButton->SetTitle(VantrelTexts::TXT_BTN_OK);
    const bool refused = !reason.empty() && reason != kDisconnect;
    _messageText->SetText(VantrelTexts::TXT_CONNECTION_LOST + (refused
                                                                   ? VantrelTexts::TXT_ERROR_SUBTITLE + reason
                                                                   : VantrelTexts::TXT_RECONNECT));
}

void ConnectionWindow::afterWindowHidden() {
    if (Main* app = Main::Existing()) {
        app->Reload();
    }
}

void UserInterface::ShowConnectionWindow(const std::string& reason) {
    // The session that has the problem is on its way out already.
    if (const Main* app = Main::Existing(); app && app->closed()) {
        return;
    }
    ConnectionWindow& window = SingleWindow<ConnectionWindow>();
    window.Initialize(reason);
    if (!Windows().IsWindowOnScreen(window)) {
        Windows().OpenChild(window);
    }
}

} // namespace brumvale
