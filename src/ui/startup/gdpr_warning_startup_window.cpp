#include "ui/startup/gdpr_warning_startup_window.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/local_texts.h"
#include "engine/http/http.h"
#include "engine/platform/system.h"
#include "engine/widgets/label.h"
#include "foundation/sound/audio_manager.h"
#include "foundation/storage/local_storage.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"

#include <string_view>

namespace brumvale {
namespace {

/// The welcome is the longest text of any window: a narrower one would stand very tall on a small screen.
constexpr float kWelcomeTextWidth = 640.0f;
/// How long a page may take to come before the browser is asked instead.
constexpr float kPageSeconds = 10.0f;

/// "https://host:port" of an address; empty for one without a scheme.
std::string_view OriginOf(std::string_view url) {
    const size_t scheme = url.find("://");
    return scheme == std::string_view::npos ? std::string_view()
                                            : url.substr(0, url.find_first_of("/?#", scheme + 3));
}

} // namespace

void GDPRWarningStartupWindow::Build() {
    using namespace kit;
    using Self = GDPRWarningStartupWindow;
    const Element dialog = Dialog(
        LocalTexts::Welcome(),
        Column(
            // The buttons are wider than the speech in some languages: the bubble keeps to its text all the
            // same.
            Speech(Portrait(NPC::SECRETARY), Paragraph(LocalTexts::WelcomeText(), kWelcomeTextWidth))
                .AlignSelf(Align::Center),
            Row(Button(LocalTexts::EULA(), Tone::Quiet, {this, &Self::HandlerEULAClick}).Named("TermsButton"),
                Button(LocalTexts::Policy(), Tone::Quiet, {this, &Self::handlerPolicyClick})
                    .Named("PolicyButton"),
                Button(LocalTexts::Agree(), Tone::Primary, {this, &Self::HandlerOk}).Named("AgreeButton")),
            Caption().Named("Address").Into(_addressText).Hidden()));
    dialog.node().FindByName("CloseButton")->DestroyNow();
    Mount(dialog);
}

void GDPRWarningStartupWindow::OpenPage(const std::string& url, const std::string& title) {
    AudioManager::PlayClick();
    _addressText->node().SetActive(false);
    // A plain page reads well in the game, and the game's own server has a certificate that only the game
    // trusts, which a browser would warn against. Any other page is the browser's.
    engine::Scene::Get<engine::Http>().Send(
        {.url = url + "?lang=" + LocalTexts::Language, .timeoutSeconds = kPageSeconds},
        {this, [this, url, title](const engine::HttpResponse& reply) {
             if (!node().activeInHierarchy()) {
                 return;
             }
             // Only the page host's own text is shown as the game's: not one that a redirect brought from
             // elsewhere, nor over plain http from an https address.
             const bool fromHost = !OriginOf(url).empty() && OriginOf(reply.finalUrl) == OriginOf(url);
             const bool plain = reply.ok() && fromHost &&
                                reply.Header("Content-Type").value_or("").starts_with("text/plain");
             if (plain) {
                 UserInterface::Instance().ShowPageWindow(title, reply.body);
                 return;
             }
             engine::Scene::Get<engine::Device>().OpenUrl(url, {this, [this, url] { ShowAddress(url); }});
         }});
}

void GDPRWarningStartupWindow::ShowAddress(const std::string& url) {
    _addressText->SetText(url);
    _addressText->node().SetActive(true);
}

void GDPRWarningStartupWindow::HandlerEULAClick() {
    OpenPage(VantrelGlobals::EULA_URL, LocalTexts::EULA());
}

void GDPRWarningStartupWindow::handlerPolicyClick() {
    OpenPage(VantrelGlobals::PRIVACY_POLICY_URL, LocalTexts::Policy());
}

void GDPRWarningStartupWindow::HandlerOk() {
    AudioManager::PlayClick();
    Close();
    LocalStorage::SetInt(kAcceptedKey, 1);
    LocalStorage::Save();
    OnAgree();
}

void GDPRWarningStartupWindow::beforeWindowShown() {
    UserInterface::Instance().SuspendTutorialArrow(true);
}

void GDPRWarningStartupWindow::afterWindowHidden() {
    UserInterface::Instance().SuspendTutorialArrow(false);
}

void UserInterface::ShowGDPRWindow(engine::Callback onAgree) {
    auto& window = SingleWindow<GDPRWarningStartupWindow>();
    window.OnAgree = std::move(onAgree);
    Windows().OpenMain(window);
}

} // namespace brumvale
