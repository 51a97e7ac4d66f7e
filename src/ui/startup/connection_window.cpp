/*
 * Fills a dialog of one button with a text chosen by the reason, and runs Reload when the window
 * has gone. Build leaves the title and the button's caption empty, so Initialize has to follow it.
 */
#include "ui/startup/connection_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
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
    // An empty reason and kDisconnect both lead to the reconnect text. Any other reason is shown
    // word for word after the error subtitle.
    const bool refused = !reason.empty() && reason != kDisconnect;
    _messageText->SetText(VantrelTexts::TXT_CONNECTION_LOST + (refused
                                                                   ? VantrelTexts::TXT_ERROR_SUBTITLE + reason
                                                                   : VantrelTexts::TXT_RECONNECT));
}

void ConnectionWindow::afterWindowHidden() {
    // Reload may be unset, and calling an empty std::function would throw.
    if (Reload) {
        Reload();
    }
}

} // namespace brumvale
