#pragma once

#include "content/records/price_vo.h"

#include <cstdint>
#include <vector>

namespace brumvale::rules {

/// Gifts sent in a burst are dated this far apart, running ahead of the clock; the server accepts a gift
/// dated up to this far ahead of its own.
constexpr std::int64_t kGiftSpacingSeconds = 25;

/// The date to give the next gift, and so the new date of the last one: now, unless that is less than the
/// spacing after the last gift, which then moves on by the spacing.
std::int64_t NextGiftTime(std::int64_t lastGiftTime, std::int64_t now);

/// A player who has not played for this long is asleep, and may be woken by a friend.
constexpr std::int64_t kSleepingAfterSeconds = std::int64_t{3} * 24 * 60 * 60;

/// What a player earns when a friend they woke comes back, and when a friend they invited first plays.
std::vector<PriceVO> WakeBonus();
std::vector<PriceVO> InviteBonus();

} // namespace brumvale::rules
