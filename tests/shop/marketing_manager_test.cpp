/*
 * Drives the marketing manager through its public entry points and fields and checks which offer
 * window, if any, comes up. Coin shortages, resource changes and counted actions are fed in, and
 * the country lookup that sets the tier is run against a local HTTP server. An offer waits for a
 * later frame, so a test calls Settle before it looks at the top window, and closes windows and
 * settles again before the next stage. The manager is a singleton and shares LocalStorage with the
 * tests, so the steps within one test build on the state left by those before.
 */
#include "engine/http/http.h"
#include "foundation/storage/local_storage.h"
#include "foundation/time/time_manager.h"
#include "gameplay/boosts/boost_manager.h"
#include "missions/manager/mission_manager.h"
#include "services/settings.h"
#include "shop/marketing/marketing_manager.h"
#include "shop/offers/booster_offer_window.h"
#include "shop/offers/offer_window.h"
#include "support/game_store.h"
#include "support/game_test.h"
#include "support/http_server.h"
#include "support/ui_test.h"

namespace brumvale {
namespace {

using Category = MarketingManager::CustomerCategory;
using Tier = MarketingManager::CustomerCountryCategory;

// Builds one row for the test store. The default {} makes an empty optional, not an optional
// holding an empty list, so a row made from three arguments has no AdditionalItems at all.
BillingConfig::Entry Row(std::string id, std::string resource, int baseValue,
                         std::optional<PriceList> extras = {}) {
    return {.BundleId = std::move(id),
            .ResourceId = std::move(resource),
            .BaseValue = baseValue,
            .AdditionalItems = std::move(extras)};
}

class MarketingManagerTest : public WithWindows<GameTest> {
protected:
    // The windows standing at the start are closed first, because the tests take an open window as
    // the sign that an offer came. Every id that the manager may pick is then put on sale, so a
    // missing offer in a test comes from the manager's rules and not from an empty shelf.
    MarketingManagerTest() : WithWindows("en"), store(engine::Node::Create("store").Add<TestStore>()) {
        windows.CloseAllWindows();
        Settle();
        for (const std::string_view id : MarketingManager::OfferProducts) {
            store.Sell(Row(std::string(id), "item_money", 35));
        }
        for (const std::string_view id : MarketingManager::CoinOfferProducts) {
            store.Sell(Row(std::string(id), "item_coin", 1000));
        }
        // The promo pack is sold under this id. It is in neither of the two lists above and needs
        // a row of its own.
        store.Sell(Row("first_buy_bundle", "item_money", 100));
    }

    static MarketingManager& marketing() { return MarketingManager::Instance(); }

    /// Everything but the resources spent, the actions and the session's time lets a money offer through.
    void OpenTheGateButForSpendingsAndActions() {
        // Level and tutorial are set on the player and the mission manager directly. The level is
        // exactly the minimum, so the gate has to accept the boundary itself.
        player().level = MarketingManager::MINIMUM_OFFER_PLAYER_LEVEL;
        MissionManager::Current().tutorialComplete = true;
        // The cast drops the fraction of the frame count and the extra frame makes up for it: a
        // quotient of 10.5 would become 10 and then 11 frames, which is past the required time.
        Step(static_cast<int>(MarketingManager::TIME_BEFORE_OFFER_SHOW / engine::kFrameSeconds) + 1);
    }

    // Performs player actions as screen taps. Tests that need an exact total add the last one
    // through TrackPlayerAction, so that the action which tips the count stands on its own line.
    void Act(int times) {
        for (int action = 0; action < times; ++action) {
            marketing().OnScreenTap();
        }
    }

