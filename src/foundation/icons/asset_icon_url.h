#pragma once

#include "foundation/icons/picture_box.h"

namespace brumvale {

/// Shows the content picture of an address in the display tree.
class AssetIconUrl : public PictureBox {
public:
    static constexpr double kDefaultSide = 64;

    /// A side of 0 means the default. Loading starts at once unless it is manual.
    explicit AssetIconUrl(std::string url, bool manualLoad = false, double w = 0, double h = 0,
                          bool upscale = false);

    /// Only the first call does anything.
    void load();
    bool isLoaded() const { return _isLoaded; }

private:
    void AssetLoaded(const BitmapDataPtr& picture) final;

    bool _isLoaded = false;
};

} // namespace brumvale
