#pragma once

#include "content/fwd.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "foundation/fwd.h"

#include <string>

namespace brumvale {

/// Shows the large picture of a catalogue item, at the picture's own size, in the Image of its node. The last
/// picture stays until the next is there; one that arrives after a newer Load is ignored.
class ShopAssetIcon : public engine::Component {
public:
    void Load(const LibraryItemPtr& item);
    /// A relative address is one of the content.
    void Load(const std::string& url, bool isVehicle);
    /// Throws when the node has no Image.
    void Load(const engine::SpritePtr& sprite, bool detectedNativeSize, bool isVehicle);
    /// Stops waiting for a picture.
    void Clean();

    engine::Vec2 Offset() const { return _offset; }
    void SetOffset(engine::Vec2 offset);
    engine::Vec2 Scale() const { return _scale; }
    void SetScale(engine::Vec2 scale);

    /// A new picture is in place.
    engine::Signal<> Shown;

private:
    void OnAssetLoaded(Asset& asset);

    AssetPtr _asset;
    engine::Vec2 _offset{0.0f};
    engine::Vec2 _scale{1.0f};
    bool _isVehicle = false;
};

} // namespace brumvale
