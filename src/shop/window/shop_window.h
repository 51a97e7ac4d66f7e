#pragma once

#include "content/fwd.h"
#include "ui/window/window_with_close_button.h"

namespace brumvale {

/// The construction shop: what can be bought, and what waits in the second warehouse.
class ShopWindow : public WindowWithCloseButton {
public:
    /// The item that was selected last, or null.
    const LibraryItemPtr& SelectedLibraryItem() const { return _selectedLibraryItem; }

private:
    LibraryItemPtr _selectedLibraryItem;
};

} // namespace brumvale
