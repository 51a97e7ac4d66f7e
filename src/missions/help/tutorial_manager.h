#pragma once

#include "content/fwd.h"
#include "content/static_id.h"
#include "engine/scene/scene.h"
#include "field/fwd.h"
#include "missions/fwd.h"
#include "transport/fwd.h"

#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// Shows the player where to get what a mission asks for: the plant or building that yields an item, the
/// shop entry to buy one, the vehicle to send, the way home from a friend's field. The tutorial's own steps
/// are led by tutorial::TutorialManager.
class TutorialManager : public engine::System {
public:
    /// What an item search came to.
    static constexpr StaticId COMPLETE = "complete";
    static constexpr StaticId DO_NOTHING = "do_nothing";
    static constexpr StaticId TO_PRODUCE_WINDOW = "to_produce_window";

    static TutorialManager& instance() { return engine::Scene::Get<TutorialManager>(); }
    /// Forgets the session; it keeps nothing between calls, so there is nothing to drop.
    static void ResetInstance() {}

    /// Takes the help arrow away.
    void abortCurrentTutorialEvents();
    bool isCurrTutorialObligatory() const;
    bool showNextTutorialArrow();
    bool showNextTutorialArrowForMission(const MissionPtr& mission);

    /// The plant that yields it, else the building that makes it.
    void showHelpHowToGetItem(const std::string& id, MissionRequirement* requirement);
    std::string_view showPlantWhichCanProducingItem(const std::string& itemId,
                                                    MissionRequirement* requirement);
    std::string_view showBuildingWhichCanProducingItem(const std::string& itemId,
                                                       MissionRequirement* requirement);
    /// Among those buildings, or all of the field when null, the best one to make the item in: one that is
    /// ready, else (unless `strictly`) one at work, one that makes it once upgraded, or any that makes it.
    GameFieldObjectPtr getBuildingFieldObjectForProduceItem(const std::string& itemId,
                                                            const GameFieldObjects* buildings, bool strictly);
    static bool isBuildingReadyForProduce(const GameFieldObject& building);
    static bool isBuildingOnProduction(const GameFieldObject& building);
    static bool isBuildingUnderConstruct(const GameFieldObject& building);
    static bool isBuildingNeedUpgradeForProduceItem(const GameFieldObject& building,
                                                    const std::string& itemId);
    /// Whether the building, or an earlier level of it, has a recipe for the item.
    static bool checkCanBuildingProduceItem(const GameFieldObject& building, const std::string& itemId);
    static bool checkCanItemProduceItem(const LibraryItem& building, const std::string& itemId);
    /// The production building of the lowest level that the shop sells and that makes the product.
    static LibraryItemPtr findSuitableProductionBuildingInShop(const std::string& productId);

    /// Opens the garage on the first of them with the arrow on it; false when there is none.
    bool showVehicleOnDuty(const std::vector<VehicleVOPtr>& vehicles, MissionRequirement* requirement);
    /// Points at the vehicle that stands on the road the garage needs.
    bool showVehicleNearGarage(const GameFieldObjectPtr& garage, MissionRequirement* requirement = nullptr);
    /// Points at the friend's-field HUD's way home, if that is shown.
    void showReturnFromFriendButton(MissionRequirement* requirement);
};

} // namespace brumvale
