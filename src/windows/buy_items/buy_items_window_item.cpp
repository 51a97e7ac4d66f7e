/*
 * Draws one needed good as a card and works out what the missing units cost. Initialize stores the
 * good and the counts, and Refresh derives from them whether the card shows a price, a tick or
 * neither. The owned count is read from the game controller each time, so Refresh has to be called
 * after a purchase to bring the card up to date. Clicks are passed on as signals, and the window
 * that owns the row does the buying.
 */
#include "windows/buy_items/buy_items_window_item.h"

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "content/texts/vantrel_texts.h"
#include "gameplay/controller/game_controller.h"
#include "ui/kit/kit.h"

namespace brumvale {

void BuyItemsWindowItem::Build() {
    using namespace kit;
    using Self = BuyItemsWindowItem;
    // The buttons and the tick share one place, so Refresh switches the price button and the tick
    // rather than moving anything.
    const Element actions = Layers(
        PriceListButton({}, Tone::Gold, {this, &Self::HandlerBuyClick}).Named("BuyButton").Into(_buttonBuy),
        Button({}, Tone::Info, {this, &Self::HandlerAskClick}).Hidden().Into(_buttonAsk),
        Button({}, Tone::Info, {this, &Self::HandlerDeliverClick}).Hidden().Into(_buttonDeliver),
        Button({}, Tone::Disabled, {this, &Self::HandlerDeliverDisabledClick})
            .Hidden()
            .Into(_buttonDeliverDisabled),
        Icon("icons/check", 56).Named("Ready").Into(_checkReady));
    // Room for two lines, so that a long name wraps rather than shrinks far below its neighbours'.
    constexpr float kTitleSize = 24.0f;
    constexpr float kTitleLineHeight = 1.1f;
    // 2 * 1.1 * 24 gives a height of 52.8.
    constexpr float kTitleHeight = 2 * kTitleLineHeight * kTitleSize;
    skin::Font titleFont = skin::Plain(kTitleSize, skin::kDarkInk);
    titleFont.style.wrap = true;
    titleFont.style.lineHeight = kTitleLineHeight;
    MountRow(node(),
             Card(Text({}, titleFont).Height(kTitleHeight).Named("Title").Into(_titleText),
                  Row(Disc(ItemIcon({}, 104).Into(_assetIcon), 148)),
                  Row(Pill(Number().Into(_countText))).Into(_countPlate), actions.Height(skin::kButtonHeight))
                 .Width(270));
}

void BuyItemsWindowItem::Initialize(const LibraryItemPtr& libraryItem, int neededCount, int deliveredCount,
                                    BuyItemsMode mode) {
    _libraryItem = libraryItem;
    _neededCount = neededCount;
    _deliveredCount = deliveredCount;
    _buttonBuy->SetTitle(VantrelTexts::TXT_SHOP_BTN_BUY);
    _buttonAsk->SetTitle(VantrelTexts::TXT_BTN_ASK);
    _buttonDeliver->SetTitle(VantrelTexts::TXT_BTN_DELIVER_ITEMS);
    _buttonDeliverDisabled->SetTitle(VantrelTexts::TXT_BTN_DELIVER_ITEMS);
    _titleText->SetText(libraryItem->title);
    _assetIcon->Load(libraryItem);
    // The count is left out for a collection.
    _countPlate->SetActive(mode != BuyItemsMode::BuyCollectionItem);
    Refresh();
}

void BuyItemsWindowItem::Refresh() {
    const int missing = _neededCount - TotalCount();
    // A good that is missing but has no shop data gets neither the price button nor the tick.
    const bool forSale = missing > 0 && _libraryItem->shopData;
    TextColorSetter::SetRequiredCount(*_countText, TotalCount(), _neededCount);
    _checkReady->SetActive(missing <= 0);
    _buttonBuy->node().SetActive(forSale);
    if (forSale) {
        // A copy, since multiplying the entries in place would change the catalogue's unit price.
        // With 6 units missing, a unit price of 5 becomes 30. The cast to unsigned holds because
        // missing is above zero here.
        PriceList price = _libraryItem->shopData->price;
        for (PriceVO& entry : price) {
            entry.cnt *= static_cast<std::uint32_t>(missing);
        }
        _buttonBuy->SetPrice(price);
    }
}

int BuyItemsWindowItem::TotalCount() const {
    return GameController::Current().getResourceValue(_libraryItem->id) + _deliveredCount;
}

} // namespace brumvale
