/*
 * Feeds the safe with answers in the server's form and follows it through loading, collecting,
 * buying out and its window. Load catches the queued request and calls its handler directly, so no
 * server is needed; Collect then moves the clock on by a period and takes one bonus. The tier, the
 * ads manager and the price in keys together decide between the safe opened by ads and the one
 * opened through the store, so they are set before Load. That price is a global and is put back by
 * the tests that change it.
 */
#include "engine/scene/node.h"
#include "foundation/core/main_thread_dispatcher.h"
#include "foundation/util/json.h"
#include "server/protocol/vantrel_network.h"
#include "shop/ads/ads_manager.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/safe/safe_manager.h"
#include "shop/safe/safe_window.h"
#include "support/game_test.h"
#include "support/ui_test.h"
#include "ui/facade/user_interface.h"

namespace brumvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tier = MarketingManager::CustomerCountryCategory;

/// A building that can carry the safe's bonus.
struct Target final : ISafeTarget {
    bool SafeBonusGenerated() const override { return generated; }
    void SetSafeBonusGenerated(bool value) override { generated = value; }
    bool generated = false;
};

class SafeManagerTest : public GameTest {
protected:
    // The game makes it; the safe's loading waits on it.
    explicit SafeManagerTest(const std::string& language = "en") : GameTest(language) {
        MainThreadDispatcher::PreInstantiate();
    }

    static SafeManager& safe() { return game().GetSafeManager(); }

    /// Loads the safe as the server describes it, in a country of that tier.
    void Load(const Json& data, Tier tier = Tier::Tier1) {
        MarketingManager& marketing = MarketingManager::Instance();
        marketing.PlayerCountryCategory = tier;
        // The safe's loading waits until the country is known, so the tier is marked as found
        // beforehand.
        marketing.PlayerCountryCategoryDetected = true;
        safe().Initialize(true, {}, SafeManager::GenerationModeEnum::ByActions, true);
        safe().Load();
        // The request is queued in a later frame and not within the call.
        Step(2);
        const auto& queue = VantrelNetwork::instance().queue();
        const auto load = std::ranges::find(queue, std::string(Packet::MethodSafeLoad), &Packet::Method);
        ASSERT_NE(load, queue.end());
        // Copied because Sent empties the queue, which would leave the iterator pointing at
        // nothing.
        const Packet packet = *load;
        Sent();
        // Calling the handler here delivers the answer at once, so the safe's state can be checked
        // as soon as Load returns.
        packet.handler(packet, Json{{"data", data}});
    }

    /// Puts a bonus on a building and takes it, a period after the last.
    void Collect() {
        // A bonus is due a full period after the last one. The clock is moved before the action,
        // and the same time serves for taking it.
        _time += safe().Period();
        safe().OnObjectActionPerformed(_target, _time);
        ASSERT_TRUE(_target->generated);
        safe().Add(_time);
        EXPECT_FALSE(_target->generated);
    }

    /// Whether the safe's window shows that button.
    static bool ButtonShown(std::string_view name) {
        // The button may be missing altogether or lie under a parent that is switched off; both
        // count as not shown.
        const engine::Node* button = TopWindow<SafeWindow>()->node().FindByName(name);
        return button && button->activeInHierarchy();
    }

    std::shared_ptr<Target> _target = std::make_shared<Target>();
    std::uint32_t _time = kStartTime;
};

TEST_F(SafeManagerTest, WithKeysFromAdsEveryLimitIsAFifthOfTheServersAndOtherwiseAsSent) {
    const Json data = Json::parse(R"({"level": 1, "value": 3, "time": 7, "period": 60, "lower_limit": 50,
                                     "upper_limits": [100, 150, 301]})");
    game().GetAdsManager().Initialize(true);
    Load(data, Tier::Tier3);
    ASSERT_TRUE(safe().IsLoaded());
    EXPECT_TRUE(SafeManager::UseAds());
    // A fifth of 50 is 10, and a fifth of 100, the limit for level 1, is 20. The value and the
    // period stay as sent.
    EXPECT_EQ(safe().LowerLimit(), 10);
    EXPECT_EQ(safe().UpperLimit(), 20);
    EXPECT_EQ(safe().Value(), 3);
    EXPECT_EQ(safe().Period(), 60);

    // The ads are still initialised, so the tier alone makes the difference here.
    Load(data, Tier::Tier1);
    EXPECT_FALSE(SafeManager::UseAds());
    EXPECT_EQ(safe().LowerLimit(), 50);
    EXPECT_EQ(safe().UpperLimit(), 100);

    // No key price, no keys: the store's safe even where ads pay for it.
    const int keys = std::exchange(VantrelGlobals::SafeOpenForAdsCost, 0);
    Load(data, Tier::Tier3);
    VantrelGlobals::SafeOpenForAdsCost = keys;
    EXPECT_EQ(safe().LowerLimit(), 50);
}

