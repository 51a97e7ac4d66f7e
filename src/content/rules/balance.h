#pragma once

// The arithmetic of levels, prices and rewards. Client and server must agree to the coin, so both call these.

#include "content/records/price_vo.h"

#include <span>

namespace brumvale::rules {

/// The position of the first threshold that the experience does not exceed, or the table's length.
int LevelByExperience(std::span<const int> thresholds, int experience);
/// How far the experience has come through its level, from 0 to 1.
float LevelProgress(std::span<const int> thresholds, int experience);
/// The threshold that ends the experience's level; -1 past the table.
int NextLevelExperience(std::span<const int> thresholds, int experience);
/// Entry `newLevel - 1`, the last one past the table, and 0 without a table or below level 1.
int LevelUpCoins(std::span<const int> coins, int newLevel);

/// The price of the n-th piece of land, counted from 1; the last entry holds for all further ones.
int ExtensionPrice(std::span<const int> prices, int n);

/// The premium currency it takes to skip the seconds left, after scaling them by `percents`.
int SpeedupPrice(uint32_t timeLeft, int percents);
int SpeedupPrice(uint32_t timeLeft);
/// The least that `SpeedupPrice(timeLeft, percents)` comes to for any time left from `leastLeft` to
/// `mostLeft`.
int LeastSpeedupPrice(uint32_t leastLeft, uint32_t mostLeft, int percents);

/// The share of its time that a production or a generation takes while the production booster runs.
inline constexpr double kBoostedProductionTime = 0.5;
/// The least time left, at any moment until `now`, of a production or generation of `duration` seconds begun
/// at `start`: the client reads it under the production booster, which ends at `boosterEnd`, whenever that
/// runs.
double ProductionLeastTimeLeft(double duration, std::int64_t start, std::int64_t now,
                               std::int64_t boosterEnd);

/// The coins that a trip earns on top of `bonusCoins` for the player's level.
int TripBonusCoins(int bonusCoins, int level, int percents);
/// A tenth of the reward for every ten levels begun.
PriceVO TripLevelBonus(const PriceVO& reward, int level);

/// The entry that stands for the list: its only one, else the first that is not experience. May be null.
const PriceVO* MainPrice(const PriceList& prices);

} // namespace brumvale::rules
