#pragma once

#include "foundation/loading/asset.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brumvale {

/// The session's loader of pictures, texts and templates. It hands out an asset at once, loads it in one of a
/// few slots, and keeps it by URL. It has no clock of its own: the game controller calls `update` each frame.
class AssetsManager : public engine::Tracked, public std::enable_shared_from_this<AssetsManager> {
public:
    // The kinds that getAsset takes: by the URL's own extension, a picture, a template.
    static constexpr const char* kAuto = "auto";
    static constexpr const char* kPicture = "jpg";
    static constexpr const char* kTemplate = "template";

    static constexpr int kSlotCount = 15;
    static constexpr int kMaxAttempts = 5;

    static AssetsManager& instance();
    static AssetsManager& getInstance() { return instance(); }
    /// After null, the next use makes an empty loader. What the old one was loading never reports.
    static void setInstance(std::shared_ptr<AssetsManager> instance);

    /// The one asset of that URL, which may have loaded already. A lazy one waits for all the others.
    AssetPtr getAsset(const std::string& url, std::string_view assetType = kAuto, bool isLazy = false);
    /// These are null when the URL's asset is of another kind.
    AssetBitmapPtr getAssetBitmap(const std::string& url, std::string_view assetType = kAuto);
    AssetTextPtr getAssetText(const std::string& url, std::string_view assetType = kAuto);

    /// Frees the slots that have finished, starts what waits, and clears LOADING when isQueueEmpty.
    void update();
    /// True when either queue is empty, so that paused lazy assets do not count as loading.
    bool isQueueEmpty() const { return _loadQueue.empty() || _lazyLoadQueue.empty(); }

    void PauseNotLoadedLazyQueue() { ChangeLazyStates(AssetState::NotLoaded, AssetState::Paused); }
    void UnpauseNotLoadedLazyQueue() { ChangeLazyStates(AssetState::Paused, AssetState::NotLoaded); }

private:
    void ChangeLazyStates(AssetState from, AssetState to);
    void tryToStartLoadNextAsset();
    void StartLoad(const AssetPtr& asset);
    void LoadText(const AssetTextPtr& asset);
    void LoadPicture(const AssetBitmapPtr& asset);
    void LoadTemplate(const AssetTemplatePtr& asset);
    void OnTextFailed(const AssetPtr& asset);
    void Finish(Asset& asset, AssetState outcome);

    std::deque<AssetPtr> _loadQueue;
    std::deque<AssetPtr> _lazyLoadQueue;
    /// Started, and to be looked up at the next update.
    std::vector<AssetTemplatePtr> _requestedTemplates;
    std::unordered_map<std::string, AssetPtr> _assets;
    int _freeSlots = kSlotCount;
    /// Slots that have finished since the last update, and are not free until the next.
    int _completedSlots = 0;
};

} // namespace brumvale