    TestStore& store;
};

TEST_F(MarketingManagerTest, TheTestStoreStandsInTheFacadesPlace) {
    // Compares addresses: the facade must hand out the very object that the fixture fills,
    // otherwise the rows sold there would not reach the manager.
    ASSERT_EQ(&BillingProxy::Instance(), &store);
}

TEST_F(MarketingManagerTest, TheFirstCoinShortageOffersAPackTheNextTwoOpenTheBankAndTheFourthOffersAgain) {
    ASSERT_FALSE(windows.IsAnyWindowOpened());
    // The shortages run in a cycle of three: the first brings a coin pack, the second and third
    // the bank, and the fourth a pack again. The bank opens within the call, while the pack needs
    // Settle.
    marketing().OnCoinsLow(100);
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "the offer waits for the next frame";
    Settle();
    ASSERT_TRUE(TopWindow<CoinsOfferWindow>());
    windows.CloseAllWindows();
    Settle();
    for (int shortage = 2; shortage <= 3; ++shortage) {
        marketing().OnCoinsLow(100);
        EXPECT_TRUE(windows.IsAnyWindowOpened()) << "shortage " << shortage << " opens the bank at once";
        // The bank is recognised by elimination: some window is open and it is not the coin offer.
        EXPECT_FALSE(TopWindow<CoinsOfferWindow>());
        windows.CloseAllWindows();
        Settle();
    }
    marketing().OnCoinsLow(100);
    Settle();
    EXPECT_TRUE(TopWindow<CoinsOfferWindow>());
}

TEST_F(MarketingManagerTest, OffersAreChosenByTheShortageAndByThePlayersCategoryAndDays) {
    // The pairs sit on both edges of each band. A shortage of 499 still gives index 0 and 500
    // gives 1; 14999 gives 4 and 15000 gives 5.
    const std::pair<int, int> coins[] = {{0, 0},    {499, 0},  {500, 1},  {999, 1},   {1000, 2}, {3999, 2},
                                         {4000, 3}, {6999, 3}, {7000, 4}, {14999, 4}, {15000, 5}};
    for (const auto& [deficit, index] : coins) {
        EXPECT_EQ(MarketingManager::GetCoinsProductIndex(deficit), index) << deficit;
    }
    // The days matter differently for each category. A new player gets index 1 on days 2 and 3 and
    // falls back to 0 on day 4, while a non-payer climbs from 0 on day 1 to 1 on day 3, 2 on days
    // 4 to 7 and 4 from day 8.
    const struct {
        Category category;
        int days;
        int index;
    } money[] = {{Category::NEW_PLAYER, 0, 0}, {Category::NEW_PLAYER, 2, 1}, {Category::NEW_PLAYER, 3, 1},
                 {Category::NEW_PLAYER, 4, 0}, {Category::NON_PAYER, 1, 0},  {Category::NON_PAYER, 3, 1},
                 {Category::NON_PAYER, 4, 2},  {Category::NON_PAYER, 7, 2},  {Category::NON_PAYER, 8, 4},
                 {Category::NON_PAYER, 100, 4}};
    for (const auto& each : money) {
        marketing().PlayerCategory = each.category;
        marketing().DaysInGame = each.days;
        EXPECT_EQ(marketing().GetProductIndex(), each.index)
            << static_cast<int>(each.category) << " on day " << each.days;
    }
    // No single index is expected for a payer. The answer may change from call to call, so it is
    // drawn fifty times and held to the range 0 to 5.
    marketing().PlayerCategory = Category::PAYER;
    for (int draw = 0; draw < 50; ++draw) {
        const int index = marketing().GetProductIndex();
        EXPECT_TRUE(index >= 0 && index <= 5) << index;
    }
}

TEST_F(MarketingManagerTest, TheCountryCodeGivesTheTierAsTheListsWriteIt) {
    // Codes are matched exactly as the lists spell them. UK is in Tier1 but GB falls through to
    // Tier3, EL is in Tier2 but GR is not, and lower-case us matches nothing. An empty code ends
    // in Tier3 as well.
    const std::pair<std::string, Tier> cases[] = {
        {"US", Tier::Tier1}, {"SW", Tier::Tier1}, {"UK", Tier::Tier1}, {"BE", Tier::Tier1},
        {"EL", Tier::Tier2}, {"TR", Tier::Tier2}, {"SE", Tier::Tier2}, {"GB", Tier::Tier3},
        {"GR", Tier::Tier3}, {"us", Tier::Tier3}, {"", Tier::Tier3}};
    for (const auto& [code, tier] : cases) {
        // DetectCountryCategory takes no argument and reads the code from LocalStorage, so the
        // code is planted there before the call.
        LocalStorage::SetString(MarketingManager::kPlayerCountryCodeKey, code);
        EXPECT_EQ(MarketingManager::DetectCountryCategory(), tier) << '"' << code << '"';
    }
}

TEST_F(MarketingManagerTest, TheSessionFindsTheCountryAndAFailedRequestLeavesTheCodeFoundBefore) {
    // Three paths are served: a good answer, valid JSON without a country code, and a body that is
    // no JSON. The path /missing is left unserved on purpose.
    TestHttpServer geolocation;
    geolocation.Serve("/country", {.body = R"({"countryCode":"EL","country":"Greece"})"});
    geolocation.Serve("/silent", {.body = R"({"city":"Nowhere"})"});
    geolocation.Serve("/garbled", {.body = "<html>"});
    // The order counts. The first lookup stores EL, and the three that follow bring no code, so
    // their Tier2 can come only from the one stored before.
    const struct {
        std::string path;
        Tier tier;
    } cases[] = {{"/country", Tier::Tier2},
                 {"/silent", Tier::Tier2},
                 {"/garbled", Tier::Tier2},
                 {"/missing", Tier::Tier2}};
    // A session's start from Tier1, asking the country of the service at that path.
    const auto LookUp = [&](const std::string& path) {
        services::CurrentSettings().geolocationUrl = geolocation.Url(path);
        // Flag and tier are put back before each lookup, so a result left from the previous path
        // cannot pass for a new one. Tier1 differs from the expected Tier2 and shows that the tier
        // was really set.
        marketing().PlayerCountryCategoryDetected = false;
        marketing().PlayerCountryCategory = Tier::Tier1;
        marketing().OnGameStarted();
        // The reply has to arrive and then be handled in a frame, hence the wait followed by two
        // steps.
        engine::Scene::Get<engine::Http>().WaitForReplies(5);
        Step(2);
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.path);
        LookUp(each.path);
        // Without an answer the safe would wait for ever: the code of the last answer stands.
        EXPECT_TRUE(marketing().PlayerCountryCategoryDetected);
        EXPECT_EQ(marketing().PlayerCountryCategory, each.tier);
        EXPECT_EQ(LocalStorage::GetString(MarketingManager::kPlayerCountryCodeKey), "EL");
    }

