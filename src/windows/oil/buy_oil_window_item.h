#pragma once

#include "engine/core/signal.h"
#include "windows/common/pack_card.h"

namespace brumvale {

class SaleLabel;

/// One pack of the fuel shop. A pack that the player holds is used; else a canister is asked of friends and
/// the others are bought.
class BuyOilWindowItem : public PackCard {
public:
    static std::string_view GetLibraryItemIdByIndex(int index);

    void Build();
    void Initialize(int index, int cnt, int price);
    void Refresh();

    void OnAskClick();
    void OnUseClick();
    void OnBuyClick();

    /// Each with the pack's index.
    engine::Signal<int> AskClick;
    engine::Signal<int> BuyClick;
    engine::Signal<int> UseClick;
    /// The pack was bought at its full price.
    engine::Signal<> Bought;

private:
    bool BuyOnSale();

    engine::Handle<ButtonWithText> _askButton;
    engine::Handle<ButtonWithText> _useButton;
    engine::Handle<ButtonWithPrice> _buyButton;
    engine::Handle<SaleLabel> _saleLabel;
    int _index = 0;
    int _price = 0;
    std::string _libraryItemId;
};

/// The card that offers a full tank for watching a video.
class BuyOilWindowItemAds : public PackCard {
public:
    void Build();
    void Initialize();
    void Refresh();
    void OnWatchAdClick() { WatchAdClick.Emit(); }

    engine::Signal<> WatchAdClick;

private:
    engine::Handle<ButtonWithText> _watchAdButton;
};

} // namespace brumvale