TEST_F(SafeManagerTest, ALevelBeyondTheLimitsUsesTheLastAndABuyOutRaisesItOnlyBelowThat) {
    // Level 4 has no limit of its own among three, so it takes the last, 60. The buy-out empties
    // the safe from 9 to 0 but has no higher level to go to.
    Load(Json::parse(R"({"level": 4, "value": 9, "upper_limits": [20, 30, 60]})"));
    EXPECT_EQ(safe().UpperLimit(), 60);
    EXPECT_TRUE(safe().MaxLevelReached());
    safe().Buyout();
    EXPECT_EQ(safe().Value(), 0);
    EXPECT_EQ(safe().Level(), 4);

    // Level 2 still has a limit above it, so the same buy-out moves it to level 3 with 60.
    Load(Json::parse(R"({"level": 2, "value": 9, "upper_limits": [20, 30, 60]})"));
    safe().Buyout();
    EXPECT_EQ(safe().Level(), 3);
    EXPECT_EQ(safe().UpperLimit(), 60);
}

TEST_F(SafeManagerTest, ALevelBelowOneCountsAsOneAndASafeWithoutLimitsStaysClosed) {
    for (const int level : {0, -3}) {
        // Either level is raised to 1, which reads the first limit, 40, and not an entry before
        // the start of the list.
        Load(Json{{"level", level}, {"upper_limits", {40, 80}}});
        ASSERT_TRUE(safe().IsLoaded()) << level;
        EXPECT_EQ(safe().Level(), 1);
        EXPECT_EQ(safe().UpperLimit(), 40);
    }
    // An empty list and a missing one both leave no limit to choose from.
    for (const char* limits : {R"({"level": 2, "upper_limits": []})", R"({"level": 2})"}) {
        Load(Json::parse(limits));
        EXPECT_FALSE(safe().IsLoaded()) << limits;
        // The time lies well beyond the start, so waiting cannot be the reason that no bonus
        // appears.
        safe().OnObjectActionPerformed(_target, _time + 1000);
        EXPECT_FALSE(_target->generated) << "a safe that is not loaded puts no bonus anywhere";
    }
}

TEST_F(SafeManagerTest, AValueOfTheWrongKindLeavesTheSafeClosedWithoutEndingTheAnswer) {
    // Each line spoils one value: a limit that is text, a limit that is an object, a level given
    // as a list, a negative time and a lower limit that is text.
    for (const char* data :
         {R"({"level": 1, "upper_limits": [40, "many"]})",
          R"({"level": 1, "upper_limits": [40, {"max": 80}]})", R"({"level": [1], "upper_limits": [40]})",
          R"({"time": -5, "upper_limits": [40]})", R"({"lower_limit": "half", "upper_limits": [40]})"}) {
        SCOPED_TRACE(data);
        // An exception would leave the handler in the middle of an answer. The safe has to log one
        // error and stay closed instead.
        EXPECT_NO_THROW(Load(Json::parse(data)));
        EXPECT_FALSE(safe().IsLoaded());
        EXPECT_EQ(log.TakeErrors("The safe's state cannot be read"), 1);
    }
}

TEST_F(SafeManagerTest, TheCollectionThatFillsTheSafeIsTheLastThatCounts) {
    // Starting at 58, the first collection gives 59 and reaches the lower limit, and the second
    // gives 60 and reaches the upper one. The third finds the safe full: the value stays, nothing
    // is sent and the safe reports itself disposed.
    Load(Json::parse(R"({"level": 1, "value": 58, "period": 60, "lower_limit": 59, "upper_limits": [60]})"));
    int lowerReached = 0;
    int upperReached = 0;
    int disposed = 0;
    safe().LowerLimitReached.Add([&] { ++lowerReached; });
    safe().UpperLimitReached.Add([&] { ++upperReached; });
    safe().Disposed.Add([&] { ++disposed; });

    Collect();
    Collect();
    EXPECT_EQ(safe().Value(), 60);
    EXPECT_THAT(Sent(), ElementsAre("safe_add optime", "safe_add optime"));
    EXPECT_EQ(lowerReached, 1);
    EXPECT_EQ(upperReached, 1);

    Collect();
    EXPECT_EQ(safe().Value(), 60);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(disposed, 1);
    // The lost unit holds the next bonus back all the same.
    safe().OnObjectActionPerformed(_target, _time + safe().Period() - 1);
    EXPECT_FALSE(_target->generated);
}

