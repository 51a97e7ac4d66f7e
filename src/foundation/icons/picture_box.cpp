#include "foundation/icons/picture_box.h"

namespace brumvale {

void PictureBox::kill() {
    AssetClean();
    if (const BitmapPtr bitmap = std::exchange(_bitmap, nullptr)) {
        bitmap->setBitmapData(nullptr);
        bitmap->removeFromParent();
    }
    // Last, because the parent may be the only owner.
    removeFromParent();
}

// Taken by value: an asset that is already complete reports at once, and the box lets go of it in the
// report, so the parameter keeps it alive until the call returns.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void PictureBox::Await(AssetPtr asset) {
    AssetClean();
    _asset = asset;
    if (asset) {
        AssetExtensions::OnComplete(*asset, {this, &PictureBox::OnAssetLoaded});
    }
}

float PictureBox::FittingScale(const BitmapData& picture) const {
    const float scale = std::min(static_cast<float>(_w) / static_cast<float>(picture.width()),
                                 static_cast<float>(_h) / static_cast<float>(picture.height()));
    return _upscale ? scale : std::min(1.0f, scale);
}

void PictureBox::OnAssetLoaded(Asset& asset) {
    // The box may have been killed by an earlier listener of the same event.
    if (!_asset) {
        return;
    }
    AssetClean();
    if (engine::SpritePtr sprite = asset.Sprite()) {
        AssetLoaded(std::make_shared<BitmapData>(std::move(sprite)));
    }
}

void PictureBox::AssetClean() {
    if (const AssetPtr asset = std::exchange(_asset, nullptr)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &PictureBox::OnAssetLoaded});
    }
}

} // namespace brumvale
