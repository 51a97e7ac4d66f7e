#pragma once

#include "content/records/value_records.h"
#include "engine/widgets/fwd.h"
#include "shop/bank/bank_window_product_bundle.h"

#include <optional>
#include <vector>

namespace brumvale {
class BankWindow2;

/// One pane of the bank: a scrolling row of cards, each shown only while the store sells its product.
class BankWindow2Pane : public engine::Component {
public:
    /// A pane of these cards, in this order; the bundles get places for their extra items.
    static kit::Element Create(std::string name,
                               const std::vector<BankWindowProductBundle::BundleID>& bundles,
                               BankWindow2& parent);

    /// Binds the cards afresh to the store's products, the money discount and the first payment's bonus.
    void Initialize();
    void HandlerBuyClick(BankWindowProductBundle& card);
    void AnimateCards();
    /// 0 is the left end, 1 the right.
    void ScrollTo(float position);

    const std::vector<engine::Handle<BankWindowProductBundle>>& Bundles() const { return _bundles; }

private:
    std::vector<engine::Handle<BankWindowProductBundle>> _bundles;
    std::optional<DiscountVO> _discountVo;
    engine::Handle<engine::ScrollView> _scroll;
    engine::Handle<BankWindow2> _parent;
};

} // namespace brumvale
