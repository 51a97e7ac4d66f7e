/*
 * Loads a picture by a route chosen from its address and hands the resulting bitmap to OnLoad. A
 * refused address gets the default sprite at once, a web address goes to a separate loader, and
 * the rest goes to the assets manager. The first two routes fill a newly added bitmap of fixed
 * scale, while the last fits the constructor's bitmap to the box.
 */
#include "foundation/icons/avatar_loader.h"

#include "engine/render/sprite.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/assets_manager_new.h"
#include "foundation/loading/url.h"
#include "foundation/loading/web_sprite_loader.h"

namespace brumvale {
namespace {

constexpr double kWebScale = 0.5;
constexpr double kWebHalfSide = 25;

} // namespace

AvatarLoader::AvatarLoader(std::string url, Callback onLoad, bool manualLoad, double w, double h,
                           bool upscale)
    : PictureBox(std::move(url), w, h, upscale), OnLoad(std::move(onLoad)) {
    // Must exist before load, which gives up for good without it.
    _bitmap = std::make_shared<Bitmap>();
    if (!manualLoad) {
        load();
    }
}

void AvatarLoader::load() {
    if (std::exchange(_loadStarted, true) || !_bitmap) {
        return;
    }
    if (!IsPictureAddressAllowed(_url)) {
        // A player's picture is named by a social network, outside the game: one that may not be had is
        // shown as one that could not be.
        engine::LogWarning("Refused a picture from outside the content and the web");
        const BitmapPtr bitmap = AddWebBitmap();
        bitmap->setSprite(AssetsManagerNew::Instance().DefaultSprite()->WithPivot(engine::Vec2(0.0f)));
        // This runs inside load, and so inside the constructor unless loading is manual: the
        // callback may come before the creator holds the loader.
        OnLoad(*bitmap);
    } else if (_url.starts_with("https://") || _url.starts_with("http://")) {
        LoadFromWeb();
    } else {
        Await(AssetsManager::instance().getAssetBitmap(_url, AssetsManager::kPicture));
    }
}

BitmapPtr AvatarLoader::AddWebBitmap() {
    BitmapPtr bitmap = addChild(std::make_shared<Bitmap>());
    // At a scale of 0.5 a side of 100 spans 50, and 25 is half of that.
    bitmap->setX(-kWebHalfSide);
    bitmap->setY(kWebHalfSide);
    bitmap->setScaleX(kWebScale);
    bitmap->setScaleY(kWebScale);
    return bitmap;
}

void AvatarLoader::LoadFromWeb() {
    const BitmapPtr bitmap = AddWebBitmap();
    auto& loader = engine::Node::Create("Loader web").Add<WebSpriteLoader>();
    // Set before loading starts, so that even an immediate result is reported. The captured
    // pointer keeps the bitmap alive as long as the handler exists.
    loader.OnLoad = {this, [this, bitmap] { OnLoad(*bitmap); }};
    loader.LoadSprite(*bitmap, _url);
}

void AvatarLoader::AssetLoaded(const BitmapDataPtr& picture) {
    const BitmapPtr bitmap = _bitmap;
    // Index 0 puts the picture ahead of children added while it was loading.
    addChildAt(bitmap, 0);
    bitmap->setScaleX(FittingScale(*picture));
    bitmap->setScaleY(bitmap->scaleX());
    bitmap->setBitmapData(picture);
    OnLoad(*bitmap);
}

} // namespace brumvale
