#pragma once

#include "engine/scene/task.h"
#include "foundation/core/singleton.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace brumvale {

/// Watches what the player does and decides when to make an offer: at most one a frame, and only while no
/// window is open. It lives for the whole process; a session start resets its session counters.
class MarketingManager : public Singleton<MarketingManager> {
public:
    enum class CustomerCategory { NEW_PLAYER = 0, PAYER = 1, NON_PAYER = 2 };
    enum class CustomerCountryCategory { Tier1 = 0, Tier2 = 1, Tier3 = 2 };

    /// The money offers, smallest first.
    static constexpr std::array<std::string_view, 6> OfferProducts{"offer_35",  "offer_80",   "offer_180",
                                                                   "offer_400", "offer_1100", "offer_2300"};
    /// The coins offers, smallest first.
    static constexpr std::array<std::string_view, 6> CoinOfferProducts{
        "coins_1000_bundle",  "coins_2500_bundle",  "coins_5000_bundle",
        "coins_10000_bundle", "coins_25000_bundle", "coins_50000_bundle"};
    static constexpr std::string_view PromoPackProduct = "first_buy_bundle";
    /// The boosters that an offer may put before the player.
    static constexpr std::array<std::string_view, 3> OfferedBoosters{
        "item_boost_production_x2", "item_boost_profit_x2", "item_boost_vehicles_x2"};

    /// Seconds of play in a session before a money offer.
    static constexpr double TIME_BEFORE_OFFER_SHOW = 30;
    static constexpr int MINIMUM_OFFER_PLAYER_LEVEL = 5;
    static constexpr int MINIMUM_NUMBER_OF_ACTIONS_IN_SESSION = 7;
    /// 36 hours between two money offers, across launches.
    static constexpr double MINIMUM_TIME_BETWEEN_OFFERS = 129600;
    static constexpr int RESOURCE_SPENDS_PER_SESSION_TRESHOLD = 3;
    /// The amounts at or below which a resource runs low. Only the premium currency's brings a money offer.
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 3> ResourceLowerTreshold{
        {{"item_oil", 3}, {"item_money", 7}, {"item_coin", 30}}};

    /// The preferences that outlast a launch.
    static constexpr const char* kTimeOfferShownKey = "TimeOfferShown";
    static constexpr const char* kPlayerCountryCodeKey = "playerCountryCode";

    void OnGameStarted();
    /// A tap on the field, or a window closed.
    void TrackPlayerAction();
    /// Counts an action and does nothing else.
    void OnScreenTap();
    void OnResourceChanged(std::string_view itemID, std::uint32_t newValue, int delta);
    void OnLevelUp();
    void OnMissionsUpdated();
    /// The reward of a trip has been collected.
    void OnRaceFinished();
    /// The player is `delta` coins short of something.
    void OnCoinsLow(int delta);

    /// May a money offer be shown now.
    bool IsAdMessageAllowed();
    /// Real seconds since this session's game clock was started.
    static double TimeSinceGameStarted();

    /// The tier of the country code that the last detection stored.
    static CustomerCountryCategory DetectCountryCategory();
    /// Which of the money offers the player's category and days in the game call for.
    int GetProductIndex() const;
    /// Which of the coins offers covers the shortage.
    static int GetCoinsProductIndex(int deficit);

    // What a queued offer does when it runs.
    void ShowMoneyOffer();
    void ShowCoinsOffer(int deficit);
    void ShowBoosterOffer();
    void ShowPromoPackOffer();

    /// Runs the first queued offer, when nothing stands in its way, and drops the rest.
    void OnFrame() override;

    int DaysInGame = 0;
    CustomerCategory PlayerCategory = CustomerCategory::NEW_PLAYER;
    /// Tier1 until the first detection has finished.
    CustomerCountryCategory PlayerCountryCategory = CustomerCountryCategory::Tier1;
    /// Set once a detection has finished, and never cleared.
    bool PlayerCountryCategoryDetected = false;
    double TimeSinceLastOfferShown = 0;
    bool OfferShownInThisSession = false;
    bool BoosterOfferShownInThisSession = false;
    bool PromoPackOfferShownInThisSession = false;

private:
    /// Asks the geolocation service where the player is, and sets the tier from its answer.
    engine::Task DetectCountry();
    /// Ends a detection with the code stored last.
    void FinishDetection();
    /// Nothing is queued before the first session start, nor while there is no game session.
    void Queue(std::function<void()> offer);

    int _numberOfPlayerActions = 0;
    double _offerLastShowTime = 0;
    int _resourceSpendsInSession = 0;
    bool _initialized = false;
    /// Starts high, so that the first shortage of a process brings a coins offer.
    int insufficientCoinsCounter = 999;
    std::optional<std::deque<std::function<void()>>> _offerShowActionsQueue;
    engine::TaskHandle _countryDetection;
    static constexpr int COINS_DEFICIT_OFFER_TRESHOLD = 3;
};

/// The tier's name as the log writes it.
std::string_view ToString(MarketingManager::CustomerCountryCategory category);

} // namespace brumvale
