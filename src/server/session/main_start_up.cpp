// The start-up chain, which runs once in the life of the program.

#include "server/session/main.h"

#include "content/globals/vantrel_globals.h"
#include "content/texts/local_texts.h"
#include "content/texts/vantrel_texts.h"
#include "engine/platform/resources.h"
#include "foundation/analytics/brumvale_analytics.h"
#include "foundation/analytics/secondary_analytics.h"
#include "foundation/core/game.h"
#include "foundation/loading/assets_manager_new.h"
#include "foundation/net/reachability.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/error.h"
#include "server/launch/stopwatch.h"
#include "server/social/social_manager.h"
#include "server/social/social_start_up.h"
#include "services/attribution/attribution_service.h"
#include "services/push/push_service.h"
#include "services/settings.h"
#include "shop/billing/billing_proxy.h"
#include "ui/facade/user_interface.h"
#include "ui/startup/loading_screen.h"

#include "ui/startup/bundle_progress_bar.h"
#include <ctime>

namespace brumvale {
namespace {

// Seconds of rest after a failed check, so that an offline device is not probed without a break.
constexpr float kSecondsBetweenInternetChecks = 2.0f;
constexpr const char* kDefaultTextsFile = "default_text.xml";
// std::tm counts years from 1900, so a tm_year of 124 is stored as 2024.
constexpr int kCalendarBaseYear = 1900;

// Repeats until the check succeeds, with no limit on the attempts, so nothing later in the chain
// runs offline. The flag is passed by reference into an awaited task; it lives in this coroutine's
// frame and so stays valid while the task is suspended.
engine::Task WaitForInternetConnection() {
    LoadingScreen& loadingScreen = UserInterface::Instance().GetLoadingScreen();
    while (true) {
        bool online = false;
        co_await CheckReachable(VantrelGlobals::STATIC_URL, online);
        if (online) {
            loadingScreen.HideWarning();
            co_return;
        }
        engine::LogWarning("No internet connection... will try again later...");
        loadingScreen.ShowWarning();
        co_await engine::Seconds(kSecondsBetweenInternetChecks);
    }
}

/// Without them the built-in texts serve until the server's have come.
void LoadDefaultTexts() {
    // The outcome goes no further than the log: StartUp continues with the statistics whether or
    // not the file could be read.
    const Stopwatch stopwatch;
    const bool loaded = engine::Guarded([] {
        const auto xml = engine::Scene::Get<engine::Resources>().Read(kDefaultTextsFile);
        if (!xml) {
            throw Error(fmt::format("{} cannot be read", kDefaultTextsFile));
        }
        VantrelTexts::ParseTexts(*xml, /*showWarnings=*/false);
    });
    stopwatch.Log("Load default texts", loaded);
}

void RecordFirstLaunch() {
    engine::LogInfo("First launch detected");
    const auto now = static_cast<std::time_t>(engine::Time().unixNow());
    std::tm local{};
    // Uses the device's time zone, so the recorded day is the player's own. The result goes into
    // the local buffer, not into the static one that localtime shares.
    localtime_r(&now, &local);
    LocalStorage::SetInt(Main::KeyInstallYear, local.tm_year + kCalendarBaseYear);
    // tm_yday starts at 0; with one added, 1 January is day 1 and 31 December of a leap year is
    // day 366.
    LocalStorage::SetInt(Main::KeyInstallDay, local.tm_yday + 1);
    LocalStorage::SetString(Main::KeyFirstLaunch, "false");
    LocalStorage::Save();
}

void InitializeStatistics() {
    const Stopwatch stopwatch;
    const services::Settings& settings = services::CurrentSettings();
    services::AttributionService::Get().Initialize(settings.storePackageId, settings.attributionKey);
    SecondaryAnalytics::Initialize();
    // A missing key reads as "true", which is how a fresh install is recognised. RecordFirstLaunch
    // stores and saves "false" before the event goes out, so a later start takes the other branch
    // even if the program ends in between.
    if (LocalStorage::GetString(Main::KeyFirstLaunch, "true") == "true") {
        RecordFirstLaunch();
        Game::Facade::Analytics()->OnFirstAppLaunch(LocalTexts::Language);
    } else {
        Game::Facade::Analytics()->OnAppLaunch(LocalTexts::Language);
    }
    stopwatch.Log("Initialize statistics");
}

// Looks at the proxy once a frame until it reports success or an error. Failure does not stop the
// start-up; it shows only in the logged result. There is no time limit, so one of the two flags
// has to turn for the chain to go on.
engine::Task InitializeBilling() {
    const Stopwatch stopwatch;
    BillingProxy& billing = BillingProxy::Instance();
    billing.Initialize();
    while (!billing.Initialized() && !billing.HasErrors()) {
        co_await engine::NextFrame();
    }
    stopwatch.Log("Initialize billing", billing.Initialized());
}

void InitializePushNotifications() {
    const Stopwatch stopwatch;
    services::PushService::Get().Initialize(services::CurrentSettings().pushAppId);
    stopwatch.Log("Initialize push notifications");
}

engine::Task InitializeFacebook() {
    const Stopwatch stopwatch;
    co_await StartFacebookService();
    stopwatch.Log("Initialize Facebook");
}

engine::Task LoadAssetBundles() {
    const Stopwatch stopwatch;
    AssetsManagerNew& assets = AssetsManagerNew::Instance();
    assets.Initialize(/*useBundles=*/false, &BundleProgressBar::Get());
    assets.Load();
    // Errors end the wait as well, so the social networks are still set up after a failed load.
    while (!assets.BundlesLoaded() && !assets.HasErrors()) {
        co_await engine::NextFrame();
    }
    stopwatch.Log("Load asset bundles");
}

} // namespace

void Main::InitializeGame() {
    StartTask(StartUp());
}

// Runs strictly in sequence: a step that is awaited has finished before the next begins. SignIn
// comes last because it needs the networks that InitializeSocial adds.
engine::Task Main::StartUp() {
    co_await WaitForInternetConnection();
    LoadDefaultTexts();
    InitializeStatistics();
    co_await InitializeBilling();
    InitializePushNotifications();
    co_await InitializeFacebook();
    co_await LoadAssetBundles();
    InitializeSocial();
    SignIn();
}

void Main::InitializeSocial() {
    engine::LogInfo("main.InitializeSocial()");
    SocialManager& social = SocialManager::instance();
    // Subscribes before the networks are added, so the listener is in place however soon the
    // manager finishes initialising.
    social.Initialized.Add({this, &Main::SocialManagerOnInitialized});
    AddSocialNetworks(social);
}

} // namespace brumvale
