/*
 * Asks a yes-or-no question on a panel that animates by itself, without the window manager, and
 * passes the answer to LoginHelper. Build wires the buttons and the end of the hide animation,
 * ShowPanel sets the texts and starts the animation, and both click handlers hide the panel before
 * they report.
 */
#include "windows/account/facebook_progress_panel.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "server/social/login_helper.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/window_animation.h"

namespace brumvale {

void UserInterface::ShowFacebookProgressPanel() {
    Obtain<FacebookProgressPanel>(TopLevelWindowsLayer()).ShowPanel();
}

void UserInterface::HideFacebookProgressPanel() {
    if (auto* panel = Find<FacebookProgressPanel>()) {
        panel->HidePanel();
    }
}

void FacebookProgressPanel::Build() {
    // The window manager's dimming is only for its own windows. This one reaches past the screen's edges
    // however far the panel is scaled down.
    constexpr float kOverhang = 720.0f;
    kit::Element(node().AddChild("Fader"))
        .With<engine::Image>(skin::kFader)
        .Fill(-kOverhang)
        .widget()
        .SetIgnoreLayout();

    const engine::Callback cancel{this, &FacebookProgressPanel::OnCancelClick};
    MountQuestion(NPC::SECRETARY, {this, &FacebookProgressPanel::OnConfirmClick}, cancel);
    _closeButton->Clicked.Add(cancel);
    _windowAnimation = node().Get<WindowAnimation>();
    // The node is switched off only when the hide animation has ended, so it stays active, and
    // HidePanel still acts on it, until then.
    _windowAnimation->HideFinish.Add({this, [this](WindowAnimation&) { node().SetActive(false); }});
}

void FacebookProgressPanel::ShowPanel() {
    // Texts are set at each showing and not in Build, so the panel shows what they hold at that
    // moment.
    SetTitle(VantrelTexts::TXT_FACEBOOK_PROGRESS_TITLE);
    Ask(VantrelTexts::TXT_FACEBOOK_PROGRESS_TEXT, VantrelTexts::TXT_BTN_OK, VantrelTexts::TXT_BTN_CANCEL);
    node().SetActive(true);
    _windowAnimation->Show();
}

void FacebookProgressPanel::HidePanel() {
    // ResetTask comes here whether or not the panel is up; a panel that is switched off must not
    // start a hide animation.
    if (node().activeSelf()) {
        _windowAnimation->Hide();
    }
}

void FacebookProgressPanel::OnConfirmClick() {
    AudioManager::PlayClick();
    HidePanel();
    LoginHelper::FinishMoveToFacebook();
}

void FacebookProgressPanel::OnCancelClick() {
    AudioManager::PlayClick();
    HidePanel();
    LoginHelper::CallOffMoveToFacebook();
}

} // namespace brumvale
