#pragma once

#include "engine/core/signal.h"
#include "engine/widgets/fwd.h"
#include "engine/widgets/label.h"
#include "foundation/fwd.h"
#include "shop/fwd.h"
#include "ui/fwd.h"
#include "ui/kit/element.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {
class PriceElement;

/// One card of the bank: a fixed store product, the amount it gives with the running money discount and
/// the first payment's doubling, its extra items and its price. Its buy button raises `BuyClick`.
class BankWindowProductBundle : public engine::Component {
public:
    enum class BundleID {
        Money20,
        Money50,
        Money100,
        Money200,
        Money500,
        Money1000,
        Coins1000,
        Coins2500,
        Coins5000,
        Coins10000,
        Coins25000,
        Coins50000,
        Money20_bundle,
        Money50_bundle,
        Money100_bundle,
        Money200_bundle,
        Money500_bundle,
        Money1000_bundle,
        Coins1000_bundle,
        Coins2500_bundle,
        Coins5000_bundle,
        Coins10000_bundle,
        Coins25000_bundle,
        Coins50000_bundle,
    };

    /// Set, not added, by the pane that holds the card.
    engine::Delegate<BankWindowProductBundle&> BuyClick;
    BundleID Bundle = BundleID::Money20;

    /// A card named for its product, with that many placeholders for extra items.
    static kit::Element Create(BundleID bundle, int placeholders);
    static std::optional<std::string> ProductID(BundleID bundle);
    /// The text id of the card's title, empty for a card that is not a bundle.
    static std::string GetBundleTitleString(BundleID bundle);
    /// The resource that the product's row of the product table credits; empty for a product it lacks.
    static std::string GetResourceID(std::string_view productId);
    /// Every card the bank can show, in the order of `BundleID`.
    static std::vector<BundleID> AllBundles();

    void Initialize(const IBillingProductPtr& product, int discountValue, bool firstPayment);
    void HandlerBuyClick();
    void PlayOpenCardAnimation();

    const IBillingProductPtr& Product() const { return _product; }
    int DiscountValue() const { return _discountValue; }
    bool FirstPayment() const { return _firstPayment; }
    int TotalValue() const { return _totalValue; }
    int Multiplier() const { return _firstPayment ? 2 : 1; }
    int BaseValue() const;
    int ConstantDiscountValue() const;
    std::string ResourceId() const;
    float Price() const;
    std::string Currency() const;

private:
    void Build(int placeholders);

    IBillingProductPtr _product;
    int _discountValue = 0;
    bool _firstPayment = false;
    int _totalValue = 0;
    engine::Handle<engine::Label> _titleText;
    engine::Handle<AssetIcon> _picture;
    engine::Handle<PriceElement> _mainProduct;
    engine::Handle<engine::Label> _amountText;
    /// Of the amount, as it is when the doubling of the first payment is over.
    engine::TextStyle _amountStyle;
    engine::Color _amountColor;
    std::vector<engine::Handle<PriceElement>> _additionalProducts;
    engine::Handle<ButtonWithText> _buttonBuy;
};

} // namespace brumvale