    // A new install that learns nothing keeps the tier that it starts with.
    for (const char* path : {"/garbled", "/missing"}) {
        SCOPED_TRACE(path);
        // With the key gone there is no earlier code to fall back on. An empty code would give
        // Tier3 if it were looked up, so the Tier1 expected below shows that the starting tier is
        // left alone.
        LocalStorage::DeleteKey(MarketingManager::kPlayerCountryCodeKey);
        LookUp(path);
        EXPECT_TRUE(marketing().PlayerCountryCategoryDetected);
        EXPECT_EQ(marketing().PlayerCountryCategory, Tier::Tier1);
    }
    // The failed lookups above log warnings about the country; they are taken out of the log as
    // expected ones.
    log.TakeWarnings("country");
    log.TakeWarnings("PlayerCountryCategory");
}

TEST_F(MarketingManagerTest, HardCurrencyRunningLowBringsAMoneyOfferOnceAndTheGateStaysShutFor36Hours) {
    OpenTheGateButForSpendingsAndActions();
    Act(MarketingManager::MINIMUM_NUMBER_OF_ACTIONS_IN_SESSION);
    // The second argument is the amount after the change and the third the change itself. A
    // negative change counts as a spending, whatever the resource.
    marketing().OnResourceChanged("item_coin", 500, -10);
    marketing().OnResourceChanged("item_oil", 10, -1);
    EXPECT_FALSE(marketing().IsAdMessageAllowed()) << "two spendings are not enough";
    // This one call does two jobs: it is the third spending and it leaves 6 of the hard currency,
    // low enough to ask for the offer. If the gate were tested before counting, the offer would be
    // missed.
    marketing().OnResourceChanged("item_money", 6, -3);
    EXPECT_TRUE(marketing().IsAdMessageAllowed()) << "the third spending counts before the gate is tested";
    Settle();
    ASSERT_TRUE(TopWindow<MoneyOfferWindow>());
    EXPECT_TRUE(marketing().OfferShownInThisSession);
    // The time is kept as text, so it is parsed back. One second of tolerance covers the clock
    // moving on between showing the window and this check.
    const double shownAt = std::stod(LocalStorage::GetString(MarketingManager::kTimeOfferShownKey));
    EXPECT_NEAR(shownAt, TimeManager::Instance().UnixTimeRound(), 1);
    windows.CloseAllWindows();
    Settle();

    // The amount is low enough for an offer again, as the same call shows further down, so what
    // holds it back here is the offer already shown.
    marketing().OnResourceChanged("item_money", 5, 2);
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "one money offer a session";

    // A later session reads when the last one was shown.
    marketing().OnGameStarted();
    // The actions are made up again, so that the refusal below rests on the time since the last
    // offer.
    Act(MarketingManager::MINIMUM_NUMBER_OF_ACTIONS_IN_SESSION);
    marketing().OnResourceChanged("item_money", 5, 2);
    EXPECT_FALSE(marketing().IsAdMessageAllowed());
    // The same call stands before and after this skip, so the passing of the interval alone turns
    // the refusal into a yes.
    Skip(MarketingManager::MINIMUM_TIME_BETWEEN_OFFERS);
    marketing().OnResourceChanged("item_money", 5, 2);
    EXPECT_TRUE(marketing().IsAdMessageAllowed()) << "rising to 5 brings it as well";
    Settle();
    EXPECT_TRUE(TopWindow<MoneyOfferWindow>());
    log.TakeWarnings("country");
}

TEST_F(MarketingManagerTest,
       AStoredTimeOfTheLastOfferThatIsNoNumberIsPassedOverAndTheSessionStartsAllTheSame) {
    // This text cannot be parsed as a number, and the session's start reads the key. The start has
    // to log one warning and carry on.
    LocalStorage::SetString(MarketingManager::kTimeOfferShownKey, "yesterday");
    player().firstPaymentBonusEnabled = false;
    marketing().OnGameStarted();
    EXPECT_EQ(log.TakeWarnings("not a number"), 1);
    // The category is worked out in that same start, here PAYER with the first payment bonus
    // switched off. Finding it set proves that the bad time did not cut the start short.
    EXPECT_EQ(marketing().PlayerCategory, Category::PAYER);

    OpenTheGateButForSpendingsAndActions();
    Act(MarketingManager::MINIMUM_NUMBER_OF_ACTIONS_IN_SESSION);
    // All the spendings are of one resource: the threshold counts spendings, not different
    // resources.
    for (int spending = 0; spending < MarketingManager::RESOURCE_SPENDS_PER_SESSION_TRESHOLD; ++spending) {
        marketing().OnResourceChanged("item_coin", 500, -10);
    }
    EXPECT_TRUE(marketing().IsAdMessageAllowed()) << "as for a player who was never made an offer";
    log.TakeWarnings("country");
}

TEST_F(MarketingManagerTest, OfAllThatIsQueuedBeforeAWindowClosesOnlyTheFirstOpens) {
    player().level = 8;
    marketing().PlayerCategory = Category::NON_PAYER;
    // An open message holds the offers back, so the ones that the actions bring pile up behind it
    // until it closes.
    ui.ShowMessageWindow("Hello", "There", "mayor", false);
    Settle();
    // Twenty actions queue the booster offer and then the promo pack, again and again.
    Act(19);
    // The twentieth action, after nineteen taps.
    marketing().TrackPlayerAction();
    windows.CloseAllWindows();
    Settle();
    ASSERT_TRUE(TopWindow<BoosterOfferWindow>());
    // Closing it would queue the promo pack once more; a payer's would not.
    marketing().PlayerCategory = Category::PAYER;
    windows.CloseAllWindows();
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "the promo pack was dropped with the queue";
    EXPECT_TRUE(marketing().BoosterOfferShownInThisSession);
    // The flag is set by showing, not by queueing. The dropped promo pack therefore keeps its
    // chance, and a single further action brings it below.
    EXPECT_FALSE(marketing().PromoPackOfferShownInThisSession);

    marketing().PlayerCategory = Category::NON_PAYER;
    // The booster offer has been shown in this session, so this action goes on to the promo pack.
    marketing().TrackPlayerAction();
    Settle();
    ASSERT_TRUE(TopWindow<PromoPackOfferWindow>());
    windows.CloseAllWindows();
    Settle();
    // A new session clears the booster's mark but not the promo pack's, which the two checks below
    // tell apart. The start also works the category out anew, so it has to be set again after it.
    marketing().OnGameStarted();
    marketing().PlayerCategory = Category::NON_PAYER;
    Act(30);
    marketing().TrackPlayerAction();
    Settle();
    EXPECT_TRUE(TopWindow<BoosterOfferWindow>()) << "the booster comes once a session";
    windows.CloseAllWindows();
    Settle();
    marketing().TrackPlayerAction();
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened()) << "the promo pack once a run";
    log.TakeWarnings("country");
}

