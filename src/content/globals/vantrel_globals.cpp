/*
 * Keeps the client's changeable global values and passes questions of level, price and bonus to
 * the functions in rules, adding the current balance table or percentage to each call. The values
 * are static, so there is one set for the process. Variables() lists them once, and both the
 * snapshot taken at startup and Reset use that list. SetHosts and ApplyModules write some of them
 * later, from the settings and from the server's reply.
 */
#include "content/globals/vantrel_globals.h"

#include "content/player/player_list.h"
#include "content/player/player_self.h"
#include "content/rules/balance.h"
#include "foundation/util/collections_utils.h"

#include <tuple>

namespace brumvale {
namespace {

/// Every value that can change. A new one belongs here too, or it will leak from one test into the next.
auto Variables() {
    using G = VantrelGlobals;
    // std::tie yields references, so one list serves both for reading the values and for assigning
    // them.
    return std::tie(
        G::ISLAND_ENABLED, G::EVENT_CIRCUS_2019_ENABLED, G::NIGHT_MODE_ENABLED, G::INITIAL_DEFINED_EXTENSIONS,
        G::SEA_ENABLED, G::CITY_PARK_ENABLED, G::NEIGHBOR_ENABLED, G::FORTUNE_WHEEL_ENABLED,
        G::SHOW_TAGGED_AREAS, G::m_SHOW_SPEEDUP_WINDOW_AFTER_PRODUCTION_STARTED, G::PAID_GIFTS_ENABLED,
        G::MoveTutorialEnabled, G::SETTINGS_ANIMATION_ENABLED, G::FIELD_MISSIONS_ENABLED,
        G::FIELD_COINBONUS_MINIMIZED, G::LOADING, G::LANGUAGE, G::SEASON, G::ViewOffset, G::TargetStarupScale,
        G::BOOST_MULTIPLIER_PRODUCTION_DURATION, G::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT,
        G::BOOST_MULTIPLIER_COLLECTING_TIME, G::BOOST_MULTIPLIER_REPUTATION, G::BOOST_MULTIPLIER_BONUS_COINS,
        G::BOOST_GUESTS_AUTOMATIC_ENABLED, G::BOOST_COLLECT_AUTOMATIC_ENABLED, G::BOOST_COLLECT_ALL_ENABLED,
        G::BOOST_PROFIT_X2_ACTIVE, G::BOOST_PROFIT_X2_30MIN_ACTIVE, G::NOTIFICATIONS, G::FRIEND_ACTIONS,
        G::STATIC_URL, G::NPC001_AVATAR_URL, G::EULA_URL, G::PRIVACY_POLICY_URL, G::Balance);
}

// make_tuple copies the values out of the references. Keeping the references instead would make
// Reset assign each variable to itself.
const auto kInitialValues =
    std::apply([](const auto&... values) { return std::make_tuple(values...); }, Variables());

} // namespace

// The origins must come without a trailing slash, because each part appended to them begins with
// one.
void VantrelGlobals::SetHosts(std::string_view contentOrigin, std::string_view webOrigin) {
    STATIC_URL = std::string(contentOrigin) + "/vt/";
    // Built from STATIC_URL, so that has to be assigned first; it already ends in a slash.
    NPC001_AVATAR_URL = STATIC_URL + "content/npc/banner_128x128/neighbor.jpg";
    EULA_URL = std::string(webOrigin) + "/terms";
    PRIVACY_POLICY_URL = std::string(webOrigin) + "/privacy_policy";
}

void VantrelGlobals::ApplyModules(const std::vector<std::string>& modules) {
    const auto listed = [&](std::string_view name) { return CollectionsUtils::Contains(modules, name); };
    // A module that is not listed is switched off, so an empty list clears all four switches.
    ISLAND_ENABLED = listed("island");
    NIGHT_MODE_ENABLED = listed("nightMode");
    INITIAL_DEFINED_EXTENSIONS = listed("initial_defined_extensions");
    // The old value takes part, unlike above: replies that list the circus, omit it and list it
    // again give true, false, false. Reset brings back true.
    EVENT_CIRCUS_2019_ENABLED = EVENT_CIRCUS_2019_ENABLED && listed(kCircusEvent);
}

void VantrelGlobals::Reset() {
    // Assigns through the references, in place. Aliases such as ExperienceTable stay bound to
    // their fields of Balance, but iterators into the vectors may not survive.
    Variables() = kInitialValues;
}

bool VantrelGlobals::IsEventActive(std::string_view eventId) {
    return EVENT_CIRCUS_2019_ENABLED && eventId == kCircusEvent;
}

PriceVO VantrelGlobals::GetLevelBonusForTrip(const PriceVO& reward) {
    const PlayerList* players = PlayerList::instance();
    // A missing player list and a missing signed-in player are both passed on as level 0.
    return rules::TripLevelBonus(reward, players && players->playerSelf() ? players->playerSelf()->level : 0);
}

int VantrelGlobals::GetLevelByExperience(int experience) {
    return rules::LevelByExperience(ExperienceTable, experience);
}

float VantrelGlobals::GetLevelPercentage(int experience) {
    return rules::LevelProgress(ExperienceTable, experience);
}

int VantrelGlobals::GetNextLevelExperience(int experience) {
    return rules::NextLevelExperience(ExperienceTable, experience);
}

int VantrelGlobals::GetBonusCoinsForLevelUp(int newLevel) {
    return rules::LevelUpCoins(NewLevelBonusCoins, newLevel);
}

int VantrelGlobals::GetTripBonusCoinsForLevel(int bonusCoins, int level) {
    return rules::TripBonusCoins(bonusCoins, level, TripBonusForLevelPercents);
}

int VantrelGlobals::getSpeedupForMoney(uint32_t timeLeft) {
    // No percentage is given, so the rule's default applies; the four variants below each pass
    // their own from the balance.
    return rules::SpeedupPrice(timeLeft);
}

int VantrelGlobals::GetSpeedupVehicleForMoney(uint32_t timeLeft) {
    return rules::SpeedupPrice(timeLeft, SpeedupVehicleForMoneyPercents);
}

int VantrelGlobals::GetSpeedupConstructionForMoney(uint32_t timeLeft) {
    return rules::SpeedupPrice(timeLeft, SpeedupConstructionForMoneyPercents);
}

int VantrelGlobals::GetSpeedupProductionForMoney(uint32_t timeLeft) {
    return rules::SpeedupPrice(timeLeft, SpeedupProductionForMoneyPercents);
}

int VantrelGlobals::GetSpeedupGenerationForMoney(uint32_t timeLeft) {
    return rules::SpeedupPrice(timeLeft, SpeedupGenerationForMoneyPercents);
}

int VantrelGlobals::GetExtensionPrice(int n, const std::vector<int>& prices) {
    return rules::ExtensionPrice(prices, n);
}

int VantrelGlobals::GetExtensionPriceInCoins(int n) {
    return rules::ExtensionPrice(ExtensionPricesCoins, n);
}

int VantrelGlobals::GetExtensionPriceInMoney(int n) {
    return rules::ExtensionPrice(ExtensionPricesMoney, n);
}

const PriceVO* VantrelGlobals::GetMainPrice(const PriceList& prices) {
    // The result points into the caller's list and must not be used after that list is changed or
    // destroyed.
    return rules::MainPrice(prices);
}

} // namespace brumvale
