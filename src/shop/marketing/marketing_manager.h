#pragma once

#include "foundation/core/singleton.h"

#include <cstdint>
#include <string_view>

namespace brumvale {

/// Watches what the player does and decides when to make an offer: at most one a frame, and only while no
/// window is open. It lives for the whole process; a session start resets its session counters.
class MarketingManager : public Singleton<MarketingManager> {
public:
    enum class CustomerCategory { NEW_PLAYER = 0, PAYER = 1, NON_PAYER = 2 };
    enum class CustomerCountryCategory { Tier1 = 0, Tier2 = 1, Tier3 = 2 };

    void OnGameStarted();
    /// A tap on the field, or a window closed.
    void TrackPlayerAction();
    /// Counts an action and does nothing else.
    void OnScreenTap();
    void OnResourceChanged(std::string_view itemID, std::uint32_t newValue, int delta);
    void OnLevelUp();
    void OnMissionsUpdated();
    /// The reward of a trip has been collected.
    void OnRaceFinished();
    /// The player is `delta` coins short of something.
    void OnCoinsLow(int delta);

    /// May a money offer be shown now.
    bool IsAdMessageAllowed();

    int DaysInGame = 0;
    CustomerCategory PlayerCategory = CustomerCategory::NEW_PLAYER;
    /// Tier1 until the first detection has finished.
    CustomerCountryCategory PlayerCountryCategory = CustomerCountryCategory::Tier1;
    /// Set once a detection has finished, and never cleared.
    bool PlayerCountryCategoryDetected = false;
    double TimeSinceLastOfferShown = 0;
    bool OfferShownInThisSession = false;
    bool BoosterOfferShownInThisSession = false;
    bool PromoPackOfferShownInThisSession = false;
};

} // namespace brumvale
