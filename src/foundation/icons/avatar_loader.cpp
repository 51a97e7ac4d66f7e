#include "foundation/icons/avatar_loader.h"

#include "foundation/loading/assets_manager.h"
#include "foundation/loading/web_sprite_loader.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

constexpr double kWebScale = 0.5;
constexpr double kWebHalfSide = 25;

} // namespace

AvatarLoader::AvatarLoader(std::string url, Callback onLoad, bool manualLoad, double w, double h,
                           bool upscale)
    : PictureBox(std::move(url), w, h, upscale), OnLoad(std::move(onLoad)) {
    _bitmap = std::make_shared<Bitmap>();
    if (!manualLoad) {
        load();
    }
}

void AvatarLoader::load() {
    if (std::exchange(_loadStarted, true) || !_bitmap) {
        return;
    }
    if (StringUtils::Contains(_url, "http")) {
        LoadFromWeb();
    } else {
        Await(AssetsManager::instance().getAssetBitmap(_url, AssetsManager::kPicture));
    }
}

void AvatarLoader::LoadFromWeb() {
    const BitmapPtr bitmap = addChild(std::make_shared<Bitmap>());
    bitmap->setX(-kWebHalfSide);
    bitmap->setY(kWebHalfSide);
    bitmap->setScaleX(kWebScale);
    bitmap->setScaleY(kWebScale);

    auto& loader = engine::Node::Create("Loader web").Add<WebSpriteLoader>();
    loader.OnLoad = {this, [this, bitmap] { OnLoad(*bitmap); }};
    loader.LoadSprite(*bitmap, _url);
}

void AvatarLoader::AssetLoaded(const BitmapDataPtr& picture) {
    const BitmapPtr bitmap = _bitmap;
    addChildAt(bitmap, 0);
    bitmap->setScaleX(FittingScale(*picture));
    bitmap->setScaleY(bitmap->scaleX());
    bitmap->setBitmapData(picture);
    OnLoad(*bitmap);
}

} // namespace brumvale
