#pragma once

// The arithmetic of vehicle trips. The game and its server both call these, so that a trip is due, sped up
// and paid for alike on both sides.

#include "content/records/price_vo.h"

#include <cstdint>

namespace brumvale::rules {

/// A vehicle sets off home with this many seconds of its trip left, and may be collected from then on.
inline constexpr double kTripDueSeconds = 21;
/// While the vehicles booster runs, every trip takes this share of its time.
inline constexpr double kBoostedTripTime = 0.5;

/// The seconds left of a trip of `duration` begun `elapsed` seconds ago. `multiplier` shortens every trip
/// while a booster runs, those already under way included.
double TripTimeLeft(int duration, double elapsed, double multiplier);
/// The least time that a trip of `duration` begun at `sendTime` has had left at any moment up to `now`. A
/// vehicles booster that runs, or ran, until `boosterEnd` halves the trip while it runs, so a vehicle that
/// came home under it is as far on once it has ended.
double TripLeastTimeLeft(int duration, std::int64_t sendTime, std::int64_t now, std::int64_t boosterEnd);
/// The trip is over, or close enough for the vehicle to come home.
bool IsTripDue(double timeLeft, bool spedUp);
/// The oil that finishes a trip at once: half as much again as the share of its fuel still to burn, and at
/// least 1.
int TripSpeedUpOilPrice(double timeLeft, int duration, int oil);
/// The most oil that a trip on `oil` fuel calls for at one time: the fuel to set off, or finishing the whole
/// trip at once, which costs more.
int TripMostOilAtOnce(int oil);

/// What a trip brings home: its reward with the coins multiplied, and the level's bonus coins on top.
PriceList TripReward(const PriceList& reward, uint32_t coinMultiplier, int bonusCoins);
/// What a guest leaves when the player taps it.
PriceList GuestBonus(uint32_t coinMultiplier);
/// The first coins of a trip's reward, on which its level bonus is reckoned; 0 without any.
int TripCoins(const PriceList& reward);

} // namespace brumvale::rules
