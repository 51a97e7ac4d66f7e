#include "localserver/farm/neighbour.h"

#include "content/globals/game_constants.h"
#include "content/rules/balance.h"
#include "localserver/farm/farm.h"

namespace brumvale::localserver {
namespace {

/// Of the experience table: the neighbour is this far into the game.
constexpr int kGrownLevel = 6;
constexpr int kGrownReputation = 2;
constexpr int kGrownCoins = 4000;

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

} // namespace brumvale::localserver
