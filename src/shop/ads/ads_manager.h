#pragma once

#include "engine/core/delegate.h"

#include <string_view>

namespace brumvale {

/// The videos that the player may watch for a reward.
class AdsManager : public engine::Tracked {
public:
    /// Takes the service's reward type and amount, and the `oilMax` that the watch was started with.
    using OilRefillCallback = engine::Delegate<std::string_view, double, int>;
    using CancelCallback = engine::Callback;

    void Initialize(bool enabled);
    bool IsEnabled() const;
    bool CanWatchAdForOilRefill() const;
    /// Calls neither callback when there is no video to show.
    void WatchAdForOilRefill(int oilMax, OilRefillCallback oilRefillCallback, CancelCallback cancelCallback);
};

} // namespace brumvale
