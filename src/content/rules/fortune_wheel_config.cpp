/*
 * Holds the wheel's whole prize table, filled once in the constructor and only read afterwards.
 * Both lookups pass their stroke through GetNormalizedStrokeIndex, so a price and a prize list
 * asked for with the same number come from the same row, and no number can reach outside the
 * table.
 */
#include "content/rules/fortune_wheel_config.h"

#include <algorithm>

namespace brumvale {

FortuneWheelConfig::FortuneWheelConfig() {
    // A row's position is its stroke number, and its first value is the price. A prize is known by
    // its place in the row, so reordering or removing entries changes what a drawn index pays.
    // Repeated entries count too: each fills one of the 16 places, and dropping one would shift
    // those behind it.
    _strokes = {
        {0,
         {{"item_coin", 200},
          {"item_coin", 100},
          {"item_coin", 50},
          {"item_coin", 5},
          {"item_experience", 50},
          {"item_experience", 30},
          {"item_experience", 3},
          {"item_cement", 1},
          {"item_oil_canister", 5},
          {"item_bulb_fertilizer", 5},
          {"item_feed_mixture", 5},
          {"item_wheat", 10},
          {"item_apples", 2},
          {"item_potatoes", 3},
          {"item_peaches", 1},
          {"item_cucumbers", 3}}},
        {1,
         {{"item_money", 7},
          {"item_money", 1},
          {"item_money", 1},
          {"item_money", 1},
          {"item_money", 1},
          {"item_coin", 30},
          {"item_coin", 10},
          {"item_coin", 1},
          {"item_experience", 40},
          {"item_experience", 20},
          {"item_experience", 10},
          {"item_experience", 1},
          {"item_feed_mixture", 2},
          {"item_wheat", 2},
          {"item_experience", 1},
          {"item_experience", 1}}},
        {3,
         {{"item_money", 17},
          {"item_money", 9},
          {"item_money", 3},
          {"item_money", 3},
          {"item_money", 2},
          {"item_coin", 40},
          {"item_coin", 20},
          {"item_coin", 5},
          {"item_experience", 50},
          {"item_experience", 30},
          {"item_experience", 10},
          {"item_experience", 1},
          {"item_feed_mixture", 3},
          {"item_wheat", 3},
          {"item_experience", 1},
          {"item_experience", 1}}},
        {7,
         {{"item_money", 40},
          {"item_money", 17},
          {"item_money", 7},
          {"item_money", 7},
          {"item_money", 6},
          {"item_coin", 70},
          {"item_coin", 30},
          {"item_coin", 5},
          {"item_experience", 60},
          {"item_experience", 35},
          {"item_experience", 15},
          {"item_experience", 1},
          {"item_feed_mixture", 4},
          {"item_wheat", 4},
          {"item_experience", 1},
          {"item_experience", 1}}},
        {15,
         {{"item_money", 90},
          {"item_money", 25},
          {"item_money", 20},
          {"item_money", 15},
          {"item_money", 10},
          {"item_coin", 100},
          {"item_coin", 70},
          {"item_coin", 50},
          {"item_experience", 120},
          {"item_experience", 80},
          {"item_experience", 60},
          {"item_experience", 1},
          {"item_feed_mixture", 10},
          {"item_wheat", 5},
          {"item_experience", 1},
          {"item_experience", 1}}},
    };
}

// With five rows the last index is 4, so stroke 2 stays 2, stroke 9 becomes 4 and a negative one
// becomes 0. The clamp needs at least one row, which the constructor provides.
int FortuneWheelConfig::GetNormalizedStrokeIndex(int stroke) const {
    const int last = static_cast<int>(_strokes.size()) - 1;
    return std::clamp(stroke, 0, last);
}

// Stroke 0 costs 0, stroke 2 costs 3, and from stroke 4 on the price stays at 15.
int FortuneWheelConfig::GetStrokePrice(int stroke) const {
    return _strokes[GetNormalizedStrokeIndex(stroke)].Price;
}

// Returns a reference into the table, valid only as long as this object lives.
const std::vector<PriceVO>& FortuneWheelConfig::GetStrokePrizes(int stroke) const {
    return _strokes[GetNormalizedStrokeIndex(stroke)].Prizes;
}

} // namespace brumvale
