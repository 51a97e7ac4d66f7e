#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "foundation/core/cache.h"
#include "foundation/fwd.h"

#include <string>
#include <string_view>

namespace brumvale {

namespace engine {
class Image;
class Label;
} // namespace engine

/// Shows the picture of a catalogue item or an address in an interface element, which must be given its size
/// before a load. It is empty from each Load until the picture is there, and never shows that of an earlier
/// one.
class AssetIcon : public engine::Component {
public:
    /// Added to the offset of a vehicle that is shown at its own size.
    static constexpr engine::Vec2 OFFSET_VEHICLE{8.0f, -25.0f};

    struct Options {
        /// Prefer the icon of SpritesList, and show a picture at its own size rather than fitted.
        bool nativeSize = false;
        /// Fit a picture after all when at its own size it would not be smaller than the element.
        bool downScale = true;
        /// Of a fitted picture.
        engine::Vec2 pivotPoint{0.5f, 0.0f};
        /// Whether the picture stops the pointer.
        bool raycast = true;
    };

    AssetIcon() = default;
    explicit AssetIcon(Options options) : _options(options) {}

    /// `onLoaded` is called once, when the next picture is shown: the time to set the offset and the scale,
    /// which every load resets.
    void Load(const LibraryItemPtr& item, engine::Callback onLoaded = {});
    /// A relative address is one of the content.
    void Load(const std::string& url, bool isVehicle = false);
    void Load(const engine::SpritePtr& sprite, bool detectedNativeSize = false, bool isVehicle = false);
    /// Takes the id of a catalogue item or of an icon of SpritesList.
    void LoadByResourceId(std::string_view resourceId);
    /// Empties the icon and stops waiting for a picture.
    void Initialize();

    /// Whether the element is too small for an item's full picture.
    bool IsNativeSizePreffered() const;

    engine::Color Color() const;
    void SetColor(engine::Color color);
    engine::Vec2 Offset() const { return _offset; }
    void SetOffset(engine::Vec2 offset);
    engine::Vec2 Scale() const { return _scale; }
    void SetScale(engine::Vec2 scale);

    /// The child that shows the picture, made on first use.
    engine::Image& image();

private:
    bool WantsSmallIcon() const { return _options.nativeSize || IsNativeSizePreffered(); }
    /// The size the layout gives the icon, read without a layout where that is known.
    engine::Vec2 Room() const;
    bool FitsAtNativeSize(const engine::Sprite& sprite) const;
    void PlaceAtNativeSize(const engine::Sprite& sprite);
    void PlaceFitted();
    void OnAssetLoaded(Asset& asset);
    void Clean();

    Options _options;
    engine::Color _color;
    engine::Vec2 _offset{0.0f};
    engine::Vec2 _scale{1.0f};
    bool _isVehicle = false;
    AssetPtr _asset;
    engine::Handle<engine::Image> _image;
    engine::Callback _onSpriteLoaded;
};

/// An icon with a number, for the pooled elements of a list.
class AssetIconWithCount : public engine::Component, public IReturnToCacheHandler {
public:
    AssetIconWithCount(AssetIcon& icon, engine::Label& countText);

    AssetIcon& Icon() const { return *_icon; }
    int Count() const { return _count; }
    void SetCount(int count);

    void OnReturnToCache() override { SetCount(0); }

private:
    engine::Handle<AssetIcon> _icon;
    engine::Handle<engine::Label> _counText;
    int _count = 0;
};

} // namespace brumvale
