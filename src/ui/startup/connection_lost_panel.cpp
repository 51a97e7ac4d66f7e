/*
 * Builds a popup on a fader that fills the layer, and shows it with a message and an action for
 * its OK button. ShowPanel stores the action that OnOkClick later runs, so it has to come before
 * any click.
 */
#include "ui/startup/connection_lost_panel.h"

#include "content/records/constants.h"
#include "content/texts/local_texts.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"

namespace brumvale {

void ConnectionLostPanel::Build() {
    using namespace kit;
    constexpr engine::Insets kPadding{36, 30, 36, 38};
    const Element ok = Button(LocalTexts::BtnOk(), Tone::Primary, {this, &ConnectionLostPanel::OnOkClick});
    Element(node())
        .Fill()
        .With<engine::Image>(skin::kFader)
        .Add(Column(Speech(Portrait(NPC::SECRETARY), Paragraph().Into(_messageText)),
                    Row(ok.Named("OkButton")))
                 .Frame(skin::kPopup)
                 .Pad(kPadding)
                 .Pin(anchor::kCenter));
    // Starts hidden, so that obtaining the panel does not by itself put it on the screen.
    HidePanel();
}

void ConnectionLostPanel::ShowPanel(const std::optional<std::string>& message, engine::Callback okCallback) {
    engine::LogError("Connection lost panel showed ({})", message.value_or("null"));
    if (message) {
        _messageText->SetText(*message);
    }
    // Replaces the action of an earlier call, even when the earlier message is kept.
    _okCallback = std::move(okCallback);
    node().MoveToLast();
    node().SetActive(true);
}

void ConnectionLostPanel::HidePanel() {
    node().SetActive(false);
}

void ConnectionLostPanel::OnOkClick() {
    _okCallback();
    OkClick.Emit();
}

ConnectionLostPanel& UserInterface::GetConnectionLostPanel() {
    return Obtain<ConnectionLostPanel>(TopLevelWindowsLayer());
}

} // namespace brumvale
