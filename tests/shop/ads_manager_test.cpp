/*
 * Follows rewarded videos from the offer to the reward or the cancellation, including the muting
 * of the sound. The fixture keeps the report function of the shown card, and Card sends events
 * through it, with one frame for each to take effect. A test therefore calls Watch first and Card
 * afterwards.
 */
#include "foundation/core/main_thread_dispatcher.h"
#include "foundation/sound/audio_manager.h"
#include "services/ads/local_ad_service.h"
#include "shop/ads/ads_manager.h"
#include "support/game_test.h"

namespace brumvale {
namespace {

using services::AdCardEvent;

class AdsManagerTest : public GameTest {
protected:
    AdsManagerTest() {
        MainThreadDispatcher::PreInstantiate();
        engine::Scene::Get<services::AdCard>().presenter = [this](int, services::AdCard::Report report) {
            ++shown;
            _card = std::move(report);
        };
        ads.Initialize(true);
        // The first video needs this frame to load; without it nothing could be offered yet.
        Step();
    }

    /// What the card reports, and a frame for it to arrive.
    void Card(AdCardEvent event) {
        _card(event);
        Step();
    }

    void Watch() {
        ads.WatchAdForOilRefill(
            kOilMax,
            [this](std::string_view type, double amount, int oilMax) {
                // Type, amount and the passed oil maximum in one line, so a full reward reads
                // "reward 1 120".
                rewards.push_back(fmt::format("{} {} {}", type, amount, oilMax));
            },
            [this] { ++cancelled; });
    }

    static bool Muted() { return AudioManager::Instance().TemporaryMuteAll(); }

    static constexpr int kOilMax = 120;
    AdsManager ads;
    int shown = 0;
    int cancelled = 0;
    std::vector<std::string> rewards;

private:
    services::AdCard::Report _card;
};

TEST_F(AdsManagerTest, AVideoWatchedToItsEndRewardsTheCallerBeforeTheSoundComesBackAndTheNextLoads) {
    ASSERT_TRUE(ads.CanWatchAdForOilRefill());
    Watch();
    EXPECT_EQ(shown, 1);
    Card(AdCardEvent::Opened);
    EXPECT_TRUE(Muted());
    EXPECT_FALSE(ads.CanWatchAdForOilRefill()) << "a video is shown once";
    Card(AdCardEvent::Earned);
    EXPECT_TRUE(rewards.empty()) << "the reward waits for the close";
    Card(AdCardEvent::Closed);
    EXPECT_EQ(rewards, std::vector<std::string>{"reward 1 120"});
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(Muted());
    // Closing gives the sound back, but the next video takes one more frame to load.
    Step();
    EXPECT_TRUE(ads.CanWatchAdForOilRefill());
}

TEST_F(AdsManagerTest, AVideoClosedEarlyOrFailingCancelsAndGivesTheSoundBack) {
    Watch();
    Card(AdCardEvent::Opened);
    Card(AdCardEvent::Closed);
    EXPECT_EQ(cancelled, 1);
    Step();

    // A video that stops while it plays ends for the caller as one closed early; it is not loaded again.
    Watch();
    Card(AdCardEvent::Opened);
    Card(AdCardEvent::Failed);
    EXPECT_EQ(log.TakeErrors("failed to show"), 1);
    EXPECT_EQ(cancelled, 2);
    EXPECT_TRUE(rewards.empty());
    EXPECT_FALSE(Muted());
    // After an early close one frame was enough for a new video; after a failure even three bring
    // none.
    Step(3);
    EXPECT_FALSE(ads.CanWatchAdForOilRefill());
}

TEST_F(AdsManagerTest, WithTheModuleOffNothingIsOfferedOrShown) {
    AdsManager off;
    off.Initialize(false);
    Step();
    EXPECT_FALSE(off.IsEnabled());
    EXPECT_FALSE(off.CanWatchAdForOilRefill());
    EXPECT_FALSE(off.CanWatchAdForGetBooster());
    // Neither callback runs when the module is off, so the caller hears nothing at all.
    off.WatchAdForGetBooster("item_safe_key", {}, [this] { ++cancelled; });
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(cancelled, 0);
}

} // namespace
} // namespace brumvale
