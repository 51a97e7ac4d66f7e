#pragma once

#include "content/fwd.h"
#include "engine/core/delegate.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/widgets/fwd.h"
#include "foundation/fwd.h"

#include <cstdint>

namespace brumvale {

class PackagingWindowDraggableIcon;

/// One good of the packing window, either in the warehouse or in the container. It can be tapped and dragged.
class PackagingWindowItem : public engine::Component, public engine::PointerHandler {
public:
    using Operation = engine::Delegate<PackagingWindowItem&>;

    void Build();
    /// A good in the container has no inventory entry. The container's picture goes beside the weight.
    void SetData(InventoryItem* inventoryItem, const LibraryItemPtr& libraryItem,
                 const LibraryItemPtr& container);
    void Refresh();

    const LibraryItemPtr& GetLibraryItem() const { return _libraryItem; }
    /// The units that are still free in the warehouse, or those packed in the container.
    std::uint32_t Count() const;
    /// How much of the container one unit fills.
    std::uint32_t Weight() const;
    /// The units that have been moved into the container.
    std::uint32_t Reserved() const { return _reserved; }
    void SetReserved(std::uint32_t reserved);
    bool ItemEnabled() const { return _itemEnabled; }
    void SetItemEnabled(bool enabled);

    void HandlerClick();
    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Drag; }
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    Operation callBackClick;
    engine::Handle<PackagingWindowDraggableIcon> draggableIcon;

private:
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _count;
    engine::Handle<AssetIcon> _weightIcon;
    engine::Handle<engine::Label> _weight;
    /// The list, while the drag that began on this good scrolls it.
    engine::Handle<engine::ScrollView> _scrolling;
    engine::Handle<InventoryItem> _inventoryItem;
    LibraryItemPtr _libraryItem;
    bool _itemEnabled = true;
    std::uint32_t _reserved = 0;
};

/// The picture of the good that is being dragged. It follows the pointer, and flies to its place when
/// dropped. Points are screen pixels.
class PackagingWindowDraggableIcon : public engine::Component {
public:
    explicit PackagingWindowDraggableIcon(AssetIcon& icon);

    PackagingWindowItem* Item() const { return _item.get(); }
    engine::Vec2 StartPoint() const { return _startPoint; }
    /// Also while it flies.
    bool IsDragging() const { return _isDragging || _isFlying; }

    void OnBeginDrag(PackagingWindowItem& row, engine::Vec2 point);
    void OnDrag(engine::Vec2 point);
    void OnEndDrag();
    /// The callback, if any, gets the dragged good once the picture has landed.
    void OnDrop(engine::Vec2 targetPoint, PackagingWindowItem::Operation callback);

    void OnDisable() override { Rest(); }

private:
    engine::Task Fly(engine::Vec2 target, PackagingWindowItem::Operation callback);
    void Rest();

    engine::Handle<AssetIcon> _icon;
    engine::Handle<PackagingWindowItem> _item;
    engine::Vec2 _startPoint{0.0f};
    engine::TaskHandle _flyCrt;
    bool _isDragging = false;
    bool _isFlying = false;
};

} // namespace brumvale
