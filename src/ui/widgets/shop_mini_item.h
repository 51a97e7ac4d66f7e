#pragma once

#include "content/fwd.h"
#include "engine/core/delegate.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "foundation/fwd.h"
#include "ui/fwd.h"

namespace brumvale {

/// An item of the quick-plant panel: its icon over its shop price. It passes presses and drags on to the
/// panel.
class ShopMiniItem : public engine::Component, public engine::PointerHandler {
public:
    using ItemHandler = engine::Delegate<ShopMiniItem&, const engine::PointerEvent&>;
    using DragHandler = engine::Delegate<const engine::PointerEvent&>;

    /// The width of its card.
    static constexpr float kWidth = 104.0f;

    /// Builds its nodes on first use.
    void Initialize(const LibraryItemPtr& item);
    const LibraryItemPtr& GetLibraryItem() const { return _libraryItem; }
    /// An invisible item keeps its place and still takes the pointer.
    void SetVisible(bool visible);
    /// Where its icon is drawn, in screen pixels.
    engine::Rect IconScreenRect() const;

    /// Of the last press, in screen pixels.
    engine::Vec2 TouchPosition{0.0f};
    ItemHandler OnObjectSelectedHandler;
    ItemHandler OnObjectDeselectedHandler;
    DragHandler OnBeginDragExternalHandler;
    DragHandler OnDragExternalHandler;
    DragHandler OnEndDragExternalHandler;

    bool Takes(engine::Gesture gesture) const override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override { OnObjectDeselectedHandler(*this, event); }
    void OnBeginDrag(const engine::PointerEvent& event) override { OnBeginDragExternalHandler(event); }
    void OnDrag(const engine::PointerEvent& event) override { OnDragExternalHandler(event); }
    void OnEndDrag(const engine::PointerEvent& event) override { OnEndDragExternalHandler(event); }

private:
    void BuildParts();

    engine::Handle<AssetIcon> _icon;
    engine::Handle<AssetIcon> _yield;
    engine::Handle<PriceSprite> _price;
    LibraryItemPtr _libraryItem;
};

} // namespace brumvale
