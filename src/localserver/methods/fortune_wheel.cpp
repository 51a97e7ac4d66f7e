// The fortune wheel: the server draws the prize of each spin and charges the day's price for it.

#include "content/globals/game_constants.h"
#include "content/rules/fortune_wheel_config.h"
#include "localserver/api/call.h"

#include <random>

namespace brumvale::localserver {
namespace {

/// Drawn from what the server alone holds: the account, the day by the server's clock and the spin of that
/// day, so that the client has no say in the prize, and the same spin draws the same prize when a playtest
/// plays the same way again.
int DrawPrize(const Call& call, int spinsToday, std::size_t prizes) {
    constexpr std::int64_t kSecondsInDay = 86'400;
    std::seed_seq seed{static_cast<std::uint32_t>(call.account->id), static_cast<std::uint32_t>(spinsToday),
                       static_cast<std::uint32_t>(Farm::DayEnd(call.now) / kSecondsInDay)};
    std::mt19937 random(seed);
    return std::uniform_int_distribution<int>(0, static_cast<int>(prizes) - 1)(random);
}

void Spin(Call& call) {
    static const FortuneWheelConfig config;
    Farm farm = call.farm();
    const auto spinsToday = static_cast<int>(farm.profile.Number("fortune_wheel_today"));
    farm.Take(GameConstants::RESOURCE_MONEY, config.GetStrokePrice(spinsToday));
    farm.profile.Set("fortune_wheel_today", spinsToday + 1);
    const std::vector<PriceVO>& prizes = config.GetStrokePrizes(spinsToday);
    const int index = DrawPrize(call, spinsToday, prizes.size());
    farm.Give({prizes[index]});
    call.answer["data"] = {{"prize_index", index}};
}

} // namespace

MethodTable FortuneWheelMethods() {
    return {{ServerVocabulary::METHOD_FORTUNE_WHEEL, {Spin}}};
}

} // namespace brumvale::localserver
