#include "localserver/farm/neighbour.h"

#include "content/globals/game_constants.h"
#include "content/rules/balance.h"
#include "localserver/farm/farm.h"
#include "services/social/demo_people.h"

namespace brumvale::localserver {
namespace {

/// Of the experience table: the neighbour is this far into the game.
constexpr int kGrownLevel = 6;
constexpr int kGrownReputation = 2;
constexpr int kGrownCoins = 4000;

/// The section whose key kUnclaimed marks a demonstration farm that waits for its person.
constexpr std::string_view kClaim = "claim";
constexpr std::string_view kUnclaimed = "unclaimed";

/// As the stand-in networks of that group sign in.
std::string_view DemoNetwork(std::string_view group) {
    return group == "ok" ? "ok" : "fb";
}

/// The level from which a mission can start; 0 for one that asks for none, as the first lessons do.
std::int64_t StartLevel(const rules::MissionTerms& terms) {
    const auto level = std::ranges::find(terms.requirements, "level", &rules::MissionRequirementTerms::type);
    return level == terms.requirements.end() ? 0 : level->cnt;
}

/// A farm that is some levels into the game has been through the lessons and the story of the levels below:
/// those missions are stored as completed, as they would be for a player who played there. The missions of
/// its own level are left to start, and random orders and events are left alone. A mission that already has
/// a state keeps it.
void SettleStoryMissions(Farm& farm, int level) {
    for (const rules::MissionTerms& terms : farm.content().missions) {
        if (terms.random || terms.eventId || StartLevel(terms) >= level || farm.missions.Find(terms.id)) {
            continue;
        }
        farm.missions.Set(terms.id, "complete|0|0");
    }
}

} // namespace

void GrowFarm(Database& database, AccountId account, const GameContent& content) {
    Farm farm(database, account, content);
    const auto& thresholds = content.balance.ExperienceTable;
    const int experience = thresholds.size() >= kGrownLevel ? thresholds[kGrownLevel - 2] + 1 : 1;
    farm.Give(GameConstants::RESOURCE_EXPERIENCE, experience - farm.Held(GameConstants::RESOURCE_EXPERIENCE));
    farm.Give(GameConstants::RESOURCE_COINS, kGrownCoins - farm.Held(GameConstants::RESOURCE_COINS));
    const int level = rules::LevelByExperience(thresholds, experience);
    farm.profile.Set("level", level);
    farm.profile.Set("reputation", kGrownReputation);
    SettleStoryMissions(farm, level);
}

Account Neighbour(Database& database, const GameContent& content, std::string_view group) {
    Accounts accounts(database);
    if (std::optional<Account> neighbour = accounts.ByUid(group, kNeighbourUid)) {
        return *neighbour;
    }
    // Its token is thrown away, and its network issues none, so no sign-in can reach it.
    Account neighbour = accounts.Create(group, kNeighbourUid, "npc", Accounts::NewSecret());
    Farm(database, neighbour.id, content).Found();
    GrowFarm(database, neighbour.id, content);
    return neighbour;
}

void KeepDemoFarms(Database& database, const GameContent& content, std::string_view group) {
    Accounts accounts(database);
    for (const services::DemoPerson& person : services::DemoPeople()) {
        if (const std::optional<Account> kept = accounts.ByUid(group, person.uid)) {
            // A farm grown before its missions were settled is mended while it still waits for its person.
            if (Unclaimed(database, *kept)) {
                GrowFarm(database, kept->id, content);
            }
            continue;
        }
        const Account account = accounts.Create(group, person.uid, DemoNetwork(group), Accounts::NewSecret());
        Farm(database, account.id, content).Found();
        GrowFarm(database, account.id, content);
        Records(database, account.id, kClaim).Set(kUnclaimed, 1);
    }
}

bool Unclaimed(Database& database, const Account& account) {
    return Records(database, account.id, kClaim).Find(kUnclaimed).has_value();
}

void Claim(Database& database, const Account& account, std::string_view token) {
    Accounts(database).SetToken(account, token);
    Records(database, account.id, kClaim).Remove(kUnclaimed);
}

void ClaimWith(Database& database, const Account& account, std::string_view token, AccountId played) {
    database.Run("DELETE FROM records WHERE account = ?", {account.id});
    Records::CopyAll(database, played, account.id);
    Accounts(database).SetToken(account, token);
}

} // namespace brumvale::localserver
