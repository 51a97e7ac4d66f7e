/*
 * Offers two ways to sign in and reports the chosen one as a network code. ShowPanel stores the
 * callback that both buttons share, so it has to run before either can be pressed.
 */
#include "ui/startup/login_panel.h"

#include "content/records/social_network_code.h"
#include "content/texts/local_texts.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr float kLift = 22.0f;
constexpr float kTextWidth = 480.0f;
constexpr engine::Insets kPadding{40, 26, 40, 34};

} // namespace

void LoginPanel::Build() {
    using namespace kit;
    const Element choices = Row(
        Button(LocalTexts::Login(), Tone::Info, {this, &LoginPanel::OnFacebookLogin}).Named("FacebookButton"),
        Button(LocalTexts::GuestLogin(), Tone::Primary, {this, &LoginPanel::OnGuestLogin})
            .Named("GuestButton"));
    Element(node()).Fill().Add(Column(Paragraph(LocalTexts::LoginText(), kTextWidth), choices)
                                   .Frame(skin::kPopup)
                                   .Pad(kPadding)
                                   .Pin(anchor::kBottom, {0, kLift}));
}

void LoginPanel::ShowPanel(Callback callback) {
    // Stored before the panel becomes active, so that no click can meet an unset callback. It
    // replaces that of an earlier call.
    _callback = std::move(callback);
    node().SetActive(true);
}

void LoginPanel::HidePanel() {
    node().SetActive(false);
}

// Neither choice hides the panel: it stays until HideLoginPanel is called, and each press runs the
// callback.
void LoginPanel::OnFacebookLogin() {
    _callback(SocialNetworkCode::Fb);
}

void LoginPanel::OnGuestLogin() {
    _callback(SocialNetworkCode::Guest);
}

void UserInterface::ShowLoginPanel(engine::Delegate<const std::string&> callback) {
    Obtain<LoginPanel>(TopLevelWindowsLayer()).ShowPanel(std::move(callback));
}

void UserInterface::HideLoginPanel() {
    // Find instead of Obtain: hiding a panel that was never shown should not create one.
    if (LoginPanel* panel = Find<LoginPanel>()) {
        panel->HidePanel();
    }
}

} // namespace brumvale
