#pragma once

#include "ui/window/window_with_close_button.h"
#include "windows/common/pack_card.h"

#include <vector>

namespace brumvale {

/// One row of the fertiliser table: the single bag is asked of friends, the others are bought.
class BuyFertilizerWindowItem : public PackCard {
public:
    void Build();
    void Initialize(int index, int cnt, int price);
    void Refresh();

    void OnAskClick();
    void OnBuyClick();

    engine::Signal<> Bought;

private:
    engine::Handle<ButtonWithText> _askButton;
    engine::Handle<ButtonWithPrice> _buyButton;
    int _index = 0;
    int _price = 0;
};

/// Sells fertiliser for premium currency.
class BuyFertilizerWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize();

    bool CanClose() const override;
    void beforeWindowShown() override;

private:
    engine::Handle<engine::Label> _description;
    engine::Handle<engine::Node> _itemsContainer;
    std::vector<engine::Handle<BuyFertilizerWindowItem>> _items;
};

} // namespace brumvale
