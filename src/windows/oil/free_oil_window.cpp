/*
 * Shows how long a period of free fuel still lasts, in a window that counts down to its end.
 * Initialize turns the given start and length into a finish time and fills in the texts, and
 * ShowTimeLeft compares that time with the clock at each frame. Build has to run first, since it
 * creates the labels and the button that the other methods write to.
 */
#include "windows/oil/free_oil_window.h"

#include "content/texts/vantrel_texts.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/utils.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {

void UserInterface::ShowFreeOilWindow(std::uint32_t startTime, std::uint32_t duration) {
    auto& window = SingleWindow<FreeOilWindow>();
    window.Initialize(startTime, duration);
    Windows().OpenMain(window);
}

void FreeOilWindow::Build() {
    using namespace kit;
    const Element pump = Shine(Icon("hud/fuel", 136), 180)
                             .Add(Icon("hud/infinity", 76).Pin(anchor::kBottomRight, {8, 0}),
                                  Twinkles({260, 190}).Pin(anchor::kCenter));
    const Element countDown = Pill(Icon("icons/time"), Number().Named("CountDown").Into(_countDownText));
    Mount(Dialog({}, Column(Row(pump), Paragraph().Into(_descriptionText), Row(countDown.MinSize(220)),
                            Row(Button({}, Tone::Primary, {this, &FreeOilWindow::OnOkClick})
                                    .Named("OkButton")
                                    .MinSize(220)
                                    .Into(_okButton)))));
}

void FreeOilWindow::Initialize(std::uint32_t startTime, std::uint32_t duration) {
    _finishTime = startTime + duration;
    SetTitle(VantrelTexts::TXT_FREE_OIL_WINDOW_TITLE);
    _okButton->SetTitle(VantrelTexts::TXT_BTN_OK);
    _descriptionText->SetText(VantrelTexts::TXT_FREE_OIL_WINDOW_DESCRIPTION);
    _descriptionText->node().SetActive(!VantrelTexts::TXT_FREE_OIL_WINDOW_DESCRIPTION.empty());
    ShowTimeLeft();
}

void FreeOilWindow::ShowTimeLeft() {
    const std::uint32_t now = TimeManager::Instance().UnixTimeRound();
    // The times are unsigned, so they are compared before the subtraction. With a finish at 1000
    // and a clock at 1005 the difference would wrap round to a huge number; 0 is shown instead.
    _countDownText->SetText(Utils::secondsLeftToHuman(_finishTime > now ? _finishTime - now : 0));
}

} // namespace brumvale
