#pragma once

#include "foundation/core/singleton.h"

#include <cstdint>
#include <string_view>

namespace brumvale {

/// Watches what the player does and decides when to make an offer.
class MarketingManager : public Singleton<MarketingManager> {
public:
    void OnGameStarted();
    /// A tap on the field, or a window closed.
    void TrackPlayerAction();
    void OnResourceChanged(std::string_view itemID, std::uint32_t newValue, int delta);
    void OnLevelUp();
    void OnMissionsUpdated();
    /// The reward of a trip has been collected.
    void OnRaceFinished();
    /// The player is `delta` coins short of something.
    void OnCoinsLow(int delta);
};

} // namespace brumvale