TEST_F(SafeManagerTest, TheWindowOffersAdsUntilTheKeysAreThereAndThenTheOpenButton) {
    game().GetAdsManager().Initialize(true);
    // With a price of three keys and two held the label reads 2/3. The limit shown is 20, a fifth
    // of 100, as ads open this safe.
    const int keys = std::exchange(VantrelGlobals::SafeOpenForAdsCost, 3);
    Load(Json::parse(R"({"level": 1, "value": 12, "lower_limit": 50, "upper_limits": [100, 200]})"),
         Tier::Tier3);
    Hold("item_safe_key", 2);
    UserInterface::Instance().ShowSafeWindow();
    Wait(1);
    ASSERT_TRUE(TopWindow<SafeWindow>());
    EXPECT_TRUE(Shows("Watch an ad 2/3"));
    EXPECT_FALSE(ButtonShown("OpenButton"));
    EXPECT_TRUE(Shows("This safe holds up to 20"));

    // The mode and the buttons are chosen as the window opens.
    Hold("item_safe_key", 3);
    UserInterface::Instance().ShowSafeWindow();
    EXPECT_TRUE(Shows("Watch an ad 2/3")) << "an open window is not filled again";
    TopWindow<SafeWindow>()->OnCloseClick();
    Wait(1);
    UserInterface::Instance().ShowSafeWindow();
    Wait(1);
    EXPECT_FALSE(ButtonShown("WatchAdButton"));
    EXPECT_TRUE(ButtonShown("OpenButton"));
    VantrelGlobals::SafeOpenForAdsCost = keys;
}

TEST_F(SafeManagerTest, AtTheLastLevelTheWindowSaysSoAndLeavesOutTheBiggerSafe) {
    // Two limits make level 2 the last. The default tier leaves the limits as sent, hence 200 and
    // not 40.
    Load(Json::parse(R"({"level": 2, "value": 12, "lower_limit": 50, "upper_limits": [100, 200]})"));
    UserInterface::Instance().ShowSafeWindow();
    Wait(1);
    EXPECT_TRUE(Shows("The largest safe: it holds up to 200"));
    EXPECT_FALSE(Shows("get a bigger one"));
    // The store is not open: the buy-out names no price and cannot be pressed.
    EXPECT_TRUE(Shows("Open for -"));
}

class SafeWindowLookTest : public testing::WithParamInterface<const char*>,
                           public WithWindows<SafeManagerTest> {
protected:
    // The language goes through the window layer down to the safe's fixture, which takes it as its
    // constructor's argument.
    SafeWindowLookTest() : WithWindows(GetParam()) {}

    void ExpectTidyAtAnySize(const std::string& name) {
        ExpectTidyOnBothScreens(fmt::format("{}_{}", name, GetParam()),
                                [] { UserInterface::Instance().ShowSafeWindow(); });
    }
};

TEST_P(SafeWindowLookTest, TheSafeIsTidyWhetherAdsOrTheStoreOpenItAndAtItsLastLevel) {
    // The value lies between the lower and the upper limit, so the safe can be opened but is not
    // full.
    const Json partFull =
        Json::parse(R"({"level": 1, "value": 1250, "lower_limit": 500, "upper_limits": [2000,
                                         4000]})");
    Load(partFull);
    ExpectTidyAtAnySize("safe_store");
    Load(Json::parse(R"({"level": 2, "value": 3999, "lower_limit": 500, "upper_limits": [2000, 4000]})"));
    ExpectTidyAtAnySize("safe_last_level");

    // Comes after the store's two windows, because the ads stay initialised for the rest of the
    // test.
    game().GetAdsManager().Initialize(true);
    const int keys = std::exchange(VantrelGlobals::SafeOpenForAdsCost, 3);
    Load(partFull, Tier::Tier3);
    // One key of three leaves the ad button in place, and three bring the open button, so both
    // layouts are seen.
    Hold("item_safe_key", 1);
    ExpectTidyAtAnySize("safe_ads");
    Hold("item_safe_key", 3);
    ExpectTidyAtAnySize("safe_keys");
    // Put back because the global outlives the fixture and later tests read it.
    VantrelGlobals::SafeOpenForAdsCost = keys;
}

INSTANTIATE_TEST_SUITE_P(Languages, SafeWindowLookTest,
                         testing::Values("en", "ru", "de", "fr", "es", "pt", "tr"),
                         [](const auto& language) { return std::string(language.param); });

} // namespace
} // namespace brumvale
