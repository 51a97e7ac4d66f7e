/*
 * Finds sprites by address and keeps them. LoadSprite answers from the cache or puts the callback
 * on a waiting list, and the first request for an address starts one task that tries the bundles,
 * the package and then the web. Each of these ways ends in Deliver, which fills the cache and
 * empties the list. Both maps use the address as it was given, so a relative address and its full
 * form are separate entries.
 */
#include "foundation/loading/assets_manager_new.h"

#include "engine/http/http.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "foundation/loading/loading_globals.h"
#include "foundation/loading/url.h"

namespace brumvale {

void AssetsManagerNew::Initialize(bool useBundles, BundleProgress* progress) {
    // Stopped before the bundle list that it works on is cleared. The sprite cache and the waiting
    // lists are left as they are.
    _bundleLoading.Stop();
    _bundles.clear();
    _bundlesLoaded = false;
    _downloadConfirmed = false;
    _progress = progress;
    _errorMessage.reset();
    _useBundles = useBundles;
}

void AssetsManagerNew::Load() {
    if (_useBundles) {
        _bundleLoading.Stop();
        _bundleLoading = StartTask(LoadBundles());
    } else {
        _bundlesLoaded = true;
    }
}

void AssetsManagerNew::LoadSprite(const std::string& relativeSpriteUrl, SpriteCallback callback) {
    if (const auto cached = _cachedSprites.find(relativeSpriteUrl); cached != _cachedSprites.end()) {
        callback(cached->second);
        return;
    }
    // Three requests for one address before it arrives make one entry with three callbacks, and
    // only the first starts a task.
    const auto [waiting, isFirst] = _loadInProgress.try_emplace(relativeSpriteUrl);
    waiting->second.push_back(std::move(callback));
    if (isFirst) {
        StartTask(LoadSpriteTask(relativeSpriteUrl));
    }
}

void AssetsManagerNew::LoadTexture(const std::string& url,
                                   const engine::Delegate<const engine::TexturePtr&>& callback) const {
    // No load is started for an unknown address. A cached sprite is never null, because Deliver
    // stores only what was found.
    if (const auto cached = _cachedSprites.find(url); cached != _cachedSprites.end()) {
        callback(cached->second->texture());
    }
}

const engine::SpritePtr& AssetsManagerNew::DefaultSprite() {
    if (!_defaultSprite) {
        _defaultSprite = engine::Sprite::Find("close");
    }
    if (!_defaultSprite) {
        // Callers are promised a picture even when the packaged ones are missing.
        _defaultSprite = CreateSpriteFromTexture(engine::Texture::Create(1, 1));
    }
    return _defaultSprite;
}

const engine::TexturePtr& AssetsManagerNew::DefaultTexture() {
    return DefaultSprite()->texture();
}

bool AssetsManagerNew::IsWebUrl(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::string AssetsManagerNew::GetWebUrl(const std::string& url) {
    // The two parts are joined as they are; no slash is added between them.
    return IsWebUrl(url) ? url : LoadingGlobals::STATIC_URL + url;
}

bool AssetsManagerNew::MayDownload(std::string_view webUrl) {
    const std::string_view contentHost = LoadingGlobals::STATIC_URL;
    // Any text starts with an empty one, so without the check for empty an unset STATIC_URL would
    // let every address through.
    return webUrl.starts_with("https://") || (!contentHost.empty() && webUrl.starts_with(contentHost));
}

std::string AssetsManagerNew::PackagedPath(const std::string& url) {
    // The pictures of the content host are packaged with the game under their path there.
    const std::string_view contentHost = LoadingGlobals::STATIC_URL;
    // If STATIC_URL has 20 characters, the first 20 are cut off. An address elsewhere on the web
    // stays whole.
    return !contentHost.empty() && url.starts_with(contentHost) ? url.substr(contentHost.size()) : url;
}

engine::SpritePtr AssetsManagerNew::CreateSpriteFromTexture(engine::TexturePtr texture) {
    return engine::Sprite::FromTexture(std::move(texture));
}

// The address is taken by value because the task outlives the call that started it, and a
// reference could dangle after the first wait.
engine::Task AssetsManagerNew::LoadSpriteTask(std::string url) {
    // Waiting here keeps a new request from being answered inside LoadSprite, even when the
    // picture is in the package.
    co_await engine::NextFrame();
    if (engine::SpritePtr bundled = FindInBundles(url)) {
        Deliver(url, std::move(bundled));
        co_return;
    }
    if (engine::SpritePtr packaged = engine::Sprite::Find(UrlWithoutExtension(PackagedPath(url)))) {
        Deliver(url, std::move(packaged));
        co_return;
    }
    const engine::HttpRequest request{.url = GetWebUrl(url)};
    // The check is made on the resolved address, the one that is actually requested.
    if (!MayDownload(request.url)) {
        engine::LogError("Texture {} not loaded: only the content host may send a picture in the clear", url);
        Deliver(url, nullptr);
        co_return;
    }
    // The task ends after sending; the callbacks stay on the waiting list until OnDownloaded.
    engine::LogWarning("Loading sprite from web: {}", request.url);
    engine::Scene::Get<engine::Http>().Send(
        request, {this, [this, url](const engine::HttpResponse& response) { OnDownloaded(url, response); }});
}

void AssetsManagerNew::OnDownloaded(const std::string& url, const engine::HttpResponse& response) {
    if (!response.ok()) {
        engine::LogError("Texture {} not loaded: {}", url, response.error);
    }
    Deliver(url, response.ok() ? CreateSpriteFromTexture(engine::Texture::Decode(response.body)) : nullptr);
}

// Needs a waiting list for the address, which LoadSprite creates before it starts the task. A null
// sprite means that nothing was found.
void AssetsManagerNew::Deliver(const std::string& url, engine::SpritePtr sprite) {
    if (sprite) {
        if (!_cachedSprites.emplace(url, sprite).second) {
            engine::LogWarning("An element with the same key already exists in the dictionary {}", url);
        }
    } else {
        engine::LogError("Sprite not loaded {}", url);
        // The default picture is not cached under the address, so a later request tries to load it
        // again.
        sprite = DefaultSprite();
    }
    // Taken out first, so that a callback which asks for the address again starts a new load.
    const auto waiting = _loadInProgress.extract(url);
    // The list now belongs to this call, so callbacks may add new requests without disturbing the
    // loop.
    for (const SpriteCallback& callback : waiting.mapped()) {
        engine::Guarded([&] { callback(sprite); });
    }
}

} // namespace brumvale
