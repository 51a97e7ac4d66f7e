/*
 * Moves a bar's fill towards a reported percentage. goToPercent sets the target, OnFrame brings
 * the shown value closer to it, and Reset returns both to zero. Reports also start a delayed check
 * of the connection, one at a time, which can end in the connection lost panel.
 */
#include "ui/startup/progress_bar.h"

#include "content/texts/local_texts.h"
#include "engine/widgets/layout.h"
#include "foundation/core/game.h"
#include "foundation/net/reachability.h"
#include "services/settings.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/startup/connection_lost_panel.h"

namespace brumvale {
namespace {

constexpr float kFullPercent = 100.0f;
// Counted in frames, not in time: from 0 to 100 takes at least 100 frames, about 1.7 seconds at 60
// frames a second.
constexpr float kPercentPerFrame = 1.0f;
constexpr float kSecondsBeforeOnlineCheck = 5.0f;

} // namespace

void ProgressBar::Build() {
    using namespace kit;
    node().Add<engine::Stack>();
    Element(node()).Add(Column(Layers(Picture("loading/bar"), Picture("loading/bar_fill").Into(_fill)),
                               Number().Into(_progressText))
                            .AlignItems(Align::Center)
                            .Gap(skin::kSmallGap));
    // Comes last, since it uses the fill and the label that the layout above has just stored.
    Reset();
}

void ProgressBar::Show() {
    node().SetActive(true);
}

void ProgressBar::Hide() {
    node().SetActive(false);
}

void ProgressBar::Reset() {
    _currentProgress = 0.0f;
    _targetProgress = 0.0f;
    _fill->SetFillAmount(0.0f);
    setText({});
}

void ProgressBar::setText(std::string caption) {
    _progressText->SetText(std::move(caption));
}

void ProgressBar::goToPercent(float percent) {
    // Compared with the shown value, not with the old target. At 30 on the way to 80, a report of
    // 50 lowers the target to 50, and one of 20 stops the bar at 30.
    _targetProgress = std::max(_currentProgress, percent);
    // Reports that arrive during a check neither restart its delay nor add a second one.
    if (!_anotherCheckOnline.running() && node().activeInHierarchy()) {
        _anotherCheckOnline = StartTask(CheckOnline());
    }
}

void ProgressBar::OnFrame() {
    // The minimum keeps the last step from passing the target: from 42 towards 42.5 it stops at
    // 42.5.
    _currentProgress = std::min(_currentProgress + kPercentPerFrame, _targetProgress);
    _fill->SetFillAmount(_currentProgress / kFullPercent);
}

engine::Task ProgressBar::CheckOnline() {
    co_await engine::Seconds(kSecondsBeforeOnlineCheck);
    // Counts as offline unless the check sets it.
    bool online = false;
    co_await CheckReachable(services::CurrentSettings().connectivityCheckUrl, online);
    if (!online) {
        engine::LogError("No internet connection");
        UserInterface::Instance().GetConnectionLostPanel().ShowPanel(LocalTexts::ConnectionLost(),
                                                                     &Game::Facade::RestartApplication);
    }
}

} // namespace brumvale
