#pragma once

#include "content/records/price_vo.h"

#include <vector>

namespace brumvale {

/// The fortune wheel's prizes and prices, by the number of spins already made that day: the first spin is
/// free, and each later one costs more cash, up to the last stroke's price for every spin after it. The
/// server draws a prize's index in its stroke's list, and both sides give the prize from this table.
class FortuneWheelConfig {
public:
    struct StrokeData {
        StrokeData(int price, std::vector<PriceVO> prizes) : Price(price), Prizes(std::move(prizes)) {}

        /// In cash.
        int Price;
        std::vector<PriceVO> Prizes;
    };

    /// On the wheel, in every stroke.
    static constexpr int kPrizes = 16;

    FortuneWheelConfig();

    /// The stroke itself while the table has it, else the last.
    int GetNormalizedStrokeIndex(int stroke) const;
    int GetStrokePrice(int stroke) const;
    const std::vector<PriceVO>& GetStrokePrizes(int stroke) const;

private:
    std::vector<StrokeData> _strokes;
};

} // namespace brumvale
