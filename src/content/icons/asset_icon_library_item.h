#pragma once

#include "content/catalogue/library_item.h"
#include "foundation/icons/asset_icon_url.h"

namespace brumvale {

/// Shows a catalogue item's picture in the display tree.
class AssetIconLibraryItem : public AssetIconUrl {
public:
    /// Without an item it stays empty.
    explicit AssetIconLibraryItem(const LibraryItemPtr& item, bool manualLoad = false, double w = 0,
                                  double h = 0, bool upscale = false)
        : AssetIconUrl(item ? item->url : "", manualLoad, w, h, upscale), _libraryItem(item) {}

    /// Null after kill.
    LibraryItemPtr libraryItem() const { return _libraryItem.lock(); }

    void kill() override {
        _libraryItem.reset();
        AssetIconUrl::kill();
    }

private:
    std::weak_ptr<LibraryItem> _libraryItem;
};

} // namespace brumvale
