/*
 * Looks up levels and prices in tables that the caller hands in, and reckons speed-up prices, time
 * left and trip bonuses by formula, with no state of its own. The level functions rest on
 * LevelByExperience, and every speed-up price ends in the one-argument SpeedupPrice. The places
 * where a value is truncated, narrowed or rounded up are part of the result.
 */
#include "content/rules/balance.h"

#include "content/globals/game_constants.h"
#include "foundation/util/numbers.h"

#include <algorithm>
#include <cmath>

namespace brumvale::rules {
namespace {

/// One straight piece of the speed-up curve.
struct SpeedupPiece {
    uint32_t fromSeconds;
    double perMinute;
    double base;
};

// The pieces do not quite meet, so a second more can cost less. The server charges by the same curve.
constexpr SpeedupPiece kSpeedupCurve[] = {
    {259200, 0.002, 55.708},
    {172800, 0.01, 19.968},
    {60000, 0.013, 12.011},
    {14400, 0.02, 5.199},
    {3600, 0.033, 2.099},
    {1200, 0.052, 0.963},
    {0, 0.1, 0},
};

constexpr double kSecondsPerMinute = 60;
constexpr uint32_t kWholeInPercents = 100;
/// A trip's level bonus comes in tenths of its reward.
constexpr float kBonusShares = 10;
constexpr float kBonusSharesPerLevel = 0.1f;

// With the table {5, 8}, n = 1 gives 5, and 2 or 9 give 8. The test for n < 1 must come first,
// since a negative n would become a huge size_t and pick the last entry.
int NthOrLast(std::span<const int> table, int n) {
    return n < 1 || table.empty() ? 0 : table[std::min<size_t>(n, table.size()) - 1];
}

} // namespace

int LevelByExperience(std::span<const int> thresholds, int experience) {
    // With {10, 30, 60}, experience 30 gives 1, 31 gives 2 and 61 gives 3, the table's length.
    // Callers must check for that length before indexing.
    const auto found =
        std::ranges::find_if(thresholds, [=](int threshold) { return threshold >= experience; });
    return static_cast<int>(found - thresholds.begin());
}

float LevelProgress(std::span<const int> thresholds, int experience) {
    const size_t level = LevelByExperience(thresholds, experience);
    if (level >= thresholds.size()) {
        return 1;
    }
    // With {10, 30}, experience 15 is at level 1 and 5 of 20 through it, so 0.25. The 64-bit type
    // keeps the subtractions from overflowing.
    const int64_t previous = level == 0 ? 0 : thresholds[level - 1];
    const int64_t width = thresholds[level] - previous;
    // A first threshold of 0 has no width; it counts as complete instead of dividing by zero.
    return width == 0 ? 1
                      : std::min(1.0f, static_cast<float>(experience - previous) / static_cast<float>(width));
}

int NextLevelExperience(std::span<const int> thresholds, int experience) {
    const size_t level = LevelByExperience(thresholds, experience);
    return level < thresholds.size() ? thresholds[level] : -1;
}

int LevelUpCoins(std::span<const int> coins, int newLevel) {
    return NthOrLast(coins, newLevel);
}

int ExtensionPrice(std::span<const int> prices, int n) {
    return NthOrLast(prices, n);
}

int SpeedupPrice(uint32_t timeLeft, int percents) {
    return SpeedupPrice(timeLeft * static_cast<uint32_t>(percents) / kWholeInPercents);
}

int SpeedupPrice(uint32_t timeLeft) {
    // The search relies on the pieces running from the longest time to the shortest. The last one
    // starts at 0, so a piece is always found.
    const SpeedupPiece& piece = *std::ranges::find_if(
        kSpeedupCurve, [=](const SpeedupPiece& each) { return timeLeft >= each.fromSeconds; });
    // Narrowed before rounding up, so that a price a hair above a whole number stays on it.
    const auto price = static_cast<float>(timeLeft * piece.perMinute / kSecondsPerMinute + piece.base);
    return static_cast<int>(std::ceil(price));
}

int LeastSpeedupPrice(uint32_t leastLeft, uint32_t mostLeft, int percents) {
    // Must scale and truncate just as SpeedupPrice does with percents, or the least price would be
    // sought over other times than those charged.
    const auto scaled = [=](uint32_t left) {
        return left * static_cast<uint32_t>(percents) / kWholeInPercents;
    };
    const uint32_t from = scaled(leastLeft);
    const uint32_t to = scaled(std::max(leastLeft, mostLeft));
    // Within a piece the price grows with the time, so it is least where the span or a piece begins.
    int least = SpeedupPrice(from);
    // A later piece can start cheaper: 14399 seconds cost 11 but 14400 cost 10, so a span from
    // 14399 to 14500 has its least price at 14400, not at its start.
    for (const SpeedupPiece& piece : kSpeedupCurve) {
        if (piece.fromSeconds > from && piece.fromSeconds <= to) {
            least = std::min(least, SpeedupPrice(static_cast<uint32_t>(piece.fromSeconds)));
        }
    }
    return least;
}

double ProductionLeastTimeLeft(double duration, std::int64_t start, std::int64_t now,
                               std::int64_t boosterEnd) {
    const double plain = std::max(0.0, duration - static_cast<double>(now - start));
    if (boosterEnd <= start) {
        return plain;
    }
    // The boosted reading falls only while the booster runs, so its lowest value is at the
    // booster's end or now. For 100 seconds begun at 0, with now 60 and the end at 30, plain is
    // 40, boosted 50 - 30 = 20, and the result 20.
    const std::int64_t lastBoosted = std::min(now, boosterEnd);
    return std::min(
        plain, std::max(0.0, kBoostedProductionTime * duration - static_cast<double>(lastBoosted - start)));
}

int TripBonusCoins(int bonusCoins, int level, int percents) {
    // Level 7 at 50 percent makes 3.5, rounded up to 4 shares; 30 bonus coins then give 3 * 4 =
    // 12.
    const float shares = std::ceil(static_cast<float>(int64_t{level} * percents) / kWholeInPercents);
    return TruncateToInt(std::ceil(static_cast<float>(bonusCoins) / kBonusShares * shares));
}

PriceVO TripLevelBonus(const PriceVO& reward, int level) {
    // Levels 1 to 10 make one share and level 11 makes two, so a reward of 25 gives 2.5 * 2 = 5 at
    // level 11.
    const float shares = std::ceil(static_cast<float>(level) * kBonusSharesPerLevel);
    return {reward.item, TruncateToUInt(std::ceil(static_cast<float>(reward.cnt) / kBonusShares * shares))};
}

const PriceVO* MainPrice(const PriceList& prices) {
    // Several entries of experience alone give null, as does an empty list. The pointer leads into
    // the caller's list and lasts only as long as that entry stays in place.
    for (const PriceVO& price : prices) {
        if (prices.size() == 1 || price.item != GameConstants::RESOURCE_EXPERIENCE) {
            return &price;
        }
    }
    return nullptr;
}

} // namespace brumvale::rules
