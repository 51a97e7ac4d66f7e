// Levels and bonuses.

#include "content/globals/game_constants.h"
#include "content/rules/balance.h"
#include "content/rules/economy.h"
#include "content/rules/reputation.h"
#include "localserver/api/call.h"

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

/// Stands when the farm's experience, at the end of the request, reaches the level that the packet climbed
/// to.
void RequireExperience(const Call& call) {
    const int experience = call.farm().Held(Ids::RESOURCE_EXPERIENCE);
    if (call.packet.Count("params") >
        rules::LevelByExperience(call.content.balance.ExperienceTable, experience)) {
        throw Refusal("not_enough_experience");
    }
}

/// The client climbs one level a packet, from inside its change of experience: it reports the level before
/// the operation that earned it, in the same request. So the experience is checked once the request is
/// applied.
void LevelUp(Call& call) {
    Farm farm = call.farm();
    const int level = call.packet.Count("params");
    const std::int64_t saved = farm.profile.Number("level");
    if (level > saved + 1) {
        throw Refusal("not_the_next_level");
    }
    if (level > saved) {
        farm.profile.Set("level", level);
        farm.Give(Ids::RESOURCE_COINS, rules::LevelUpCoins(call.content.balance.NewLevelBonusCoins, level));
        farm.Give(Ids::RESOURCE_MONEY, Ids::LEVEL_UP_BONUS_MONEY);
        call.checkAtEnd = RequireExperience;
    }
}

/// One level a packet, as the client climbs, paid for with the points of the level before.
void ReputationLevelUp(Call& call) {
    Farm farm = call.farm();
    const int level = call.packet.Count("params");
    const std::int64_t saved = farm.profile.Number("reputation");
    if (level > saved + 1) {
        throw Refusal("not_the_next_level");
    }
    if (level > saved) {
        farm.profile.Set("reputation", level);
        farm.Take(Ids::RESOURCE_REPUTATION, ReputationLevel(level - 1).pointsForNextLevel);
    }
}

/// Due once a day, as a share of the last day's earnings that the town's beauty sets.
void CollectBeautyBonus(Call& call) {
    Farm farm = call.farm();
    if (farm.profile.Number("beauty_bonus_taked") != 0) {
        throw Refusal("beauty_bonus_taken");
    }
    if (call.packet.Count("params") > rules::kGreatestBeautyPercent) {
        throw Refusal("bad_field_params");
    }
    const auto earnings = static_cast<uint32_t>(farm.profile.Number("earnings_prev"));
    farm.Give(Ids::RESOURCE_COINS, rules::BeautyBonus(call.packet.Count("params"), earnings));
    farm.profile.Set("beauty_bonus_taked", 1);
}

void TakeDailyBonus(Call& call) {
    Farm farm = call.farm();
    const std::vector<PriceList>& table = call.content.balance.DailyBonusTable;
    const std::int64_t taken = farm.profile.Number("bonus_taked_daily");
    if (!table.empty() && taken < farm.profile.Number("daysrunning")) {
        farm.Give(table[taken % table.size()]);
        farm.profile.Add("bonus_taked_daily", 1);
    }
}

void TakePendingBonus(Call& call) {
    Farm farm = call.farm();
    const std::string& id = call.packet.Text("params");
    if (const std::optional<std::string> bonus = farm.pendingBonuses.Find(id)) {
        farm.Give(PendingBonusVO(*bonus).listOfBonuses);
        farm.pendingBonuses.Remove(id);
    }
}

} // namespace

MethodTable ProgressionMethods() {
    return {
        {ServerVocabulary::METHOD_LEVEL_UP, {LevelUp}},
        {ServerVocabulary::METHOD_REPUTATION_LEVEL_UP, {ReputationLevelUp}},
        {ServerVocabulary::METHOD_COLLECT_BEAUTY_BONUS, {CollectBeautyBonus}},
        {ServerVocabulary::METHOD_TAKE_DAILY_BONUS, {TakeDailyBonus}},
        {ServerVocabulary::METHOD_TAKE_PENDING_BONUS, {TakePendingBonus}},
    };
}

} // namespace brumvale::localserver
