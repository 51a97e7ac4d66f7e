/*
 * Shows a row of day cards and hands out today's gift at a press of the button. Build creates the
 * cards once, and beforeWindowShown refills them from CurrentDay at each showing, so CurrentDay
 * has to be set before the window is opened.
 */
#include "windows/bonuses/daily_bonus_window.h"

#include "content/records/constants.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/sound/audio_manager.h"
#include "gameplay/controller/game_controller.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/window/windows_manager.h"
#include "windows/common/celebration.h"

namespace brumvale {
namespace {

// GetDayText has texts for indexes 0 to 4; a sixth card would get an empty heading.
constexpr int kDaysShown = 5;

} // namespace

void UserInterface::ShowDailyBonusWindow(int day) {
    auto& window = SingleWindow<DailyBonusWindow>();
    window.CurrentDay = day;
    Windows().OpenMain(window);
}

void DailyBonusWindow::Build() {
    using namespace kit;
    const Element days = Row().Named("Days").Gap(10);
    for (int day = 0; day < kDaysShown; ++day) {
        _items.emplace_back(TemplatesList::Instantiate<DailyBonusWindowItem>(days.node()));
    }
    Mount(Dialog({}, Column(Speech(Portrait(NPC::HUCKSTER, 156), Paragraph({}, 560).Into(_description)), days,
                            Row(Button({}, Tone::Primary, {this, &DailyBonusWindow::OnTakeClick})
                                    .Named("TakeButton")
                                    .MinSize(240)
                                    .Into(_takeButton)))));
}

void DailyBonusWindow::beforeWindowShown() {
    SetTitle(VantrelTexts::TXT_DAILY_BONUS_TITLE);
    _description->SetText(VantrelTexts::TXT_DAILY_BONUS_DESCRIPTION);
    _takeButton->SetTitle(VantrelTexts::TXT_DAILY_BONUS_BTN_TAKE);
    for (int day = 0; day < kDaysShown; ++day) {
        _items[day]->SetDay(day);
        // CurrentDay counts from 1 and `day` from 0. With CurrentDay 3 the cards get -2, -1, 0, 1
        // and 2, so the third one is today's.
        _items[day]->SetRelativeDay(day + 1 - CurrentDay);
    }
}

void DailyBonusWindow::OnTakeClick() {
    AudioManager::PlayClick();
    // No card matches when CurrentDay lies outside the row: 6 gives -5 to -1. The bonus is then
    // still taken, with a default Point in place of a card's position.
    const auto today =
        std::ranges::find_if(_items, [](const auto& card) { return card->RelativeDay() == 0; });
    GameController::Current().takeDailyBonus(today == _items.end() ? Point()
                                                                   : LaunchPointOf((*today)->node()));
    Close();
    TakeClick.Emit();
}

} // namespace brumvale
