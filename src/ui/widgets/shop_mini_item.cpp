/*
 * Fills one panel card with an item's icon, a small picture of what it yields and its price, and
 * hands pointer events on through delegates. BuildParts runs on the first Initialize and leaves
 * handles to the three parts, which later calls reuse for other items. IconScreenRect relies on
 * those handles, so Initialize must come first.
 */
#include "ui/widgets/shop_mini_item.h"

#include "content/catalogue/library_item.h"
#include "content/catalogue/shop_data.h"
#include "engine/widgets/layout.h"
#include "ui/kit/kit.h"

namespace brumvale {

void ShopMiniItem::BuildParts() {
    using namespace kit;
    Element(node()).With<engine::Stack>().Add(
        Card(ItemIcon({}, 84).Height(70).Into(_icon), PriceRow({}, 28).Into(_price),
             ItemIcon({}, 46).Pin(anchor::kTopLeft, {4, -4}).Into(_yield))
            .Pad({10, 8, 10, 10})
            .Gap(0)
            .MinSize(kWidth));
}

void ShopMiniItem::Initialize(const LibraryItemPtr& item) {
    if (!_icon) {
        BuildParts();
    }
    _icon->Load(item);
    // At this size one bed looks much like another; what it yields does not.
    if (item && item->growData && !item->growData->bonus.empty()) {
        _yield->LoadByResourceId(item->growData->bonus.front().item);
    } else {
        _yield->Initialize();
    }
    // An item without shopData, or no item at all, gets an empty price list, so that the card does
    // not keep the price of the item before.
    _price->Initialize(item && item->shopData ? item->shopData->price : PriceList{});
    _libraryItem = item;
}

void ShopMiniItem::SetVisible(bool visible) {
    const engine::Color color = skin::kWhite.WithAlpha(visible ? 1.0f : 0.0f);
    for (engine::Image* image : node().GetAllBelow<engine::Image>()) {
        // Images without a sprite keep their colour. The others are overwritten with white at
        // alpha 1 or 0, so an earlier tint does not come back.
        if (image->sprite()) {
            image->SetColor(color);
        }
    }
    if (auto* text = node().GetBelow<engine::Label>()) {
        text->SetColor(color);
    }
}

engine::Rect ShopMiniItem::IconScreenRect() const {
    return engine::Widget::Of(_icon->node()).ScreenRect();
}

bool ShopMiniItem::Takes(engine::Gesture gesture) const {
    return gesture == engine::Gesture::Press || gesture == engine::Gesture::Drag;
}

void ShopMiniItem::OnPointerDown(const engine::PointerEvent& event) {
    // Set first, so that the handler can already read it.
    TouchPosition = event.position;
    OnObjectSelectedHandler(*this, event);
}

} // namespace brumvale
