#pragma once

#include "engine/scene/scene.h"

#include <string>

namespace brumvale {

/// The one place from which product events go to the two analytics services. Nothing comes back or fails.
class BrumvaleAnalytics : public engine::System {
public:
    void OnFirstAppLaunch(const std::string& language);
    void OnAppLaunch(const std::string& language);
    void OnLevelUp(int level);
    void OnTutorialComplete();
    void OnReputationLevelUp(int reputationLevel);
    void OnMissionComplete(const std::string& missionId);
    void OnVehicleBuy(const std::string& vehicleLibraryItemId);
    void OnBankWindowOpen();
    void OnInitiatePurchase(const std::string& productId, int discount, int multiplier);
    void OnOfferShown(const std::string& productId, int playerCategory);
    void OnDiscountWindowOpen();
    void OnError(const std::string& message);
};

} // namespace brumvale
