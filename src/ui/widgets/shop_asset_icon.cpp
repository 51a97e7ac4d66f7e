/*
 * Puts a catalogue item's picture, an address's or a ready sprite into an Image. The item overload
 * picks one of the other two: a sprite found in SpritesList is placed at once, while an address
 * goes through AssetsManager and comes back by way of OnAssetLoaded. _asset is the one load being
 * waited for, and both of those overloads drop it through Clean before anything else. Offset and
 * scale are remembered and applied again to the next picture.
 */
#include "ui/widgets/shop_asset_icon.h"

#include "content/catalogue/library_item.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/url.h"

namespace brumvale {
namespace {

constexpr engine::Vec2 kVehiclePivot{0.5f, 2.0f / 3.0f};
constexpr engine::Vec2 kVehicleOffsetFactor{1.0f, 0.7f};

} // namespace

void ShopAssetIcon::Load(const LibraryItemPtr& item) {
    // A missing item leaves the current picture and a pending load alone.
    if (!item) {
        engine::LogError("Trying to load icon without libraryItem");
    } else if (const engine::SpritePtr icon = SpritesList::Instance().GetIcon(item->id)) {
        Load(icon, false, false);
    } else {
        const std::string alternative = item->url_alter.value_or("");
        Load(alternative.empty() ? item->url : alternative, item->carData != nullptr);
    }
}

void ShopAssetIcon::Load(const std::string& url, bool isVehicle) {
    Clean();
    _isVehicle = isVehicle;
    if (url.empty()) {
        engine::LogError("Trying to load icon with empty url");
        return;
    }
    // Stored before subscribing, because OnAssetLoaded accepts only the asset held here; a call
    // made from within OnComplete would otherwise be dropped.
    _asset = AssetsManager::instance().getAsset(ContentAddress(url));
    AssetExtensions::OnComplete(*_asset, {this, &ShopAssetIcon::OnAssetLoaded});
}

void ShopAssetIcon::Load(const engine::SpritePtr& sprite, bool /*detectedNativeSize*/, bool isVehicle) {
    Clean();
    auto* image = node().Get<engine::Image>();
    if (!image) {
        throw std::logic_error("Shop image component missing");
    }
    // Without a sprite the old picture stays and Shown is not raised, though a pending load has
    // been given up by now.
    if (!sprite) {
        return;
    }
    _isVehicle = isVehicle;
    image->SetSprite(sprite);
    image->SetKeepAspect(true);
    image->SetEnabled(true);
    engine::Widget& widget = image->widget();
    widget.SetPivot(isVehicle ? kVehiclePivot : engine::anchor::kBottom);
    widget.SetAnchor(widget.anchorMin()).SetSize(sprite->size());
    SetScale(_scale);
    // Placed again because the factor depends on _isVehicle, which may just have changed: an
    // offset of {10, 20} is used as it is for other items and becomes {10, 14} for a vehicle.
    SetOffset(_offset);
    Shown.Emit();
}

void ShopAssetIcon::Clean() {
    // _asset is emptied first, so a second call finds nothing to do. The image itself is not
    // touched.
    if (const AssetPtr asset = std::exchange(_asset, nullptr)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &ShopAssetIcon::OnAssetLoaded});
    }
}

void ShopAssetIcon::SetOffset(engine::Vec2 offset) {
    _offset = offset;
    engine::Widget::Of(node()).SetOffset(_isVehicle ? offset * kVehicleOffsetFactor : offset);
}

void ShopAssetIcon::SetScale(engine::Vec2 scale) {
    _scale = scale;
    node().SetLocalScale(scale);
}

void ShopAssetIcon::OnAssetLoaded(Asset& asset) {
    // An earlier listener of the same event may have given the icon something else to show.
    if (&asset == _asset.get()) {
        Load(asset.Sprite(), false, _isVehicle);
    }
}

} // namespace brumvale
