/*
 * Shows one item for exchange on a pooled card and sends the exchange when its button is clicked.
 * SetData() binds the item, price and callback, and works out what the button and counters show.
 * These are snapshots: after a click the callback lets the owner rebuild its cards, and that
 * brings the new amounts in.
 */
#include "missions/ui/exchange_window_item.h"

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/icons/asset_icon.h"
#include "engine/widgets/label.h"
#include "engine/widgets/line_layout.h"
#include "gameplay/boosts/boost_manager.h"
#include "gameplay/controller/game_controller.h"
#include "server/session/vantrel.h"
#include "ui/kit/kit.h"
#include "ui/widgets/buttons.h"
#include "windows/common/celebration.h"

#include <fmt/format.h>

namespace brumvale {
namespace {

constexpr float kCardWidth = 200.0f;
constexpr float kIconSize = 96.0f;
constexpr int kOnePiece = 1;

} // namespace

void ExchangeWindowItem::Build() {
    using namespace kit;
    const Element inventory =
        Row(Icon("hud/warehouse", 28), Number().Named("Owned").Into(_txtInventoryCount)).Gap(4);
    const Element card = Card(Text({}, skin::kHeading).Named("Title").MaxSize(kCardWidth - 24).Into(_title),
                              Layers(ItemIcon({}, kIconSize).Into(_icon),
                                     Pill(Number().Named("Count").Into(_txtCount)).Pin(anchor::kBottomRight)),
                              inventory.Named("Inventory").Into(_inventoryBlock),
                              PriceListButton({}, Tone::Gold, {this, &ExchangeWindowItem::OnClick})
                                  .Named("ExchangeButton")
                                  .Into(_btnExchange))
                             .Width(kCardWidth);
    Element(node()).With<engine::Column>(0.0f).Add(card);
}

// The item has to be stored before the counter and button are set, since limit(), quantity() and
// limitReached() all read it and give 0 or false without one.
void ExchangeWindowItem::SetData(const LibraryItemPtr& targetItem, const PriceVO& price,
                                 engine::Delegate<ExchangeWindowItem&> callback) {
    _title->SetText(targetItem->title);
    _icon->Load(targetItem);
    Callback = std::move(callback);
    _libraryItem = targetItem;
    SetPrice(price);
    // With a limit of 5 and 2 already taken this reads "2/5". With a limit of 0 the text is empty,
    // and the next line hides the pill around it.
    _txtCount->SetText(limit() >= 1 ? fmt::format("{}/{}", quantity(), limit()) : std::string());
    _txtCount->node().parent()->SetActive(limit() >= 1);
    const GameController& game = GameController::Current();
    _canExchange = game.getResourceValue(price.item) >= static_cast<int>(price.cnt);
    // A used-up limit removes the button, while too little currency only greys it out, so the
    // player still sees the price.
    _btnExchange->node().SetActive(!limitReached());
    _btnExchange->SetInteractable(_canExchange);
    const int owned = game.getResourceValue(targetItem->id);
    const bool misc = targetItem->shopData && targetItem->shopData->tabMisc != 0;
    // The owned count appears even at zero for boosters and for items of the misc tab; other items
    // show it only once the player has some.
    _inventoryBlock->SetActive(BoostManager::checkItemIsBooster(targetItem->id) || owned > 0 || misc);
    _txtInventoryCount->SetText(std::to_string(owned));
}

void ExchangeWindowItem::SetPrice(const PriceVO& price) {
    _price = price;
    _btnExchange->SetPrice({price});
}

int ExchangeWindowItem::limit() const {
    if (!_libraryItem) {
        return 0;
    }
    // An exchange limit of its own wins over the general limit. quantity() makes the same test,
    // and the two must stay in step: otherwise exchanges made would be measured against a limit on
    // ownership.
    return _libraryItem->exchangeLimit != 0 ? _libraryItem->exchangeLimit : _libraryItem->limit();
}

int ExchangeWindowItem::quantity() const {
    if (!_libraryItem) {
        return 0;
    }
    return _libraryItem->exchangeLimit != 0
               ? _libraryItem->exchangedTimes
               : GameController::Current().getResourceValueTotalWithChilds(_libraryItem->id, false);
}

bool ExchangeWindowItem::limitReached() const {
    // A limit below 1 means none, so it is never reached; with a limit of 3, a quantity of 3 or
    // more reaches it.
    return limit() >= 1 && quantity() >= limit();
}

void ExchangeWindowItem::OnClick() {
    // Uses the answer SetData() stored, not the player's present amount.
    if (!_canExchange || !_libraryItem) {
        return;
    }
    if (Vantrel* root = Vantrel::instance()) {
        root->handlerExchageItem(_libraryItem, kOnePiece, _price, LaunchPointOf(_icon->node()));
    }
    // The list is rebuilt, and this row may be handed to another item.
    const engine::Delegate<ExchangeWindowItem&> callback = Callback;
    callback(*this);
}

} // namespace brumvale
