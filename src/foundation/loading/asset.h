#pragma once

#include "engine/core/signal.h"
#include "engine/render/fwd.h"
#include "foundation/fwd.h"
#include "foundation/loading/node_templates.h"

#include <string>

namespace brumvale {

enum class AssetState { NotLoaded, Loading, Loaded, Error, Paused };

/// Something that AssetsManager loads in the background. Loaded and Error are final; wait for either with
/// AssetExtensions::OnComplete.
class Asset {
public:
    explicit Asset(std::string url) : _url(std::move(url)) {}
    virtual ~Asset() = default;

    const std::string& Url() const { return _url; }
    AssetState GetAssetState() const { return _state; }
    int LoadAttemptNumber() const { return _loadAttemptNumber; }

    /// The picture of a loaded AssetBitmap; null for anything else.
    virtual engine::SpritePtr Sprite() const { return nullptr; }

    engine::Signal<Asset&> Loaded;
    engine::Signal<Asset&> LoadError;

private:
    friend class AssetsManager;

    std::string _url;
    AssetState _state = AssetState::NotLoaded;
    int _loadAttemptNumber = 0;
};

/// A picture. It never fails: one that cannot be found is replaced by the default picture.
class AssetBitmap : public Asset {
public:
    using Asset::Asset;

    engine::SpritePtr Sprite() const override { return _sprite; }

private:
    friend class AssetsManager;

    engine::SpritePtr _sprite;
};

/// A text from the web.
class AssetText : public Asset {
public:
    using Asset::Asset;

    /// Empty until loaded.
    const std::string& Text() const { return _text; }

private:
    friend class AssetsManager;

    std::string _text;
};

/// One of the NodeTemplates.
class AssetTemplate : public Asset {
public:
    using Asset::Asset;

    /// Call it for a new copy of the subtree; empty until loaded.
    const NodeTemplate& EngineObject() const { return _engineObject; }

private:
    friend class AssetsManager;

    NodeTemplate _engineObject;
};

namespace AssetExtensions {

using Handler = engine::Delegate<Asset&>;

/// Calls the matching handler at once when the asset has loaded or failed; otherwise subscribes both.
void OnComplete(Asset& asset, const Handler& loaded, const Handler& error = {});
void ClearEventHandlers(Asset& asset, const Handler& loaded, const Handler& error = {});

} // namespace AssetExtensions
} // namespace brumvale
