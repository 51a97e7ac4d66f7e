#include "content/rules/friends.h"

#include "content/globals/game_constants.h"

namespace brumvale::rules {
namespace {

constexpr std::uint32_t kWakeBonusCoins = 50;
constexpr std::uint32_t kInviteBonusCoins = 100;
constexpr std::uint32_t kInviteBonusMoney = 2;

} // namespace

std::int64_t NextGiftTime(std::int64_t lastGiftTime, std::int64_t now) {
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
