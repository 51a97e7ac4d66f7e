#pragma once

#include "content/fwd.h"
#include "content/records/price_vo.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// One offer of the exchange: an item, its price in the exchange's currency, how often it may still be had
/// and how many the player has.
class ExchangeWindowItem : public engine::Component {
public:
    engine::Delegate<ExchangeWindowItem&> Callback;

    void Build();
    void SetData(const LibraryItemPtr& targetItem, const PriceVO& price,
                 engine::Delegate<ExchangeWindowItem&> callback);
    const PriceVO& Price() const { return _price; }
    void SetPrice(const PriceVO& price);

    /// The limit of exchanges, or else of ownership; 0 for none.
    int limit() const;
    /// Exchanged so far, or owned over the upgrade chain.
    int quantity() const;
    bool limitReached() const;

    void OnClick();

private:
    engine::Handle<engine::Label> _title;
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _txtCount;
    engine::Handle<engine::Label> _txtInventoryCount;
    engine::Handle<ButtonWithPriceSprite> _btnExchange;
    engine::Handle<engine::Node> _inventoryBlock;
    LibraryItemPtr _libraryItem;
    PriceVO _price;
    bool _canExchange = false;
};

} // namespace brumvale
