#pragma once

#include "field/fwd.h"
#include "ui/window/window_with_close_button.h"
#include "windows/common/row_pool.h"
#include "windows/packaging/packaging_window_item.h"

namespace brumvale {

/// Lets the player fill a container with goods of the warehouse, a unit for each tap or a whole good for each
/// drag. The inventory stays as it is until the full container is packed.
class PackagingPlantWindow : public WindowWithCloseButton, public engine::PointerHandler {
public:
    void Build() override;
    void Initialize(const GameFieldObjectPtr& gameFieldObject, const RecipeVOPtr& recipe);

    /// The weight of the packed goods; the last unit may take it past the container's size.
    std::uint32_t containerFill() const { return _containerFill; }
    void setContainerFill(std::uint32_t fill);
    /// Never for a container without a size.
    bool canPack() const { return _containerSize != 0 && _containerFill >= _containerSize; }

    /// These two take a good of the warehouse.
    void handlerPackItem(PackagingWindowItem& row) { Pack(row, 1); }
    void handlerFullPackItem(PackagingWindowItem& row) { Pack(row, row.Count()); }
    /// These two take a good of the container.
    void handlerUnpackItem(PackagingWindowItem& row) { Unpack(row, 1); }
    void handlerFullUnpackItem(PackagingWindowItem& row) { Unpack(row, row.Reserved()); }
    void handlerPackClick();

    bool Takes(engine::Gesture gesture) const override { return gesture == engine::Gesture::Drop; }
    void OnDrop(const engine::PointerEvent& event) override;

private:
    /// The warehouse or the container.
    struct Panel {
        engine::Handle<engine::Widget> frame;
        engine::Handle<engine::ScrollView> view;
        RowPool<PackagingWindowItem> rows;

        PackagingWindowItem* Find(const LibraryItemPtr& good) const;
        /// Where the dragged picture of that good lands.
        engine::Vec2 LandingPoint(const LibraryItemPtr& good) const;
    };

    kit::Element BuildPanel(Panel& panel, kit::Element header);
    void ListWarehouse(const LibraryItem& plant);
    /// Each adds the good's row if there is none yet.
    PackagingWindowItem& getItem(InventoryItem& inventoryItem, const LibraryItemPtr& libraryItem);
    PackagingWindowItem& getReservedItem(const LibraryItemPtr& libraryItem);
    void Pack(PackagingWindowItem& row, std::uint32_t units);
    void Unpack(PackagingWindowItem& row, std::uint32_t units);

    Panel _container1;
    Panel _container2;
    engine::Handle<engine::Label> _captionInventory;
    engine::Handle<engine::Label> _captionPacked;
    engine::Handle<engine::Label> _captionInfo;
    engine::Handle<AssetIcon> _containerIcon;
    engine::Handle<ProgressMeter> _packedCount;
    engine::Handle<ButtonWithText> _buttonPack;
    engine::Handle<PackagingWindowDraggableIcon> _draggableIcon;
    std::weak_ptr<GameFieldObject> _gameFieldObject;
    RecipeVOPtr _recipe;
    /// What the recipe packs into, or null.
    LibraryItemPtr _container;
    std::uint32_t _containerSize = 0;
    std::uint32_t _containerFill = 0;
};

} // namespace brumvale
