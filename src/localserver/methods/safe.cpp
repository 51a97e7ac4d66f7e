// The safe: what play puts in it, and its buy-out.

#include "localserver/methods/safe.h"

#include "content/globals/game_constants.h"

#include <algorithm>

namespace brumvale::localserver {
namespace {

constexpr const char* kSafe = "safe";

} // namespace

int PayOutSafe(Call& call) {
    Farm farm = call.farm();
    Records safe(call.database, call.account.value().id, kSafe);
    const auto value = static_cast<int>(std::max<std::int64_t>(safe.Number("value"), 0));
    const std::int64_t level = std::max<std::int64_t>(safe.Number("level"), 1);
    farm.Give(GameConstants::RESOURCE_MONEY, value);
    for (const auto& row : safe.All()) {
        safe.Remove(row.front());
    }
    safe.Set("level", level + 1);
    return value;
}

} // namespace brumvale::localserver
