#pragma once

#include "content/records/price_vo.h"
#include "engine/core/handle.h"
#include "engine/widgets/fwd.h"
#include "shop/fwd.h"
#include "ui/fwd.h"
#include "ui/window/window_with_close_button.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

/// The base of the windows that put one store product before the player as a limited offer. It shows the
/// product's amount and price, and hands the purchase to the billing facade, which credits it and thanks the
/// player; it does not listen to the outcome.
class OfferWindow : public WindowWithCloseButton {
public:
    /// The advertised discount of a money offer.
    static constexpr float discount = 0.6f;

    /// "item_coin" for a product of coins, "item_money" for one of money or an offer, else none.
    static std::optional<std::string> GetResourceID(const IBillingProduct& product);
    /// The price before the advertised discount: the currency, a blank and the price's whole part.
    static std::string OldPrice(const IBillingProduct& product);
    /// The price: the currency, a blank and the price, as the old price beside it reads.
    static std::string NewPrice(const IBillingProduct& product);

    virtual void HandlerBuyClick();

protected:
    // Parts of the window, each given the handles it fills.
    kit::Element AmountPicture();
    kit::Element NewPriceText();
    kit::Element BuyButton();
    /// A row of `count` cards for the extra items.
    kit::Element AddGoods(std::size_t count);

    /// Keeps the product and fills the amount (the row's base value of `resourceId`), the price, the title
    /// and the button.
    void Fill(const IBillingProductPtr& product, const std::optional<std::string>& resourceId);
    /// Shows the extra item `index` with the "x" prefix.
    void ShowAddGood(std::size_t index, const PriceVO& item);

    engine::Handle<PriceElement> _amount;
    engine::Handle<engine::Label> _newPrice;
    engine::Handle<ButtonWithText> _buttonText;
    std::vector<engine::Handle<PriceElement>> _addGoods;
    IBillingProductPtr _product;
};

/// The premium currency for less: the old price beside the new one, and the advertised discount.
class MoneyOfferWindow : public OfferWindow {
public:
    void Build() override;
    void Initialize(const IBillingProductPtr& product);

private:
    engine::Handle<engine::Label> _oldPrice;
    engine::Handle<SaleLabel> _discountValue;
};

/// A pack of coins with its extra items, offered when the player is short of coins.
class CoinsOfferWindow : public OfferWindow {
public:
    /// The longest list of extra items that a coins pack has.
    static constexpr std::size_t kAddGoods = 3;

    void Build() override;
    void Initialize(const IBillingProductPtr& product);
};

/// The first purchase's pack, offered once. A tap beside it closes it, and buying closes it at once.
class PromoPackOfferWindow : public OfferWindow {
public:
    static constexpr std::size_t kAddGoods = 3;

    void Build() override;
    void Initialize(const IBillingProductPtr& product);
    void HandlerBuyClick() override;

    void onFaderClick() override { OnCloseClick(); }

private:
    engine::Handle<engine::Label> _txtLimited;
};

} // namespace brumvale