TEST_F(MarketingManagerTest, WithEveryOfferedBoosterRunningTheOfferOpensNothingAndCountsAsShown) {
    // The second argument is the time at which the booster ends, so each runs for ten more minutes
    // and none is left to offer.
    for (const std::string_view id : MarketingManager::OfferedBoosters) {
        game().boostManager().startBooster(std::string(id), TimeManager::Instance().UnixTime() + 600);
    }
    marketing().ShowBoosterOffer();
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    // Although no window opened, the offer is spent for this session.
    EXPECT_TRUE(marketing().BoosterOfferShownInThisSession);
}

TEST_F(MarketingManagerTest, AnOfferThatTheStoreDoesNotSellIsSkippedAndMayComeAgain) {
    // The rows are sold, but a store that is not ready offers no product. Each of the three offers
    // must give up before it marks itself as shown.
    store.ready = false;
    marketing().ShowMoneyOffer();
    marketing().ShowPromoPackOffer();
    marketing().ShowCoinsOffer(100);
    Settle();
    EXPECT_FALSE(windows.IsAnyWindowOpened());
    EXPECT_FALSE(marketing().OfferShownInThisSession);
    EXPECT_FALSE(marketing().PromoPackOfferShownInThisSession);
    // A stored time would shut the gate for the whole interval between offers, although the player
    // saw nothing.
    EXPECT_FALSE(LocalStorage::HasKey(MarketingManager::kTimeOfferShownKey));
}

} // namespace
} // namespace brumvale
