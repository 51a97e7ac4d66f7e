/*
 * Draws one day's card, which its window fills again at each showing. SetDay chooses the heading
 * and the gift, while SetRelativeDay sets the comment and, through SetState, the frame, rays and
 * tick.
 */
#include "windows/bonuses/daily_bonus_window_item.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/line_layout.h"
#include "ui/kit/kit.h"

namespace brumvale {
namespace {

using Texts = VantrelTexts;

constexpr float kGiftSize = 84.0f;

/// The first entry of the day's reward, or a wrapped present when the server has named none.
kit::Element GiftOf(int day) {
    using namespace kit;
    const std::vector<PriceList>& table = VantrelGlobals::DailyBonusTable;
    // The emptiness test comes first because the remainder by a size of zero is undefined. Days
    // past the end wrap round: with three entries, day 4 takes entry 1.
    if (table.empty() || table[day % table.size()].empty()) {
        return Icon("icons/gift", kGiftSize);
    }
    const PriceVO& gift = table[day % table.size()].front();
    return Column(Row(ItemIcon(gift.item, kGiftSize)), Number(std::to_string(gift.cnt))).Gap(0);
}

} // namespace

std::string DailyBonusWindowItem::GetDayText(int index) {
    // Pointers rather than copies, so only the chosen text is copied, as it stands at the time of
    // the call.
    const std::array days{&Texts::TXT_DAILY_DAY_1, &Texts::TXT_DAILY_DAY_2, &Texts::TXT_DAILY_DAY_3,
                          &Texts::TXT_DAILY_DAY_4, &Texts::TXT_DAILY_DAY_5};
    // std::ssize is signed, so a negative index compares correctly. Index 4 gives the fifth text;
    // -1 and 5 give an empty string.
    return index >= 0 && index < std::ssize(days) ? *days[index] : std::string();
}

void DailyBonusWindowItem::Build() {
    using namespace kit;
    const Element tick = Layers(Icon(skin::kTick, 24))
                             .Named("Received")
                             .With<engine::Image>(skin::Find(skin::Shape::Round, Tone::Primary))
                             .Size(42);
    Element(node())
        .With<engine::Column>(skin::kSmallGap)
        .Frame(skin::kCard)
        .Pad({10, 12, 10, 14})
        .Width(152)
        .Add(Heading().Into(_dayText),
             Layers(Shine(Layers(), 104).Into(_rays), Layers().Into(_gift)).Height(124),
             Text({}, skin::Plain(21, skin::kGoodInk)).Height(32).Into(_commentText),
             tick.Pin(anchor::kBottom, {0, 12}).Into(_tick));
}

void DailyBonusWindowItem::SetDay(int index) {
    _dayText->SetText(GetDayText(index));
    // The card is reused, so the gift of the previous showing has to go or the new one would be
    // added beside it.
    _gift->DestroyChildren();
    GiftOf(index).Under(*_gift);
}

void DailyBonusWindowItem::SetRelativeDay(int relativeDay) {
    _relativeDay = relativeDay;
    if (relativeDay == 0) {
        SetState(StateEnum::Current);
        _commentText->SetText(Texts::TXT_DAILY_BONUS_TODAY);
    } else {
        SetState(relativeDay < 0 ? StateEnum::Received : StateEnum::NotReceived);
        // Only today and tomorrow are named. A relative day of 2 or -1 clears the label, which may
        // still hold a comment from an earlier showing.
        _commentText->SetText(relativeDay == 1 ? Texts::TXT_DAILY_BONUS_TOMORROW : "");
    }
}

void DailyBonusWindowItem::SetState(StateEnum state) {
    // Current and received days share the gold frame; the rays and the tick tell them apart. All
    // three parts are set on each call, so nothing of the former state remains.
    kit::Element(node()).Frame(state == StateEnum::NotReceived ? skin::kCard : skin::kCardGold);
    _rays->SetActive(state == StateEnum::Current);
    _tick->SetActive(state == StateEnum::Received);
}

} // namespace brumvale
