/*
 * Shows one good with its count and weight, and turns taps and drags on it into operations of the
 * window. The same row type serves both lists: with an inventory entry it counts what is left
 * there, without one it counts what is reserved. A drag either scrolls the list or moves the
 * shared picture, which keeps the dragged row until it lands and then runs the operation on it.
 */
#include "windows/packaging/packaging_window_item.h"

#include "content/catalogue/library_item.h"
#include "content/player/inventory_item.h"
#include "engine/scene/scene.h"
#include "ui/kit/kit.h"

namespace brumvale {

using engine::Vec2;
using engine::Widget;

namespace {

constexpr float kWeightIconSize = 24.0f;

} // namespace

void PackagingWindowItem::Build() {
    using namespace kit;
    const Element slot = ItemSlot({}, {}, 88).Into(_icon).Into(_count);
    // How much of the container one unit fills, beside the container's picture as in the container's heading.
    const Element weight =
        Row(ItemIcon({}, kWeightIconSize).Into(_weightIcon), Text({}, skin::Plain(19)).Into(_weight))
            .Named("Weight")
            .Gap(2);
    MountRow(node(), Column(Row(slot), weight).Gap(0));
    Element(node()).OnClick({this, &PackagingWindowItem::HandlerClick});
}

void PackagingWindowItem::SetData(InventoryItem* inventoryItem, const LibraryItemPtr& libraryItem,
                                  const LibraryItemPtr& container) {
    _inventoryItem = inventoryItem;
    _libraryItem = libraryItem;
    _icon->Load(libraryItem);
    _weightIcon->Load(container);
    _weight->SetText(std::to_string(Weight()));
    // This also refreshes the row, so the inventory entry has to be set before it.
    SetReserved(0);
}

void PackagingWindowItem::Refresh() {
    SetItemEnabled(Count() != 0);
    _count->SetText(std::to_string(Count()));
}

std::uint32_t PackagingWindowItem::Count() const {
    // An entry of 10 with 3 reserved shows 7. The smaller of the two numbers is subtracted, so an
    // entry that has dropped to 2 gives 0 instead of wrapping round.
    return _inventoryItem ? _inventoryItem->qty() - std::min(_reserved, _inventoryItem->qty()) : _reserved;
}

std::uint32_t PackagingWindowItem::Weight() const {
    return _libraryItem->recyclePrice;
}

void PackagingWindowItem::SetReserved(std::uint32_t reserved) {
    // Just the row's own number changes; the inventory entry is not touched.
    _reserved = reserved;
    Refresh();
}

void PackagingWindowItem::SetItemEnabled(bool enabled) {
    constexpr engine::Color kSilhouette = engine::Color::Hex(0x000000, 0.3f);
    _itemEnabled = enabled;
    _icon->SetColor(enabled ? skin::kWhite : kSilhouette);
}

void PackagingWindowItem::HandlerClick() {
    if (!draggableIcon->IsDragging()) {
        callBackClick(*this);
    }
}

void PackagingWindowItem::OnBeginDrag(const engine::PointerEvent& event) {
    // The goods cover their list, so a drag along a long one has to scroll it.
    const Vec2 way = event.position - event.pressPosition;
    auto* list = node().GetAbove<engine::ScrollView>();
    // The first movement decides for the whole gesture. In a list that can scroll, a move of (5,
    // 30) scrolls it and a move of (30, 5) drags the good.
    _scrolling = list && list->Range() > 0 && std::abs(way.y) > std::abs(way.x) ? list : nullptr;
    if (_scrolling) {
        _scrolling->OnBeginDrag(event);
    } else if (!draggableIcon->IsDragging()) {
        draggableIcon->OnBeginDrag(*this, event.position);
    }
}

void PackagingWindowItem::OnDrag(const engine::PointerEvent& event) {
    if (_scrolling) {
        _scrolling->OnDrag(event);
    } else {
        draggableIcon->OnDrag(event.position);
    }
}

void PackagingWindowItem::OnEndDrag(const engine::PointerEvent& event) {
    if (_scrolling) {
        _scrolling->OnEndDrag(event);
    } else {
        draggableIcon->OnEndDrag();
    }
}

PackagingWindowDraggableIcon::PackagingWindowDraggableIcon(AssetIcon& icon) : _icon(icon) {}

void PackagingWindowDraggableIcon::OnBeginDrag(PackagingWindowItem& row, Vec2 point) {
    // A flight still under way is stopped here, and its operation is dropped with it.
    Rest();
    _item = row;
    _startPoint = point;
    _isDragging = true;
    _icon->node().SetActive(true);
    _icon->Load(row.GetLibraryItem());
    OnDrag(point);
}

void PackagingWindowDraggableIcon::OnDrag(Vec2 point) {
    if (_isDragging) {
        Widget::Of(_icon->node()).SetScreenPosition(point);
    }
}

void PackagingWindowDraggableIcon::OnEndDrag() {
    // After a drop _isDragging is already false, so the end of the drag leaves the flight alone.
    // The drop has to arrive first, because Rest forgets the row.
    if (_isDragging) {
        Rest();
    }
}

void PackagingWindowDraggableIcon::OnDrop(Vec2 targetPoint, PackagingWindowItem::Operation callback) {
    if (_isDragging) {
        _isDragging = false;
        _isFlying = true;
        _flyCrt = StartTask(Fly(targetPoint, std::move(callback)));
    }
}

engine::Task PackagingWindowDraggableIcon::Fly(Vec2 target, PackagingWindowItem::Operation callback) {
    constexpr float kFlightSeconds = 0.1f;
    const Vec2 start = Widget::Of(_icon->node()).ScreenPosition();
    for (float elapsed = 0; elapsed < kFlightSeconds;) {
        // Time is added before the picture moves, and the share is clamped, so the last step lands
        // exactly on the target. Frames of 0.04 s give 0.4, 0.8 and 1.
        elapsed += engine::Time().delta;
        Widget::Of(_icon->node())
            .SetScreenPosition(start + (target - start) * engine::Clamp01(elapsed / kFlightSeconds));
        co_await engine::NextFrame();
    }
    // The row is read before Rest clears it. It is null if the row has gone during the flight, and
    // the operation is then skipped.
    PackagingWindowItem* row = _item.get();
    // Rest stops the task held here. Letting go of it first keeps this flight from stopping itself
    // before the operation runs.
    _flyCrt = {};
    Rest();
    if (row) {
        callback(*row);
    }
}

void PackagingWindowDraggableIcon::Rest() {
    _flyCrt.Stop();
    _isDragging = false;
    _isFlying = false;
    _item = nullptr;
    if (_icon) {
        _icon->node().SetActive(false);
    }
}

} // namespace brumvale
