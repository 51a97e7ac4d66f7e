#pragma once

#include "content/records/value_records.h"
#include "engine/core/signal.h"
#include "engine/scene/task.h"
#include "engine/widgets/fwd.h"
#include "foundation/core/cache.h"
#include "foundation/fwd.h"
#include "shop/bank/bank_window.h"
#include "shop/fwd.h"
#include "ui/fwd.h"

#include <optional>

namespace brumvale {

/// One figure of a row of the older bank.
class BankWindowRowElement : public engine::Component {
public:
    explicit BankWindowRowElement(engine::Label& text) : _text(text) {}
    void SetValue(const std::string& value);

private:
    engine::Handle<engine::Label> _text;
};

/// A product of the older bank: its base amount, constant bonus, discount and total, and its price.
class BankWindowRow : public engine::Component {
public:
    engine::Delegate<BankWindowRow&> BuyClick;

    void Build();
    void Initialize(const IBillingProductPtr& product, int discountValue, bool firstPayment);
    void HandlerBuyClick();

    const IBillingProductPtr& Product() const { return _product; }
    int DiscountValue() const { return _discountValue; }
    bool FirstPayment() const { return _firstPayment; }
    int TotalValue() const { return _totalValue; }
    int Multiplier() const { return _firstPayment ? 2 : 1; }
    /// The constant-bonus badge that shows, none for a percentage without one.
    std::optional<int> ShownConstantDiscount() const;

private:
    engine::Handle<BankWindowRowElement> _multiplierX2;
    engine::Handle<BankWindowRowElement> _base;
    engine::Handle<BankWindowRowElement> _constandDiscount0;
    engine::Handle<BankWindowRowElement> _constandDiscount10;
    engine::Handle<BankWindowRowElement> _constandDiscount20;
    engine::Handle<BankWindowRowElement> _constandDiscount30;
    engine::Handle<BankWindowRowElement> _discount;
    engine::Handle<BankWindowRowElement> _total;
    engine::Handle<engine::Label> _priceText;
    engine::Handle<engine::Label> _currencyText;
    engine::Handle<ButtonWithText> _buttonBuy;
    engine::Handle<AssetIcon> _icon;
    IBillingProductPtr _product;
    int _discountValue = 0;
    bool _firstPayment = false;
    int _totalValue = 0;
};

/// The list of a tab of the older bank: a row for each product of its resource.
class BankWindowPane : public WindowTabPane {
public:
    explicit BankWindowPane(BankWindow& window) : _window(window) {}

    void Build();
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(const BankWindowTab& tab);
    /// The products of the resource in the store's order, or reversed; none while the store is not ready.
    static std::vector<IBillingProductPtr> GetProducts(const std::string& resourceId, bool reverse);
    const std::vector<engine::Handle<BankWindowRow>>& Rows() const { return _rows; }

private:
    void HandlerBuyClick(BankWindowRow& row);
    void ReadDiscount();
    engine::Task Ticker();

    engine::Handle<engine::Node> _listContainer;
    engine::Handle<engine::Node> _cacheContainer;
    std::optional<Cache<BankWindowRow>> _cache;
    std::vector<engine::Handle<BankWindowRow>> _rows;
    std::optional<DiscountVO> _discountVo;
    std::string _resourceId;
    engine::TaskHandle _ticker;
    engine::Handle<BankWindow> _window;
};

} // namespace brumvale
