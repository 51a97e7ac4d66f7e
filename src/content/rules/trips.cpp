/*
 * Works out how long a vehicle is still away, what finishing its trip early costs and what the
 * trip earns. The functions keep no state and read no clock: times come in as arguments, in
 * seconds. The time left is what both IsTripDue and TripSpeedUpOilPrice work from.
 */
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
constexpr uint32_t kGuestCoins = 1;
constexpr uint32_t kGuestExperience = 1;

} // namespace

double TripTimeLeft(int duration, double elapsed, double multiplier) {
    return std::max(0.0, multiplier * duration - elapsed);
}

double TripLeastTimeLeft(int duration, std::int64_t sendTime, std::int64_t now, std::int64_t boosterEnd) {
    const double plain = TripTimeLeft(duration, static_cast<double>(now - sendTime), 1.0);
    // Without this exit a booster that ended right at departure would halve a trip it never
    // covered.
    if (boosterEnd <= sendTime) {
        return plain;
    }
    // Under the booster the time left is least at its last moment on the trip.
    const std::int64_t lastBoosted = std::min(now, boosterEnd);
    // For 100 seconds sent at 0 with a booster until 40, at 80 the plain time left is 20 and the
    // boosted one 50 - 40 = 10, so the result is 10.
    return std::min(plain,
                    TripTimeLeft(duration, static_cast<double>(lastBoosted - sendTime), kBoostedTripTime));
}

bool IsTripDue(double timeLeft, bool spedUp) {
    return spedUp || timeLeft <= kTripDueSeconds;
}

int TripSpeedUpOilPrice(double timeLeft, int duration, int oil) {
    if (duration == 0) {
        return 0;
    }
    // With 30 of 60 seconds left on 10 oil this is 0.5 * 10 * 1.5 = 7.5, rounded up to 8.
    return std::max(1, TruncateToInt(std::ceil(timeLeft / duration * oil * kSpeedUpOilFactor)));
}

int TripMostOilAtOnce(int oil) {
    constexpr int kWholeTrip = 1;
    return std::max(oil, TripSpeedUpOilPrice(kWholeTrip, kWholeTrip, oil));
}

PriceList TripReward(const PriceList& reward, uint32_t coinMultiplier, int bonusCoins) {
    PriceList total = WithCoinsMultiplied(reward, coinMultiplier);
    if (bonusCoins > 0) {
        // Added after the multiplication, so the bonus itself is not multiplied.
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
