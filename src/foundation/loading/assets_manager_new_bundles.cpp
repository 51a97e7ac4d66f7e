// The loading of content bundles, which runs at launch when they are switched on.

#include "foundation/loading/assets_manager_new.h"

#include "engine/http/http.h"
#include "engine/platform/resources.h"
#include "engine/platform/system.h"
#include "foundation/bundles/content_bundle.h"
#include "foundation/loading/loading_globals.h"
#include "foundation/util/string_utils.h"

namespace brumvale {
namespace {

namespace fs = std::filesystem;

constexpr const char* kListFile = "bundles.hs";

// How far the bar is after each step
constexpr float kPackagedListRead = 10.0f;
constexpr float kServerListRead = 20.0f;
constexpr float kMerged = 21.0f;
// Opening the local bundles fills the bar from here to kDone in proportion to their bytes.
constexpr float kMeasured = 22.0f;
constexpr float kDone = 100.0f;

fs::path PackagedFile(const std::string& name) {
    return engine::Scene::Get<engine::Resources>().root() / "AssetBundles" / name;
}

// The hash is part of the path, so an entry whose hash has changed does not find the file of its
// old one and counts as not cached.
fs::path CachedFile(const BundleEntry& entry) {
    const fs::path& cache = engine::Scene::Get<engine::Device>().folders().cache;
    return cache / "bundles" / entry.Key / StringUtils::ToLower(entry.Hash);
}

std::string ServerUrl(const BundleEntry& entry) {
    return AssetsManagerNew::BundlesUrl() + engine::UrlEncode(entry.Key);
}

// A whole of zero or less gives 0 instead of a division by zero, and the clamp keeps the bar in
// range when the sizes do not add up: Share(150, 100) is 1.
float Share(std::int64_t part, std::int64_t whole) {
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f) : 0.0f;
}

// Turns the callback of Http into something a task can await: the loop looks once a frame until
// the reply is there. The caller's response is written only after that, so it must outlive the
// await, as a local of the awaiting coroutine does.
engine::Task Fetch(engine::Tracked& owner, engine::HttpRequest request, engine::HttpResponse& response) {
    // Shared, because the reply may come after the task was stopped.
    const auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::Scene::Get<engine::Http>().Send(
        request, {&owner, [reply](const engine::HttpResponse& arrived) { *reply = arrived; }});
    while (!*reply) {
        co_await engine::NextFrame();
    }
    response = std::move(**reply);
}

} // namespace

std::string AssetsManagerNew::BundlesUrl() {
    return LoadingGlobals::STATIC_URL + "content/AssetBundles/Android/";
}

// Counts 1024 * 1024 bytes to the megabyte and keeps two decimals: 1572864 gives "1.50Mb".
std::string AssetsManagerNew::ToMb(std::int64_t bytes) {
    constexpr double kMegabyte = 1024.0 * 1024.0;
    return fmt::format("{:.2f}Mb", static_cast<double>(bytes) / kMegabyte);
}

// The error code overload makes a failed lookup a plain false instead of an exception. Only the
// presence of the file is checked, not its contents.
bool AssetsManagerNew::IsBundleCached(const BundleEntry& entry) {
    std::error_code ignored;
    return fs::is_regular_file(CachedFile(entry), ignored);
}

void AssetsManagerNew::LoadTemplate(const std::string& path,
                                    const engine::Delegate<const std::string&>& callback) const {
    // The loop does not stop at the first match: the callback runs once for each bundle that has
    // the asset, in list order, so the last holder is heard last.
    for (const BundleEntry& entry : _bundles) {
        if (entry.HasAsset(ResourcesPrefix + path)) {
            callback(*entry.Bundle->Find(ResourcesPrefix + path));
        }
    }
}

engine::SpritePtr AssetsManagerNew::FindInBundles(const std::string& url) const {
    const std::string name = ResourcesPrefix + url;
    // Searched from the back, so when two bundles hold the name the later one in _bundles wins.
    const auto holder = std::find_if(_bundles.rbegin(), _bundles.rend(),
                                     [&](const BundleEntry& entry) { return entry.HasAsset(name); });
    return holder == _bundles.rend() ? nullptr : holder->Bundle->LoadSprite(name);
}

engine::Task AssetsManagerNew::LoadBundles() {
    if (HasErrors()) {
        co_return;
    }
    _progress->BeginCheck();
    BundleList packaged;
    co_await LoadBundlesList(PackagedFile(kListFile), packaged);
    engine::LogInfo("bundles.hs loaded from streaming assets contains: {}", packaged.size());
    _progress->ShowPercent(kPackagedListRead);

    BundleList server;
    // A failed request is only logged and leaves this list empty, so the packaged list still goes
    // on to the merge.
    co_await LoadBundlesList(BundlesUrl() + kListFile, server);
    engine::LogInfo("bundles.hs loaded from the server contains: {}", server.size());
    _progress->ShowPercent(kServerListRead);

    _bundles = CombineBundlesLists(packaged, server);
    _progress->ShowPercent(kMerged);
    // Measuring sets Cached and the byte totals that opening, confirming and downloading read, so
    // it has to come before them.
    co_await MeasureBundles();
    _progress->ShowPercent(kMeasured);
    co_await OpenLocalBundles();
    _progress->ShowPercent(kDone);

    co_await ConfirmDownload();
    // Errors are checked again because opening the local bundles can record one.
    if (_downloadConfirmed && !HasErrors()) {
        co_await DownloadBundles();
    }
    // A refused download also ends here: without an error the load counts as finished, though the
    // bundles that needed the server were not opened.
    if (!HasErrors()) {
        _progress->Finish();
        _bundlesLoaded = true;
    }
}

