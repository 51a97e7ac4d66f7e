#pragma once

#include "foundation/icons/picture_box.h"

namespace brumvale {

/// Shows a player's picture in the display tree. One with "http" in its address comes from the web and is
/// drawn at half size, centred if it is 100 pixels square; any other is a content picture and is fitted into
/// the box.
class AvatarLoader : public PictureBox {
public:
    using Callback = engine::Delegate<Bitmap&>;

    /// Loading starts at once unless it is manual, and a known picture is shown before this returns.
    AvatarLoader(std::string url, Callback onLoad, bool manualLoad, double w, double h, bool upscale = false);

    /// Only the first call does anything.
    void load();
    /// The bitmap of a content picture; null after kill.
    const BitmapPtr& GetBitmap() const { return _bitmap; }

    /// Told when the picture is shown.
    Callback OnLoad;

private:
    /// Where a picture from the web is shown.
    BitmapPtr AddWebBitmap();
    void LoadFromWeb();
    void AssetLoaded(const BitmapDataPtr& picture) final;
};

} // namespace brumvale
