#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "ui/fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace brumvale {

class AssetIcon;

/// One slot of a collection's card: an element with the amount held, or a reward.
class CollectionItem : public engine::Component {
public:
    engine::Signal<const LibraryItemPtr&> BuyClick;
    engine::Signal<> BuyComplete;

    void Build();
    /// Null empties the slot.
    void SetData(const LibraryItemPtr& element);
    void SetData(const PriceVO& reward);
    void Refresh();
    /// Off, the element looks missing and is offered for sale.
    void SetNotZero(bool held);

    void HandlerBuyItem();
    void BuyCallback();

private:
    void ShowItem(const LibraryItemPtr& item);

    engine::Handle<engine::Label> _title;
    engine::Handle<engine::Label> _quantity;
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Node> _background;
    engine::Handle<engine::Node> _buyButton;
    LibraryItemPtr _element;
};

/// The card of one collection, which exchanges a complete set for its rewards.
class CollectionWidget : public engine::Component {
public:
    static constexpr engine::Vec2 kSize{924.0f, 204.0f};

    void Build();
    /// Nothing for null.
    void SetData(const LibraryItemPtr& collection);
    void Refresh() { SetData(_collection); }

    std::optional<std::string> CollectionId() const;
    /// The player holds at least one of each element.
    bool CheckCollected() const;
    ButtonWithText& ButtonSell() const;
    void HandlerSell();

private:
    engine::Handle<engine::Label> _title;
    std::vector<engine::Handle<CollectionItem>> _elements;
    engine::Handle<CollectionItem> _specialReward;
    engine::Handle<ButtonWithText> _buttonSell;
    engine::Handle<PriceSprite> _rewards;
    LibraryItemPtr _collection;
};

/// Takes the help arrow away if it points at an item of the warehouse or of a collection.
void KillArrowOnInventoryItem();

} // namespace brumvale
