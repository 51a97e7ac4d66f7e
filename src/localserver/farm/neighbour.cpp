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

} // namespace

void GrowFarm(Database& database, AccountId account, const GameContent& content) {
    Farm farm(database, account, content);
    const auto& thresholds = content.balance.ExperienceTable;
    const int experience = thresholds.size() >= kGrownLevel ? thresholds[kGrownLevel - 2] + 1 : 1;
    farm.Give(GameConstants::RESOURCE_EXPERIENCE, experience - farm.Held(GameConstants::RESOURCE_EXPERIENCE));
    farm.Give(GameConstants::RESOURCE_COINS, kGrownCoins - farm.Held(GameConstants::RESOURCE_COINS));
    farm.profile.Set("level", rules::LevelByExperience(thresholds, experience));
    farm.profile.Set("reputation", kGrownReputation);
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
        if (accounts.ByUid(group, person.uid)) {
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
