/*
 * Fills a window with the items that can be bought with one mission's currency and closes it when
 * the mission runs out. The opener sets the mission first and shows the window after. Setting it
 * takes the currency from the mission and builds the cards from the library's index of items by
 * that currency. Each card calls back after an exchange, which rebuilds the whole list, so the
 * amount held, prices and limits are read afresh. A countdown runs while the window is shown.
 */
#include "missions/ui/exchange_window.h"

#include "content/catalogue/library.h"
#include "content/texts/vantrel_texts.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/util/utils.h"
#include "gameplay/controller/game_controller.h"
#include "missions/manager/mission_manager.h"
#include "missions/mission/mission.h"
#include "missions/ui/exchange_window_item.h"
#include "ui/facade/user_interface.h"
#include "ui/kit/kit.h"
#include "ui/widgets/price_sprite.h"
#include "ui/window/windows_manager.h"

namespace brumvale {
namespace {

/// Up to four whole cards in view; more scroll, and fewer leave no empty room.
constexpr int kCardsInView = 4;
// Four cards have three gaps between them, so one gap is taken off again; the margins at both ends
// come on top. The 200 has to stay equal to the card width in the item's own source, or the view
// cuts a card.
constexpr float kListWidth = (200.0f + skin::kGap) * kCardsInView - skin::kGap + 2 * skin::kListMargin;

} // namespace

void UserInterface::OpenExchangeWindow(const MissionPtr& mission, bool child) {
    auto& window = SingleWindow<ExchangeWindow>();
    window.Initialize(mission);
    Windows().Open(window, child);
}

void ExchangeWindow::Build() {
    using namespace kit;
    const Element header = Row(PriceTag().Named("Currency").Into(_priceElement), Spacer(),
                               Pill(Icon("icons/time", 32), Caption().Named("TimeLeft").Into(_timeLeft),
                                    Number().Named("Timer").Into(_timerText)))
                               .AlignSelf(Align::Stretch);
    Mount(Dialog(
        {},
        Column(header, ScrollRow(kAuto).MaxSize(kListWidth).Justify(Align::Center).Into(_itemsContainer))));
    _cache.Attach(node(), _itemsContainer->content());
}

void ExchangeWindow::Initialize(const MissionPtr& mission) {
    _timeLeft->SetText(VantrelTexts::TXT_TIME_LEFT);
    SetExchangeMission(mission);
}

void ExchangeWindow::SetExchangeMission(const MissionPtr& mission) {
    _priceItem = mission->action_object;
    // Shows zero until Refresh() reads the amount held; it stays zero if the library offers
    // nothing for this currency.
    _priceElement->Initialize({_priceItem.value_or(""), 0});
    _mission = mission;
    SetTitle(mission->title);
    _itemsContainer->SetPosition(0);
    Refresh();
}

void ExchangeWindow::Refresh() {
    // Cleared before the early returns, so a mission without a currency or offers shows an empty
    // list and not the last mission's cards.
    _cache.Clear();
    if (!_priceItem) {
        return;
    }
    const auto& index = Library::instance().itemsWithAlterPrices();
    const auto found = index.find(*_priceItem);
    if (found == index.end()) {
        return;
    }
    const int held = GameController::Current().getResourceValue(*_priceItem);
    _priceElement->Initialize({*_priceItem, static_cast<std::uint32_t>(std::max(0, held))});
    for (const LibraryItemPtr& item : found->second) {
        // An item with two prices in this currency gets two cards, both appended under the same
        // id; its prices in other currencies are passed over.
        for (const PriceVO& price : item->alterPrices) {
            if (price.item == *_priceItem) {
                _cache.Append(item->id).SetData(item, price, {this, &ExchangeWindow::OnExchange});
            }
        }
    }
}

void ExchangeWindow::OnExchange(ExchangeWindowItem& /*row*/) {
    Refresh();
}

void ExchangeWindow::afterWindowShown() {
    StartTask(Countdown());
}

// Writes the time once a second. The text is set before the check, so the last value is shown
// before the window closes.
engine::Task ExchangeWindow::Countdown() {
    while (_mission) {
        const double left = MissionManager::Current().getMissionTimeLeft(*_mission);
        _timerText->SetText(Utils::secondsLeftToHuman(left));
        if (left <= 0) {
            // This very window: a child opened over it, such as the bank, is not what ran out.
            WindowsManager::Instance().CloseWindow(*this);
            co_return;
        }
        co_await engine::Seconds(1.0f);
    }
}

} // namespace brumvale
