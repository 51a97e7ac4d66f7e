#pragma once

#include "engine/render/fwd.h"
#include "foundation/bundles/bundle_list.h"
#include "foundation/bundles/bundle_progress.h"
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

/// Turns a picture's address into a sprite: that of a content bundle, or else the packaged one, or else a
/// download from the content host, or else the default picture. What it has found is kept across sessions. An
/// address is only ever looked up among the packaged sprites, so none can lead to another file.
class AssetsManagerNew : public Singleton<AssetsManagerNew> {
public:
    using SpriteCallback = engine::Delegate<const engine::SpritePtr&>;

    /// Before a picture's address, it makes the picture's name in a bundle.
    static constexpr const char* ResourcesPrefix = "assets/Resources/";

    /// Begins a launch. Content bundles need somewhere to show their progress.
    void Initialize(bool useBundles, BundleProgress* progress = nullptr);
    /// Opens the bundles, if they are in use, and downloads those that are new. It ends with BundlesLoaded
    /// or, when one cannot be opened, with HasErrors; those that could be are searched either way.
    void Load();
    bool BundlesLoaded() const { return _bundlesLoaded; }
    bool HasErrors() const { return _errorMessage.has_value(); }

    /// If set, it is asked before a download: the size in bytes, and what to call for yes and for no.
    engine::Delegate<std::int64_t, engine::Callback, engine::Callback> ShowConfirmationWindowHandler;

    static std::string BundlesUrl();
    static bool IsBundleCached(const BundleEntry& entry);
    /// "1.50Mb"
    static std::string ToMb(std::int64_t bytes);
    /// Calls back with the file of that path in each bundle that has one.
    void LoadTemplate(const std::string& path, const engine::Delegate<const std::string&>& callback) const;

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
    /// A picture is fetched over https, or from the content host however it is reached.
    static bool MayDownload(std::string_view webUrl);
    /// A picture's name in the package: its address, without the content host's origin.
    static std::string PackagedPath(const std::string& url);
    /// The whole texture, with the pivot at its centre.
    static engine::SpritePtr CreateSpriteFromTexture(engine::TexturePtr texture);

private:
    engine::Task LoadSpriteTask(std::string url);
    void OnDownloaded(const std::string& url, const engine::HttpResponse& response);
    void Deliver(const std::string& url, engine::SpritePtr sprite);

    engine::SpritePtr FindInBundles(const std::string& url) const;
    engine::Task LoadBundles();
    /// From a web address or a file; a list that cannot be read is empty.
    engine::Task LoadBundlesList(std::string location, BundleList& list);
    engine::Task MeasureBundles();
    engine::Task OpenLocalBundles();
    engine::Task ConfirmDownload();
    engine::Task DownloadBundles();
    bool OpenBundle(BundleEntry& entry, std::string_view bytes);

    BundleList _bundles;
    engine::TaskHandle _bundleLoading;
    engine::Handle<BundleProgress> _progress;
    std::int64_t _bundlesSizeInPackage = 0;
    std::int64_t _bundlesSizeInCache = 0;
    std::int64_t _bundlesSizeForDownload = 0;
    bool _downloadConfirmed = false;
    bool _downloadCanceled = false;
    bool _useBundles = false;
    bool _bundlesLoaded = false;
    std::optional<std::string> _errorMessage;
    std::unordered_map<std::string, engine::SpritePtr> _cachedSprites;
    std::unordered_map<std::string, std::vector<SpriteCallback>> _loadInProgress;
    engine::SpritePtr _defaultSprite;
};

} // namespace brumvale
