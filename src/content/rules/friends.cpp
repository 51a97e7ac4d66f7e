/*
 * Decides the rewards and limits of visits between friends from its arguments and fixed amounts,
 * with nothing remembered between calls. An action travels as a string: VisitorAction and
 * OwnerAction choose it from the building, and VisitorReward and OwnerBonus turn it into items, so
 * the words must match on both sides.
 */
#include "content/rules/friends.h"

#include "content/catalogue/library.h"
#include "content/globals/game_constants.h"
#include "content/rules/reputation.h"

namespace brumvale::rules {
namespace {

constexpr std::uint32_t kVisitorCoins = 15;
constexpr std::uint32_t kOwnerCoins = 20;

bool IsFirstHouse(std::string_view id) {
    return id == "house_1" || id == "house_1_premium";
}

constexpr std::uint32_t kWakeBonusCoins = 50;
constexpr std::uint32_t kInviteBonusCoins = 100;
constexpr std::uint32_t kInviteBonusMoney = 2;

/// What the owner gets from the first house a friend helped at.
const PriceList& CoinsBonus() {
    // Built once, on the first call; OwnerBonus returns a copy, so callers cannot alter the shared
    // list.
    static const PriceList bonus{{GameConstants::RESOURCE_COINS, kOwnerCoins},
                                 {GameConstants::RESOURCE_OIL_CANISTER, 1}};
    return bonus;
}

/// What the owner gets from any other building.
const PriceList& ExperienceBonus() {
    static const PriceList bonus{{GameConstants::RESOURCE_EXPERIENCE, 1}};
    return bonus;
}

} // namespace

std::string VisitorAction(const Library& library, const LibraryItem& building) {
    const LibraryItemPtr firstLevel = library.getMostParentObject(building.id);
    // An upgraded building is judged by its first level's id; without such a parent its own id
    // serves.
    const std::string& id = firstLevel ? firstLevel->id : building.id;
    if (id == "garage_l1") {
        return "take_oil";
    }
    return IsFirstHouse(id) ? "take_experience" : "take_coins";
}

// Matches the id as given, without the climb to the first level that VisitorAction makes.
std::string OwnerAction(std::string_view buildingId) {
    return IsFirstHouse(buildingId) ? "take_coins" : "take_experience";
}

PriceList OwnerBonus(std::string_view action) {
    // Any action but "take_coins", even an unknown one, pays the experience bonus.
    return action == "take_coins" ? CoinsBonus() : ExperienceBonus();
}

// An unknown action adds no item, so the list is empty unless this is the fifth.
PriceList VisitorReward(std::string_view action, bool fifth, std::uint32_t reputationMultiplier) {
    PriceList reward;
    if (fifth) {
        reward.emplace_back(GameConstants::RESOURCE_REPUTATION, reputationMultiplier);
    }
    if (action == "take_coins") {
        reward.emplace_back(GameConstants::RESOURCE_COINS, kVisitorCoins);
    } else if (action == "take_experience") {
        reward.emplace_back(GameConstants::RESOURCE_EXPERIENCE, 1);
    } else if (action == "take_oil") {
        reward.emplace_back(GameConstants::RESOURCE_OIL_CANISTER, 1);
    }
    return reward;
}

std::uint32_t FriendActionsAllowed(std::uint32_t actionsOnFriendToday, std::uint32_t friendsHelpedToday,
                                   std::uint32_t reputationLevel) {
    // A friend already helped today skips the reputation limit, so a visit once begun can be
    // finished. After 2 actions 3 remain; testing for five first keeps the unsigned subtraction
    // from wrapping.
    if (actionsOnFriendToday > 0) {
        return actionsOnFriendToday >= kFriendActionsPerField ? 0
                                                              : kFriendActionsPerField - actionsOnFriendToday;
    }
    return friendsHelpedToday >= ReputationLevel(reputationLevel).canVisit ? 0 : kFriendActionsPerField;
}

std::int64_t NextGiftTime(std::int64_t lastGiftTime, std::int64_t now) {
    // The later of the two times: after a gift dated 100, one sent at 110 is dated 125, and
    // another at 110 is dated 150.
    return lastGiftTime + kGiftSpacingSeconds < now ? now : lastGiftTime + kGiftSpacingSeconds;
}

std::vector<PriceVO> WakeBonus() {
    return {{GameConstants::RESOURCE_COINS, kWakeBonusCoins}};
}

std::vector<PriceVO> InviteBonus() {
    return {{GameConstants::RESOURCE_COINS, kInviteBonusCoins},
            {GameConstants::RESOURCE_MONEY, kInviteBonusMoney}};
}

} // namespace brumvale::rules
