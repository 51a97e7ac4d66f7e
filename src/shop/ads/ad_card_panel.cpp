/*
 * Shows a card in place of a video and tells its outcome through the one report callback that
 * `Present` stores. Opened comes first, Earned follows when the countdown runs out, and Closed or
 * Failed ends the card through `End`. Earning does not close the card: it stays up, with the
 * callback still held, until the player presses a button.
 */
#include "shop/ads/ad_card_panel.h"

#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "foundation/sound/audio_manager.h"
#include "services/settings.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using services::AdCardEvent;

constexpr float kTextWidth = 560.0f;
constexpr float kPictureSize = 190.0f;
constexpr engine::Insets kPadding{48, 34, 48, 40};

} // namespace

void AdCardPanel::Present(int seconds, services::AdCard::Report report) {
    UserInterface& ui = UserInterface::Instance();
    auto& panel = ui.Obtain<AdCardPanel>(ui.TopLevelWindowsLayer());
    // A card that is still up is closed first, as a video that the player left.
    panel.End(AdCardEvent::Closed);

    panel._report = std::move(report);
    panel._failButton->SetActive(services::CurrentSettings().demoFailures);
    panel.node().MoveToLast();
    panel.node().SetActive(true);
    // Reported before the countdown starts, so Opened precedes Earned even when `seconds` is 0.
    panel._report(AdCardEvent::Opened);
    panel.StartTask(panel.CountDown(seconds));
}

void AdCardPanel::Build() {
    using namespace kit;
    Element(node())
        .Fill()
        .With<engine::Image>(skin::kFader)
        .Add(Column(Heading(VantrelTexts::TXT_AD_CARD_TITLE),
                    Shine(Icon("hud/shop", kPictureSize * 0.6f), kPictureSize),
                    Paragraph(VantrelTexts::TXT_AD_CARD_TEXT, kTextWidth),
                    Pill(Number().Named("Countdown").Into(_countdown)).MinSize(260),
                    Row(Button(VantrelTexts::TXT_AD_CARD_FAIL, Tone::Quiet, {this, &AdCardPanel::OnFailClick})
                            .Named("FailButton")
                            .Into(_failButton),
                        Button(VantrelTexts::TXT_BTN_CLOSE, Tone::Primary, {this, &AdCardPanel::OnCloseClick})
                            .Named("CloseButton")))
                 .Named("AdCard")
                 .Frame(skin::kPopup)
                 .Pad(kPadding)
                 .Pin(anchor::kCenter));
}

engine::Task AdCardPanel::CountDown(int seconds) {
    // With `seconds` 3 the label shows 3, 2 and 1 for a second each, then Earned is reported; 0 or
    // less skips straight to Earned.
    for (int left = seconds; left > 0; --left) {
        _countdown->SetText(FillText(VantrelTexts::TXT_AD_CARD_COUNTDOWN, left));
        co_await engine::Seconds(1.0f);
    }
    _countdown->SetText(VantrelTexts::TXT_AD_CARD_EARNED);
    _report(AdCardEvent::Earned);
}

void AdCardPanel::OnCloseClick() {
    AudioManager::PlayClick();
    End(AdCardEvent::Closed);
}

void AdCardPanel::OnFailClick() {
    AudioManager::PlayClick();
    End(AdCardEvent::Failed);
}

// The countdown is stopped first, or it could still report Earned after the end. The callback is
// moved out of `_report` before it is called, so if it presents another card at once, the new
// card's callback is not overwritten.
void AdCardPanel::End(AdCardEvent event) {
    StopTasks();
    node().SetActive(false);
    std::exchange(_report, {})(event);
}

void AdCardPanel::ResetTask() {
    StopTasks();
    _report = {};
    node().SetActive(false);
}

} // namespace brumvale
