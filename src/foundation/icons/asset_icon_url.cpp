/*
 * Requests a content picture once and adds it as a scaled child when it arrives.
 */
#include "foundation/icons/asset_icon_url.h"

#include "foundation/loading/assets_manager.h"

#include <cmath>

namespace brumvale {

AssetIconUrl::AssetIconUrl(std::string url, bool manualLoad, double w, double h, bool upscale)
    : PictureBox(std::move(url), w == 0 ? kDefaultSide : w, h == 0 ? kDefaultSide : h, upscale) {
    if (!manualLoad) {
        load();
    }
}

void AssetIconUrl::load() {
    // The flag is set before the address is tested, so an empty address uses up the one attempt
    // too.
    if (!std::exchange(_loadStarted, true) && !_url.empty()) {
        Await(AssetsManager::instance().getAsset("content/" + _url));
    }
}

void AssetIconUrl::AssetLoaded(const BitmapDataPtr& picture) {
    constexpr double kPercent = 100;
    // Cut down to whole hundredths, so rounding cannot push the picture past its box: 0.678
    // becomes 0.67.
    const double scale = std::trunc(FittingScale(*picture) * kPercent) / kPercent;
    _bitmap = addChild(std::make_shared<Bitmap>(picture));
    _bitmap->setScaleX(scale);
    _bitmap->setScaleY(scale);
    _bitmap->setFilter(filter());
    _bitmap->setAlpha(alpha());
    _isLoaded = true;
}

} // namespace brumvale
