#pragma once

#include "content/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

class InventoryWindowItem;

/// Tells that an item does not fit into its warehouse, and offers the ways to make room.
class InsufficientStorageWindow : public WindowWithCloseButton {
public:
    static bool isWarehouse2Exists();

    void Build() override;
    void SetData(const LibraryItemPtr& libraryItem);

    void HandlerSellClick();
    void HandlerSendClick();
    /// Closes, and goes on to the warehouse's upgrade if it has one.
    void handlerOkClick();
    void HandlerOpenWarehouseClick();
    void onFaderClick() override { Close(); }

private:
    TripVOPtr Trip() const;

    engine::Handle<engine::Label> _itemTitile;
    engine::Handle<engine::Label> _info;
    engine::Handle<InventoryWindowItem> _item;
    engine::Handle<ButtonWithText> _button;
    engine::Handle<ButtonWithText> _btnSell;
    engine::Handle<ButtonWithText> _btnSend;
    engine::Handle<ButtonWithText> _upgradeButton;
    LibraryItemPtr _libraryItem;
    bool canUpgradeWarehouse = false;
};

} // namespace brumvale