engine::Task AssetsManagerNew::LoadBundlesList(std::string location, BundleList& list) {
    if (!IsWebUrl(location)) {
        list = ParseBundlesList(engine::ReadFile(location).value_or(""));
        co_return;
    }
    const engine::HttpRequest request{.url = location};
    engine::HttpResponse response;
    co_await Fetch(*this, request, response);
    if (response.ok()) {
        list = ParseBundlesList(response.body);
    } else {
        engine::LogError("Load bundles list error: {} url: {}", response.error, location);
    }
}

engine::Task AssetsManagerNew::MeasureBundles() {
    _bundlesSizeInPackage = _bundlesSizeInCache = _bundlesSizeForDownload = 0;
    for (BundleEntry& entry : _bundles) {
        if (entry.Packaged) {
            std::error_code missing;
            // With an error code, file_size reports a failure through it and returns the largest
            // value of its type, which must not reach the totals. A missing file counts as 0.
            const std::uintmax_t size = fs::file_size(PackagedFile(entry.Key), missing);
            entry.Size = missing ? 0 : static_cast<std::int64_t>(size);
            _bundlesSizeInPackage += entry.Size;
            continue;
        }
        entry.Cached = IsBundleCached(entry);
        // A HEAD request brings the headers without the body. Cached bundles are asked about too,
        // so their size comes from the server and not from the file on disk.
        const engine::HttpRequest request{.url = ServerUrl(entry), .method = engine::HttpMethod::Head};
        engine::HttpResponse response;
        co_await Fetch(*this, request, response);
        if (response.ok()) {
            entry.Size = std::strtoul(response.Header("Content-Length").value_or("0").c_str(), nullptr, 10);
        } else {
            engine::LogError("Error While Getting Length: {}", response.error);
            entry.Size = BundleEntry::kUnmeasurable;
        }
        (entry.Cached ? _bundlesSizeInCache : _bundlesSizeForDownload) += entry.Size;
    }
}

engine::Task AssetsManagerNew::OpenLocalBundles() {
    std::int64_t done = 0;
    // Packaged bundles are opened first, then cached ones. An entry that is neither is left for
    // DownloadBundles.
    for (const bool packaged : {true, false}) {
        for (BundleEntry& entry : _bundles) {
            if (packaged ? !entry.Packaged : !entry.Cached) {
                continue;
            }
            engine::LogInfo("Loading {} asset bundle: {}", packaged ? "local" : "cached", entry.Key);
            const fs::path file = packaged ? PackagedFile(entry.Key) : CachedFile(entry);
            if (!OpenBundle(entry, engine::ReadFile(file).value_or("")) && !packaged) {
                // The next launch downloads it again.
                std::error_code ignored;
                fs::remove(file, ignored);
            }
            done += entry.Size;
            const float share = Share(done, _bundlesSizeInPackage + _bundlesSizeInCache);
            // With half of the local bytes done, the bar stands at 22 + 78 * 0.5 = 61.
            _progress->ShowPercent(kMeasured + (kDone - kMeasured) * share);
            co_await engine::NextFrame();
        }
    }
}

engine::Task AssetsManagerNew::ConfirmDownload() {
    if (_downloadConfirmed) {
        engine::LogInfo("Skip bundle cache check because of download already confirmed");
        co_return;
    }
    // With nothing to fetch the flag stays false, so LoadBundles passes over DownloadBundles.
    if (_bundlesSizeForDownload <= 0) {
        co_return;
    }
    if (ShowConfirmationWindowHandler) {
        engine::LogInfo("Show update download confirmation window ({} bytes)", _bundlesSizeForDownload);
        // The two answers only set flags. The loop below looks at them once a frame, with no time
        // limit.
        ShowConfirmationWindowHandler(_bundlesSizeForDownload, {this, [this] { _downloadConfirmed = true; }},
                                      {this, [this] { _downloadCanceled = true; }});
    } else {
        _downloadConfirmed = true;
    }
    while (!_downloadConfirmed && !_downloadCanceled) {
        co_await engine::NextFrame();
    }
}

engine::Task AssetsManagerNew::DownloadBundles() {
    _progress->BeginDownload();
    // The bar starts again from 0 here and is measured against the bytes to download alone.
    _progress->ShowDownloaded(0, _bundlesSizeForDownload);
    std::int64_t done = 0;
    for (BundleEntry& entry : _bundles) {
        if (entry.Packaged || entry.Cached) {
            continue;
        }
        engine::LogInfo("Downloading asset bundle: {}", entry.Key);
        const engine::HttpRequest request{.url = ServerUrl(entry)};
        engine::HttpResponse response;
        co_await Fetch(*this, request, response);
        // The order matters: a body that does not open is never written to the cache, and a failed
        // write costs only a warning because the bundle is already open.
        if (OpenBundle(entry, response.ok() ? response.body : "") &&
            !engine::WritePrivateFile(CachedFile(entry), response.body)) {
            engine::LogWarning("The asset bundle {} cannot be cached", entry.Key);
        }
        done += entry.Size;
        _progress->ShowDownloaded(done, _bundlesSizeForDownload);
        _progress->ShowPercent(kDone * Share(done, _bundlesSizeForDownload));
    }
}

// Each failure overwrites _errorMessage and no success clears it, so after several failures the
// last one is kept.
bool AssetsManagerNew::OpenBundle(BundleEntry& entry, std::string_view bytes) {
    entry.Bundle = ContentBundle::Open(bytes);
    if (!entry.Bundle) {
        _errorMessage = fmt::format("The asset bundle {} cannot be opened", entry.Key);
        engine::LogError("{}", *_errorMessage);
    }
    return entry.Bundle != nullptr;
}

} // namespace brumvale
