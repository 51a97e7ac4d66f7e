#include "content/rules/trips.h"

#include "content/globals/game_constants.h"
#include "content/rules/economy.h"
#include "foundation/util/numbers.h"

#include <algorithm>
#include <cmath>

namespace brumvale::rules {
namespace {

/// Speeding up a whole trip costs its fuel this many times.
constexpr double kSpeedUpOilFactor = 1.5;
constexpr uint32_t kGuestCoins = 10;
constexpr uint32_t kGuestExperience = 1;

} // namespace

double TripTimeLeft(int duration, double elapsed, double multiplier) {
    return std::max(0.0, multiplier * duration - elapsed);
}

bool IsTripDue(double timeLeft, bool spedUp) {
    return spedUp || timeLeft <= kTripDueSeconds;
}

int TripSpeedUpOilPrice(double timeLeft, int duration, int oil) {
    if (duration == 0) {
        return 0;
    }
    return std::max(1, TruncateToInt(std::ceil(timeLeft / duration * oil * kSpeedUpOilFactor)));
}

PriceList TripReward(const PriceList& reward, uint32_t coinMultiplier, int bonusCoins) {
    PriceList total = WithCoinsMultiplied(reward, coinMultiplier);
    if (bonusCoins > 0) {
        total.emplace_back(GameConstants::RESOURCE_COINS, bonusCoins);
    }
    return total;
}

PriceList GuestBonus(uint32_t coinMultiplier) {
    return {{GameConstants::RESOURCE_COINS, kGuestCoins * coinMultiplier},
            {GameConstants::RESOURCE_EXPERIENCE, kGuestExperience}};
}

int TripCoins(const PriceList& reward) {
    const auto coins = std::ranges::find(reward, GameConstants::RESOURCE_COINS, &PriceVO::item);
    return coins == reward.end() ? 0 : static_cast<int>(coins->cnt);
}

} // namespace brumvale::rules
