#pragma once

#include "content/fwd.h"
#include "content/rules/requirement_types.h"
#include "missions/requirements/item_requirement.h"

#include <optional>
#include <string>
#include <string_view>

namespace brumvale {

class FEvent;

/// Asks for items held ("collectItemsById"), or held and handed over when the mission completes
/// ("collectAndWithdrawItemsById"). The count follows the amount shown on the HUD, down as well as up. Its
/// help looks for a vehicle or a trip that brings the item, else for a generator of the mission.
class MissionRequirementCollectItems : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectItems;
    static constexpr StaticId TYPE_COLLECT_ITEMS_BY_ID = requirement_types::kCollectItemsById;
    static constexpr StaticId TYPE_COLLECT_AND_WITHDRAW_ITEMS_BY_ID =
        requirement_types::kCollectAndWithdrawItemsById;

    std::optional<RequirementKind> kind() const override { return Kind; }

    void onRegister() override;
    void onUnregister() override;
    std::optional<std::string> itemForAsk() const override;
    bool canShowHelp() const override;
    void showHelp() override;
    void onMissionStarted() override;
    void onMissionContinue() override;
    /// Takes the items of a withdrawing requirement that was not skipped.
    void onMissionFinished() override;

private:
    void OnShownAmountChanged(FEvent& event);
    void TakeShownAmount();
    /// Whether some vehicle of the player could bring the item, and some trip.
    bool HasVehicleForItem() const;
    bool HasTripForItem() const;
    /// Each answers whether it took the help on.
    bool ShowVehicleHelp();
    bool ShowTripHelp();
};

/// Asks for items gathered while the mission runs ("collectItemsOneSideById"): gains count, losses do not.
/// "collectOneSideAndWithdrawItemsById" also takes them when the mission completes. Its help points at what
/// yields the item: a vehicle home with it, a building or crop that is ready, a trip, or the shop.
class MissionRequirementCollectItemsOneSide : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::CollectItemsOneSide;
    static constexpr StaticId TYPE_COLLECT_ITEMS_ONE_SIDE_BY_ID = requirement_types::kCollectItemsOneSideById;
    static constexpr StaticId TYPE_COLLECT_ONE_SIDE_AND_WITHDRAW_ITEMS_BY_ID =
        requirement_types::kCollectOneSideAndWithdrawItemsById;

    std::optional<RequirementKind> kind() const override { return Kind; }

    bool checkCanFinish() const override { return true; }
    std::optional<std::string> itemForAsk() const override;
    bool canShowHelp() const override;
    void showHelp() override;
    void onMissionStarted() override;
    /// Takes the items of a withdrawing requirement that was not skipped, as far as the player still holds
    /// them.
    void onMissionFinished() override;

private:
    /// Filled by the first canShowHelp, and kept.
    struct Sources {
        LibraryItemList buildings;
        LibraryItemList plants;
        std::vector<TripVOPtr> trips;
    };
    const Sources& sourcesOfItem() const;
    bool ShowOnReadySource();
    bool ShowOnTrip(LibraryItemList& shopCandidates);
    bool ShowCheapestInShop(const LibraryItemList& candidates);

    mutable std::optional<Sources> _sources;
};

/// Compares the amount held with a number: equal, less, at most, more, at least or other than. It follows the
/// amount as long as it is registered, and so serves as a start condition too.
class MissionRequirementItemCount : public AbstractMissionRequirementForItem {
public:
    static constexpr RequirementKind Kind = RequirementKind::ItemCount;
    static constexpr StaticId TypeItemCountEqById = requirement_types::kItemCountEqById;
    static constexpr StaticId TypeItemCountLtById = requirement_types::kItemCountLtById;
    static constexpr StaticId TypeItemCountLeById = requirement_types::kItemCountLeById;
    static constexpr StaticId TypeItemCountGtById = requirement_types::kItemCountGtById;
    static constexpr StaticId TypeItemCountGeById = requirement_types::kItemCountGeById;
    static constexpr StaticId TypeItemCountNeById = requirement_types::kItemCountNeById;

    MissionRequirementItemCount() = default;
    /// Made in code rather than read from the missions file.
    MissionRequirementItemCount(std::string_view type, std::string_view itemId, int needed);

    std::optional<RequirementKind> kind() const override { return Kind; }

    void onRegister() override;
    void onUnregister() override;
    bool isFulfilled() const override;

private:
    void OnAmountChanged(int oldValue, int newValue);
    void Recount();
};

} // namespace brumvale
