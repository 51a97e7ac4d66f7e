#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// What the goods of the buy-items window are needed for.
enum class BuyItemsMode { FinishBuilding, BuyItems, BuyCollectionItem, RefillBuilding };

/// One needed good: how much of it there is, and the price of the rest or a tick.
class BuyItemsWindowItem : public engine::Component {
public:
    engine::Signal<BuyItemsWindowItem&> BuyClick;
    /// No mode shows the buttons of these three.
    engine::Signal<BuyItemsWindowItem&> AskClick;
    engine::Signal<BuyItemsWindowItem&> DeliverClick;
    engine::Signal<BuyItemsWindowItem&> DeliverDisabledClick;

    void Build();
    void Initialize(const LibraryItemPtr& libraryItem, int neededCount, int deliveredCount,
                    BuyItemsMode mode);
    void Refresh();

    LibraryItemPtr GetLibraryItem() const { return _libraryItem; }
    int NeededCount() const { return _neededCount; }
    int DeliveredCount() const { return _deliveredCount; }
    /// Owned and delivered.
    int TotalCount() const;
    bool Completed() const { return TotalCount() >= _neededCount; }

    void HandlerBuyClick() { BuyClick.Emit(*this); }
    void HandlerAskClick() { AskClick.Emit(*this); }
    void HandlerDeliverClick() { DeliverClick.Emit(*this); }
    void HandlerDeliverDisabledClick() { DeliverDisabledClick.Emit(*this); }

private:
    engine::Handle<ButtonWithPriceSprite> _buttonBuy;
    engine::Handle<ButtonWithText> _buttonAsk;
    engine::Handle<ButtonWithText> _buttonDeliver;
    engine::Handle<ButtonWithText> _buttonDeliverDisabled;
    engine::Handle<engine::Label> _titleText;
    engine::Handle<AssetIcon> _assetIcon;
    engine::Handle<engine::Node> _countPlate;
    engine::Handle<engine::Label> _countText;
    engine::Handle<engine::Node> _checkReady;
    LibraryItemPtr _libraryItem;
    int _deliveredCount = 0;
    int _neededCount = 0;
};

} // namespace brumvale
