/*
 * Builds the gift cards and the warning panel that covers the free gifts, with its countdown to
 * midnight. A card keeps the item given to SetData and hands it to its Callback on a click; it
 * sends nothing itself. The panel's OnShow sets the texts and starts a task that refreshes the
 * remaining time every second until it reaches zero. Both need Build to run first, since it fills
 * the handles that the other methods use.
 */
#include "friends/windows/send_gifts_window_item.h"

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/texts/vantrel_texts.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/utils.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

constexpr float kIconSize = 96.0f;
constexpr float kWarningWidth = 600.0f;
constexpr const char* kNoTime = "00:00:00";

} // namespace

void SendGiftsWindowItem::Build() {
    using namespace kit;
    // Room for two lines, so that a long name wraps rather than shrinks far below its neighbours'.
    constexpr float kTitleLineHeight = 1.1f;
    skin::Font titleFont = skin::kBody;
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = kTitleLineHeight;
    // Two lines at 1.1 times the font size: a size of 20 would give 44.
    const float titleHeight = 2 * kTitleLineHeight * titleFont.style.size;
    MountRow(node(), Card(ItemIcon({}, kIconSize).Into(_icon),
                          Text({}, titleFont).Height(titleHeight).Named("Title").Into(_title),
                          PriceButton({}, Tone::Primary, {this, &SendGiftsWindowItem::handlerBtnSendClick})
                              .Named("SendButton")
                              .Into(_button))
                         .Width(kWidth));
}

void SendGiftsWindowItem::SetData(const LibraryItemPtr& item, bool paid) {
    _libraryItem = item;
    _paid = paid;
    node().SetName(item->id);
    _title->SetText(item->title);
    _icon->Load(item);
    _button->SetPriceVisible(paid);
    // The first price entry is used, cut to a whole number. It is set for a free gift too, where
    // the button keeps it hidden.
    if (item->shopData && !item->shopData->price.empty()) {
        _button->SetPrice(static_cast<int>(item->shopData->price.front().cnt));
    }
    _button->SetTitle(VantrelTexts::TXT_SEND_GIFT_BTN_SEND);
}

void SendGiftsWindowItem::handlerBtnSendClick() {
    if (Callback) {
        Callback(_libraryItem);
    }
}

void SendGiftWarning::Build() {
    using namespace kit;
    // It covers the whole list, so that no free gift can be sent from under it.
    Element(node())
        .Fill()
        .Frame(skin::kWell)
        .Add(Column(Paragraph({}, kWarningWidth).Into(_text1), Heading().Named("Timer").Into(_timer),
                    Paragraph({}, kWarningWidth, skin::kCaption).Into(_text2),
                    Button({}, Tone::Gold, {this, &SendGiftWarning::HandlerClick})
                        .Named("PaidGiftsButton")
                        .Into(_button))
                 .Pad(skin::kGap)
                 .Pin(anchor::kCenter));
}

void SendGiftWarning::OnShow() {
    // The text may hold a backslash and an n as two characters; these become a real line break.
    _text1->SetText(StringUtils::Replace(VantrelTexts::TXT_SEND_GIFT_CANT_FREE_GIFTS, "\\n", "\n"));
    _timer->SetText(kNoTime);
    _text2->SetText(VantrelTexts::TXT_SEND_GIFT_CANT_FREE_GIFTS_PREMIUM);
    _button->SetTitle(VantrelTexts::TXT_SEND_GIFT_PREMIUM_GIFTS_BUTTON);
    refreshTimerText();
    StartTimer();
}

void SendGiftWarning::ResetTask() {
    _countDown.Stop();
}

void SendGiftWarning::StartTimer() {
    // Ends an earlier countdown, so that showing the panel twice leaves one task running.
    _countDown.Stop();
    // CountDown tests _timeLeft before its first wait, so the value must be there before the task
    // starts.
    _timeLeft = TimeManager::Instance().TimeToNextMidnight();
    _countDown = StartTask(CountDown());
}

engine::Task SendGiftWarning::CountDown() {
    while (_timeLeft > 0) {
        co_await engine::Seconds(1.0f);
        refreshTimerText();
    }
}

void SendGiftWarning::refreshTimerText() {
    // Asks for the time anew rather than taking a second off, so that late ticks don't add up to a
    // wrong display.
    _timeLeft = TimeManager::Instance().TimeToNextMidnight();
    if (_timeLeft > 0) {
        _timer->SetText(Utils::secondsLeftToHuman(_timeLeft));
    } else {
        _countDown.Stop();
        _timer->SetText(VantrelTexts::TXT_SEND_GIFT_RESTART_GAME);
    }
}

void SendGiftWarning::HandlerClick() {
    if (Callback) {
        Callback();
    }
}

} // namespace brumvale
