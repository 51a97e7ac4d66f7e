#pragma once

#include "content/globals/game_constants.h"
#include "content/records/constants.h"
#include "content/records/value_records.h"
#include "content/rules/balance_tables.h"
#include "content/rules/reputation.h"
#include "foundation/loading/loading_globals.h"

#include <glm/vec3.hpp>

namespace brumvale {

/// The constants, switches and balance that the whole client reads. They outlast a game session, and nothing
/// is announced when one changes. The functions apply the rules of rules/balance.h to the current balance.
class VantrelGlobals : public GameConstants, public LoadingGlobals {
public:
    static constexpr StaticId kCircusEvent = "event_circus2019";

    // Set by the modules of the server's "init" reply.
    static inline bool ISLAND_ENABLED = false;
    static inline bool EVENT_CIRCUS_2019_ENABLED = true;
    static inline bool NIGHT_MODE_ENABLED = false;
    static inline bool INITIAL_DEFINED_EXTENSIONS = false;

    static inline bool SEA_ENABLED = true;
    static inline bool CITY_PARK_ENABLED = true;
    static inline bool NEIGHBOR_ENABLED = true;
    static inline bool FORTUNE_WHEEL_ENABLED = false;
    static inline bool SHOW_TAGGED_AREAS = false;
    static inline bool m_SHOW_SPEEDUP_WINDOW_AFTER_PRODUCTION_STARTED = false;
    static inline bool PAID_GIFTS_ENABLED = true;
    static inline bool MoveTutorialEnabled = false;
    static inline bool SETTINGS_ANIMATION_ENABLED = true;
    static inline bool FIELD_MISSIONS_ENABLED = true;
    static inline bool FIELD_COINBONUS_MINIMIZED = true;

    static inline int SEASON = Season::DEFAULT;
    static inline glm::vec3 ViewOffset{0.0f};
    static inline float TargetStarupScale = 1.29f;

    // Kept by the booster manager.
    static inline double BOOST_MULTIPLIER_PRODUCTION_DURATION = 1.0;
    static inline double BOOST_MULTIPLIER_VEHICLES_TIME_LEFT = 1.0;
    static inline double BOOST_MULTIPLIER_COLLECTING_TIME = 1.0;
    static inline double BOOST_MULTIPLIER_REPUTATION = 1.0;
    static inline uint32_t BOOST_MULTIPLIER_BONUS_COINS = 1;
    static inline bool BOOST_GUESTS_AUTOMATIC_ENABLED = false;
    static inline bool BOOST_COLLECT_AUTOMATIC_ENABLED = false;
    static inline bool BOOST_COLLECT_ALL_ENABLED = false;
    static inline bool BOOST_PROFIT_X2_ACTIVE = false;
    static inline bool BOOST_PROFIT_X2_30MIN_ACTIVE = false;

    static inline std::vector<NotificationVO> NOTIFICATIONS;
    static inline std::vector<FriendsAction> FRIEND_ACTIONS;

    // Empty until SetHosts.
    static constexpr std::string& StaticUrl = STATIC_URL;
    static inline std::string NPC001_AVATAR_URL;
    static inline std::string EULA_URL;
    static inline std::string PRIVACY_POLICY_URL;

    /// Fill it with `Balance.ApplySettings(json)`; the names below are its fields.
    static inline BalanceTables Balance;
    static constexpr std::vector<int>& ExtensionPricesCoins = Balance.ExtensionPricesCoins;
    static constexpr std::vector<int>& ExtensionPricesMoney = Balance.ExtensionPricesMoney;
    static constexpr std::vector<PriceList>& DailyBonusTable = Balance.DailyBonusTable;
    static constexpr int& OilRefillTime = Balance.OilRefillTime;
    static constexpr int& OilRefillCount = Balance.OilRefillCount;
    static constexpr std::vector<int>& OilRefillPrice = Balance.OilRefillPrice;
    static constexpr int& HarvestCostOil = Balance.HarvestCostOil;
    static constexpr int& DestroyCostOil = Balance.DestroyCostOil;
    static constexpr std::vector<int>& ExperienceTable = Balance.ExperienceTable;
    static constexpr std::vector<int>& NewLevelBonusCoins = Balance.NewLevelBonusCoins;
    static constexpr std::vector<int>& ReputationTable = Balance.ReputationTable;
    static constexpr std::vector<int>& ReputationVisits = Balance.ReputationVisits;
    static constexpr std::vector<int>& ReputationHosts = Balance.ReputationHosts;
    static constexpr int& SpeedupVehicleForMoneyPercents = Balance.SpeedupVehicleForMoneyPercents;
    static constexpr int& SpeedupConstructionForMoneyPercents = Balance.SpeedupConstructionForMoneyPercents;
    static constexpr int& SpeedupProductionForMoneyPercents = Balance.SpeedupProductionForMoneyPercents;
    static constexpr int& SpeedupGenerationForMoneyPercents = Balance.SpeedupGenerationForMoneyPercents;
    static constexpr int& TripBonusForLevelPercents = Balance.TripBonusForLevelPercents;
    static constexpr int& SafeOpenForAdsCost = Balance.SafeOpenForAdsCost;
    static constexpr const auto& REPUTATION_TABLE = kReputationLevels;

    /// Builds the addresses from two origins of the form "https://host", as the settings give them.
    static void SetHosts(std::string_view contentOrigin, std::string_view webOrigin);
    /// Sets the module switches. The circus can only be switched off, until the game is started again.
    static void ApplyModules(const std::vector<std::string>& modules);
    /// Returns every value to what it was when the process started.
    static void Reset();

    static bool IsEventActive(std::string_view eventId);

    static int GetLevelByExperience(int experience);
    static float GetLevelPercentage(int experience);
    static int GetNextLevelExperience(int experience);
    static int GetBonusCoinsForLevelUp(int newLevel);
    static const ReputationLevelVO& getReputationObj(uint32_t level) { return ReputationLevel(level); }

    /// For the level of the signed-in player; a count of 0 when there is none.
    static PriceVO GetLevelBonusForTrip(const PriceVO& reward);
    static int GetTripBonusCoinsForLevel(int bonusCoins, int level);

    static int getSpeedupForMoney(uint32_t timeLeft);
    static int GetSpeedupVehicleForMoney(uint32_t timeLeft);
    static int GetSpeedupConstructionForMoney(uint32_t timeLeft);
    static int GetSpeedupProductionForMoney(uint32_t timeLeft);
    static int GetSpeedupGenerationForMoney(uint32_t timeLeft);

    static int GetExtensionPrice(int n, const std::vector<int>& prices);
    static int GetExtensionPriceInCoins(int n);
    static int GetExtensionPriceInMoney(int n);

    /// Points into `prices`, so that the entry can be told from an equal one; null when there is none.
    static const PriceVO* GetMainPrice(const PriceList& prices);

    /// The game keeps no named settings: what is set is dropped, and every read is empty.
    static void setSettingsValue(std::string_view /*name*/, const std::any& /*value*/) {}
    static std::any getSettingsValue(std::string_view /*name*/, const std::any& /*fallback*/ = {}) {
        return {};
    }
};

} // namespace brumvale
