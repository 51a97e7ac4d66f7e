/*
 * Moves assets from two queues through a limited number of loading slots. getAsset creates an
 * asset, remembers it by URL and queues it; tryToStartLoadNextAsset takes assets while slots are
 * free, and StartLoad picks the way to load by the asset's class. Finish records the outcome and
 * tells the listeners, but its slot only becomes free again in update, which also looks up the
 * requested templates.
 */
#include "foundation/loading/assets_manager.h"

#include "foundation/loading/assets_manager_new.h"
#include "foundation/loading/loading_globals.h"
#include "foundation/loading/url.h"
#include "foundation/net/web_requestor.h"
#include "foundation/util/collections_utils.h"

namespace brumvale {
namespace {

// Holds the loader by shared_ptr, which it needs because its methods call shared_from_this.
struct CurrentLoader : engine::System {
    std::shared_ptr<AssetsManager> loader;
};

/// Null for a kind that cannot be loaded.
AssetPtr MakeAsset(const std::string& url, std::string_view assetType) {
    // A named type overrides the URL: "jpg" becomes ".jpg" and makes an AssetBitmap whatever the
    // address ends in.
    const std::string extension =
        assetType == AssetsManager::kAuto ? std::string(UrlExtension(url)) : "." + std::string(assetType);
    if (extension == ".jpg" || extension == ".png") {
        return std::make_shared<AssetBitmap>(url);
    }
    if (extension == ".txt" || extension == ".xml") {
        return std::make_shared<AssetText>(url);
    }
    if (extension == ".template") {
        return std::make_shared<AssetTemplate>(url);
    }
    return nullptr;
}

} // namespace

AssetsManager& AssetsManager::instance() {
    std::shared_ptr<AssetsManager>& loader = engine::Scene::Get<CurrentLoader>().loader;
    if (!loader) {
        loader = std::make_shared<AssetsManager>();
    }
    return *loader;
}

void AssetsManager::setInstance(std::shared_ptr<AssetsManager> instance) {
    engine::Scene::Get<CurrentLoader>().loader = std::move(instance);
}

AssetPtr AssetsManager::getAsset(const std::string& url, std::string_view assetType, bool isLazy) {
    // The first request for a URL settles its kind and its queue; a later one with another type or
    // laziness gets the same asset.
    if (const auto known = _assets.find(url); known != _assets.end()) {
        return known->second;
    }
    AssetPtr asset = MakeAsset(url, assetType);
    if (asset) {
        (isLazy ? _lazyLoadQueue : _loadQueue).push_back(asset);
    } else {
        engine::LogWarning("Wrong asset extension {}", url);
        asset = std::make_shared<Asset>(url);
    }
    _assets.emplace(url, asset);
    // A picture that AssetsManagerNew already has is finished within this call, before anyone can
    // subscribe. That is why callers go through OnComplete, which checks the state first.
    tryToStartLoadNextAsset();
    LoadingGlobals::LOADING = true;
    return asset;
}

AssetBitmapPtr AssetsManager::getAssetBitmap(const std::string& url, std::string_view assetType) {
    return std::dynamic_pointer_cast<AssetBitmap>(getAsset(url, assetType));
}

AssetTextPtr AssetsManager::getAssetText(const std::string& url, std::string_view assetType) {
    return std::dynamic_pointer_cast<AssetText>(getAsset(url, assetType));
}

void AssetsManager::update() {
    // A listener may replace the loader through setInstance; this reference keeps the object alive
    // until the method ends.
    const auto self = shared_from_this();
    // The list is taken out first, because a listener may request another template while this loop
    // runs. That one goes into the fresh list and waits for the next update.
    for (const AssetTemplatePtr& asset : std::exchange(_requestedTemplates, {})) {
        LoadTemplate(asset);
    }
    if (_completedSlots > 0) {
        // The counter is zeroed before anything starts, since a cached picture can finish during
        // the start and count its slot again. With 12 free and 3 completed, 15 are free now.
        _freeSlots += std::exchange(_completedSlots, 0);
        tryToStartLoadNextAsset();
    }
    if (isQueueEmpty()) {
        LoadingGlobals::LOADING = false;
    }
}

// Affects what is still in the lazy queue at this moment. Assets already started, or queued later,
// keep their state.
void AssetsManager::ChangeLazyStates(AssetState from, AssetState to) {
    for (const AssetPtr& asset : _lazyLoadQueue) {
        if (asset->_state == from) {
            asset->_state = to;
        }
    }
}

void AssetsManager::tryToStartLoadNextAsset() {
    const auto self = shared_from_this();
    // Slots of pictures that finish at once are not returned inside the loop, so 15 free slots
    // allow at most 15 starts per call.
    while (_freeSlots > 0 && !(_loadQueue.empty() && _lazyLoadQueue.empty())) {
        const AssetPtr asset = CollectionsUtils::Shift(_loadQueue.empty() ? _lazyLoadQueue : _loadQueue);
        if (asset->_state == AssetState::Paused) {
            _lazyLoadQueue.push_back(asset);
            // Returning here prevents an endless loop when all lazy assets are paused. The
            // rotation still lets others through: with a paused A before a waiting B, this call
            // leaves B, A and the next can start B.
            return;
        }
        StartLoad(asset);
    }
}

void AssetsManager::StartLoad(const AssetPtr& asset) {
    asset->_state = AssetState::Loading;
    ++asset->_loadAttemptNumber;
    --_freeSlots;
    if (const auto text = std::dynamic_pointer_cast<AssetText>(asset)) {
        LoadText(text);
    } else if (const auto picture = std::dynamic_pointer_cast<AssetBitmap>(asset)) {
        LoadPicture(picture);
    } else {
        // The static cast holds because the queues receive only what MakeAsset built, and the
        // other two classes were handled above.
        _requestedTemplates.push_back(std::static_pointer_cast<AssetTemplate>(asset));
    }
}

void AssetsManager::LoadText(const AssetTextPtr& asset) {
    const auto onText = [this, asset](const engine::HttpResponse& response) {
        asset->_text = response.body;
        Finish(*asset, AssetState::Loaded);
    };
    WebRequestor::Get(asset->Url(), {this, onText}, {this, [this, asset] { OnTextFailed(asset); }});
}

void AssetsManager::LoadPicture(const AssetBitmapPtr& asset) {
    const auto onSprite = [this, asset](const engine::SpritePtr& sprite) {
        asset->_sprite = sprite;
        Finish(*asset, AssetState::Loaded);
    };
    // No error handler is needed, as LoadSprite delivers the default picture when it finds none.
    AssetsManagerNew::Instance().LoadSprite(asset->Url(), {this, onSprite});
}

void AssetsManager::LoadTemplate(const AssetTemplatePtr& asset) {
    asset->_engineObject = engine::Scene::Get<NodeTemplates>().Find(UrlWithoutExtension(asset->Url()));
    Finish(*asset, asset->_engineObject ? AssetState::Loaded : AssetState::Error);
}

void AssetsManager::OnTextFailed(const AssetPtr& asset) {
    // StartLoad has already counted this attempt, so failures 1 to 4 are retried and the fifth is
    // final.
    if (asset->_loadAttemptNumber < kMaxAttempts) {
        engine::LogWarning("Asset load error. Trying again. {}", asset->Url());
        // The retry passes through StartLoad and takes a slot again, so the old one must be given
        // back.
        ++_completedSlots;
        _loadQueue.push_front(asset);
    } else {
        engine::LogError("Error loading [{}]", asset->Url());
        Finish(*asset, AssetState::Error);
    }
}

void AssetsManager::Finish(Asset& asset, AssetState outcome) {
    ++_completedSlots;
    // Set before the signal, so that a listener that looks at the asset or calls OnComplete on it
    // sees the final state.
    asset._state = outcome;
    (outcome == AssetState::Loaded ? asset.Loaded : asset.LoadError).Emit(asset);
    // It has nothing more to tell, and thousands of field objects may have been listening.
    asset.Loaded.Clear();
    asset.LoadError.Clear();
}

} // namespace brumvale
