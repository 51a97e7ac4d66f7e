/*
 * Passes the progress of bundle loading on to the loading screen's bar, which it looks up afresh
 * on each call instead of keeping a handle.
 */
#include "ui/startup/bundle_progress_bar.h"

#include "content/texts/local_texts.h"
#include "foundation/loading/assets_manager_new.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/loading_screen.h"
#include "ui/startup/progress_bar.h"

namespace brumvale {
namespace {

ProgressBar& Bar() {
    return UserInterface::Instance().GetLoadingScreen().GetProgressBar();
}

} // namespace

BundleProgressBar& BundleProgressBar::Get() {
    struct Slot : engine::System {
        BundleProgressBar bar;
    };
    return engine::Scene::Get<Slot>().bar;
}

void BundleProgressBar::BeginCheck() {
    BeginDownload();
    // Must follow BeginDownload, whose Reset clears the caption.
    Bar().setText(LocalTexts::CheckForUpdates());
}

void BundleProgressBar::BeginDownload() {
    Bar().Show();
    Bar().Reset();
}

void BundleProgressBar::ShowPercent(float percent) {
    // More than a move of the bar: goToPercent may also start the check that the machine is
    // online, which it does just while the bar is visible in the scene.
    Bar().goToPercent(percent);
}

void BundleProgressBar::ShowDownloaded(std::int64_t bytes, std::int64_t total) {
    Bar().setText(fmt::format("{} {} {} {}", LocalTexts::Downloading(), AssetsManagerNew::ToMb(bytes),
                              LocalTexts::OfString(), AssetsManagerNew::ToMb(total)));
}

void BundleProgressBar::Finish() {
    Bar().Hide();
}

} // namespace brumvale
