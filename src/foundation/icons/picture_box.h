#pragma once

#include "foundation/display/bitmap.h"
#include "foundation/loading/asset.h"

namespace brumvale {

/// Base of the display objects that load a picture and scale it into a box. They show nothing until it is
/// there, and their size is that of the box. The picture stands with its own pivot on the origin.
class PictureBox : public FSprite {
public:
    double width() const override { return _w; }
    double height() const override { return _h; }

    /// Stops waiting, drops the picture and leaves the parent.
    virtual void kill();

protected:
    PictureBox(std::string url, double w, double h, bool upscale)
        : _url(std::move(url)), _w(w), _h(h), _upscale(upscale) {}

    /// Calls AssetLoaded when the asset, unless null, has loaded; one that fails leaves the box empty.
    void Await(AssetPtr asset);
    virtual void AssetLoaded(const BitmapDataPtr& picture) = 0;
    /// The scale at which the picture fits; at most 1 unless upscaling was asked for.
    float FittingScale(const BitmapData& picture) const;

    std::string _url;
    BitmapPtr _bitmap;
    bool _loadStarted = false;

private:
    void OnAssetLoaded(Asset& asset);
    void AssetClean();

    AssetPtr _asset;
    double _w;
    double _h;
    bool _upscale;
};

} // namespace brumvale
