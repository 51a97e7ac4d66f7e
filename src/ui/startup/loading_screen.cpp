/*
 * Lays out the scenery, logo, notices, bar and version of the loading screen, and switches them on
 * and off. ShowLoading and HideLoading handle the screen and its bar together, while ShowScreen
 * and HideScreen leave the bar's own state alone. Other code reports progress through the bar that
 * GetProgressBar hands out.
 */
#include "ui/startup/loading_screen.h"

#include "content/texts/local_texts.h"
#include "engine/platform/system.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/startup/loading_scenery.h"

namespace brumvale {
namespace {

constexpr float kMargin = 18.0f;
constexpr float kFooterLift = 34.0f;
constexpr float kNoticeWidth = 760.0f;

const char* LogoPicture() {
    return LocalTexts::Language == LocalTexts::Russian ? "loading/logo_ru" : "loading/logo";
}

kit::Element Notice(const std::string& text) {
    return kit::Pill(kit::Paragraph(text, kNoticeWidth, skin::kNumber)).Pad({26, 14});
}

} // namespace

void LoadingScreen::Build() {
    using namespace kit;
    // The scenery also keeps the pointer from the game below.
    TemplatesList::Instantiate<LoadingScenery>(node());
    // Created first and then wrapped in an Element below, which puts it in the column under the
    // notices.
    _progressBar = TemplatesList::Instantiate<ProgressBar>(node());
    const std::string news = LocalTexts::LoadingScreenNews();

    // Vertical offsets count upwards: the logo hangs kMargin below the top edge, and the column
    // stands kFooterLift above the bottom. Without news its notice is hidden, so no empty pill is
    // left.
    Element(node()).Fill().Add(
        Picture(LogoPicture()).Named("Logo").Pin(anchor::kTop, {0, -kMargin}),
        Column(Notice(news).Named("News").Hidden(news.empty()),
               Notice(LocalTexts::NetworkWarningText()).Named("Warning").Hidden().Into(_warning),
               Element(_progressBar->node()))
            .AlignItems(Align::Center)
            .Pin(anchor::kBottom, {0, kFooterLift}),
        Text(LocalTexts::VersionText() + " " + engine::AppVersion(), skin::Outlined(16))
            .Named("Version")
            .Pin(anchor::kBottomRight, {-kMargin, kMargin / 2}));
}

void LoadingScreen::ShowScreen() {
    node().SetActive(true);
}

void LoadingScreen::HideScreen() {
    node().SetActive(false);
}

void LoadingScreen::ShowLoading() {
    ShowScreen();
    _progressBar->Show();
    _progressBar->Reset();
    // Comes after Reset, which clears the caption.
    _progressBar->setText(LocalTexts::Loading());
}

void LoadingScreen::HideLoading() {
    HideScreen();
    _progressBar->Hide();
}

// The warning has a state of its own: hiding the screen does not reset it, so it stays on until
// HideWarning.
void LoadingScreen::ShowWarning() {
    _warning->SetActive(true);
}

void LoadingScreen::HideWarning() {
    _warning->SetActive(false);
}

LoadingScreen& UserInterface::GetLoadingScreen() {
    if (!Find<LoadingScreen>()) {
        // Hidden just when it is created. Progress reports fetch the screen through here too, and
        // hiding it on every call would take it away in the middle of loading.
        Obtain<LoadingScreen>(LoadingLayer()).HideScreen();
    }
    return *Find<LoadingScreen>();
}

} // namespace brumvale
