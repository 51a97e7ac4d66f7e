#pragma once

#include "engine/render/fwd.h"
#include "foundation/core/singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumvale {

namespace engine {
struct HttpResponse;
}

/// Turns a picture's address into a sprite: the packaged one of that path, or else a download from the
/// content host, or else the default picture. What it has found is kept across sessions. An address is only
/// ever looked up among the packaged sprites, so none can lead to another file.
class AssetsManagerNew : public Singleton<AssetsManagerNew> {
public:
    using SpriteCallback = engine::Delegate<const engine::SpritePtr&>;

    /// Begins a launch. This client has no content bundles: asking for them makes Load end with an error.
    void Initialize(bool useBundles);
    void Load();
    bool BundlesLoaded() const { return _bundlesLoaded; }
    bool HasErrors() const { return _errorMessage.has_value(); }

    /// Calls back once, never with null: at once for a picture it has, else in a later frame, in order of
    /// asking.
    void LoadSprite(const std::string& relativeSpriteUrl, SpriteCallback callback);
    /// Calls back at once with the texture of a picture it has; otherwise not at all.
    void LoadTexture(const std::string& url,
                     const engine::Delegate<const engine::TexturePtr&>& callback) const;

    const engine::SpritePtr& DefaultSprite();
    const engine::TexturePtr& DefaultTexture();

    static bool IsWebUrl(std::string_view url);
    /// A relative address is resolved against the content host's.
    static std::string GetWebUrl(const std::string& url);
    /// The whole texture, with the pivot at its centre.
    static engine::SpritePtr CreateSpriteFromTexture(engine::TexturePtr texture);

private:
    engine::Task LoadSpriteTask(std::string url);
    void OnDownloaded(const std::string& url, const engine::HttpResponse& response);
    void Deliver(const std::string& url, engine::SpritePtr sprite);

    bool _useBundles = false;
    bool _bundlesLoaded = false;
    std::optional<std::string> _errorMessage;
    std::unordered_map<std::string, engine::SpritePtr> _cachedSprites;
    std::unordered_map<std::string, std::vector<SpriteCallback>> _loadInProgress;
    engine::SpritePtr _defaultSprite;
};

} // namespace brumvale
