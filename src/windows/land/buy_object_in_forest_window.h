#pragma once

#include "content/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

class ShopWindowItem;

/// Sells something that stands in the forest, together with the land around it.
class BuyObjectInForestWindow : public WindowWithCloseButton {
public:
    void Build() override;
    void Initialize(const LibraryItemPtr& libraryItem);

    void OnItemClick();
    void onFaderClick() override { OnCloseClick(); }

private:
    engine::Handle<ShopWindowItem> shopWindowItem;
    engine::Handle<engine::Label> _explanation;
    engine::Handle<ButtonWithText> _buyButton;
    /// Null when it is not for sale.
    LibraryItemPtr _libraryItem;
};

} // namespace brumvale
