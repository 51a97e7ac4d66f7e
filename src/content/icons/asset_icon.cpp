/*
 * Shows one picture in a child image, chosen from a catalogue item, a resource id, an address or a
 * ready sprite. Each route ends in the Load that takes a sprite, directly or through an asset
 * whose completion calls OnAssetLoaded. Every load begins with Initialize, which hides the old
 * picture and drops a pending asset, so the latest request wins. The sprite is then placed at its
 * native size or fitted to the widget, coloured and announced through the callback.
 * AssetIconWithCount pairs such an icon with a number in a label.
 */
#include "content/icons/asset_icon.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "engine/render/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/icons/sprites_list.h"
#include "foundation/loading/assets_manager.h"
#include "foundation/loading/url.h"

namespace brumvale {
namespace {

constexpr float kSmallestFullPicture = 64;

} // namespace

void AssetIcon::Load(const LibraryItemPtr& item, engine::Callback onLoaded) {
    // Stored before any loading starts, since the sprite may be shown within this call. A null
    // item returns without running it.
    _onSpriteLoaded = std::move(onLoaded);
    Initialize();
    if (!item) {
        engine::LogError("Trying to load icon without libraryItem");
        return;
    }
    const engine::SpritePtr icon = SpritesList::Instance().GetIcon(item->id);
    if (icon && WantsSmallIcon()) {
        // The second argument means native size in this overload, but vehicle in the address
        // overload below.
        Load(icon, true);
    } else {
        Load(item->url, item->carData != nullptr);
    }
}

void AssetIcon::LoadByResourceId(std::string_view resourceId) {
    Initialize();
    const engine::SpritePtr icon = SpritesList::Instance().GetIcon(resourceId);
    const LibraryItemPtr item = Library::instance().getItemById(resourceId);
    // A catalogue item goes through Load(item) unless its small icon is wanted and exists. An id
    // with an icon but no item can still be shown.
    if (item && !(icon && WantsSmallIcon())) {
        Load(item);
    } else if (icon) {
        Load(icon, WantsSmallIcon());
    } else {
        engine::LogError("Invalid resourceId {}", resourceId);
    }
}

void AssetIcon::Load(const std::string& url, bool isVehicle) {
    Initialize();
    _isVehicle = isVehicle;
    if (url.empty()) {
        engine::LogError("Trying to load icon with empty url");
        return;
    }
    if (!IsPictureAddressAllowed(url)) {
        // Avatars and announcements name pictures that come from outside the game.
        engine::LogWarning("Refused a picture from outside the content and the web");
        return;
    }
    // OnAssetLoaded compares its argument with _asset, so _asset has to be set before the handler
    // is attached.
    _asset = AssetsManager::instance().getAsset(ContentAddress(url), AssetsManager::kPicture);
    AssetExtensions::OnComplete(*_asset, {this, &AssetIcon::OnAssetLoaded});
}

void AssetIcon::Load(const engine::SpritePtr& sprite, bool detectedNativeSize, bool isVehicle) {
    Initialize();
    _isVehicle = isVehicle;
    // Initialize has already hidden the image, so a null sprite leaves the icon blank and the
    // callback is not run.
    if (!sprite) {
        return;
    }
    image().SetSprite(sprite);
    image().SetEnabled(true);
    const bool native = _options.nativeSize || detectedNativeSize || isVehicle;
    if (native && (!_options.downScale || FitsAtNativeSize(*sprite))) {
        PlaceAtNativeSize(*sprite);
    } else {
        PlaceFitted();
    }
    image().SetColor(_color);
    // The member is emptied before the call, so the callback runs once and may itself start
    // another load.
    std::exchange(_onSpriteLoaded, {})();
}

void AssetIcon::Initialize() {
    image().SetSprite(nullptr);
    image().SetEnabled(false);
    // Offset and scale are reset by each load, so set them afterwards, for instance in the
    // callback. The colour is kept in _color and applied again.
    _offset = engine::Vec2(0.0f);
    SetScale(engine::Vec2(1.0f));
    Clean();
}

bool AssetIcon::IsNativeSizePreffered() const {
    const engine::Vec2 room = Room();
    // One short side is enough: a room of 100 by 60 prefers native size, one of 64 by 64 does not.
    return room.x < kSmallestFullPicture || room.y < kSmallestFullPicture;
}

// Icons are loaded while their windows are built, and most have a fixed size: reading the size from a layout
// would lay out the whole window for each of them.
engine::Vec2 AssetIcon::Room() const {
    engine::Widget& widget = engine::Widget::Of(node());
    const std::optional<float> width = widget.SettledLength(0);
    const std::optional<float> height = widget.SettledLength(1);
    return width && height ? engine::Vec2(*width, *height) : widget.size();
}

engine::Color AssetIcon::Color() const {
    return _image ? _image->color() : _color;
}

void AssetIcon::SetColor(engine::Color color) {
    _color = color;
    if (_image) {
        _image->SetColor(color);
    }
}

void AssetIcon::SetOffset(engine::Vec2 offset) {
    _offset = offset;
    // _offset keeps only the caller's part. Storing the sum would add OFFSET_VEHICLE again on each
    // call.
    image().widget().SetShift(_isVehicle ? offset + OFFSET_VEHICLE : offset);
}

void AssetIcon::SetScale(engine::Vec2 scale) {
    _scale = scale;
    image().node().SetLocalScale(scale);
}

// Creates the child image on first use. The raycast option is read only then, so changing it later
// does not reach an existing image.
engine::Image& AssetIcon::image() {
    if (!_image) {
        engine::Widget::Of(node());
        _image = node().AddChild("Image").Add<engine::Image>();
        _image->SetKeepAspect(true);
        _image->SetBlocksPointer(_options.raycast);
    }
    return *_image;
}

bool AssetIcon::FitsAtNativeSize(const engine::Sprite& sprite) const {
    const engine::Vec2 room = Room();
    // The comparison is strict: a 64 by 64 sprite does not fit a room of 64 by 64 and is fitted
    // instead when downScale is set.
    return sprite.width() < room.x && sprite.height() < room.y;
}

void AssetIcon::PlaceAtNativeSize(const engine::Sprite& sprite) {
    image().widget().Pin(engine::anchor::kCenter).SetSize(sprite.size());
    // Passing the stored offset back applies the shift, which for a vehicle includes
    // OFFSET_VEHICLE even when the offset is zero.
    SetOffset(_offset);
}

void AssetIcon::PlaceFitted() {
    image().widget().Stretch().SetPivot(_options.pivotPoint).SetShift(engine::Vec2(0.0f));
}

void AssetIcon::OnAssetLoaded(Asset& asset) {
    // An earlier listener of the same event may have given the icon something else to show.
    if (&asset == _asset.get()) {
        // Load overwrites _isVehicle with its argument, so the current value has to be handed on.
        Load(asset.Sprite(), false, _isVehicle);
    }
}

void AssetIcon::Clean() {
    // The local pointer holds the asset while its handler is removed. Without the removal, an
    // abandoned load would still call this icon.
    if (const AssetPtr asset = std::exchange(_asset, nullptr)) {
        AssetExtensions::ClearEventHandlers(*asset, {this, &AssetIcon::OnAssetLoaded});
    }
}

AssetIconWithCount::AssetIconWithCount(AssetIcon& icon, engine::Label& countText)
    : _icon(icon), _counText(countText) {}

void AssetIconWithCount::SetCount(int count) {
    _count = count;
    // The number is shown as it is, so a count of 0 reads "0" and does not blank the label.
    _counText->SetText(std::to_string(count));
}

} // namespace brumvale
