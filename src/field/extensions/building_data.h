#pragma once

#include "content/records/price_vo.h"
#include "field/extensions/game_field_object_extension.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

/// The life of a building. Gameplay starts an operation by setting a BuildingState and `buildingTime`, and
/// updateVisualState carries it on when its time is up:
///
///     construction  NEW or SPEEDUP > BUILDED > READY_FOR_OPENING > OPENED
///     production    OPENED > PRODUCTION or PRODUCTION_SPEEDUP > PRODUCTION_COMPLETE > COLLECT_BONUS > OPENED
///     upgrade       OPENED > UPGRADING or UPGRADING_SPEEDUP > READY_FOR_OPENING_AFTER_UPGRADE > replaced
///
/// A generator starts its next production by itself, until it stops in REFILL_REQUIRED.
class GameFieldObjectBuildingData : public GameFieldObjectExtension,
                                    public std::enable_shared_from_this<GameFieldObjectBuildingData> {
public:
    static constexpr int VISUAL_STATE_NONE = 0;
    static constexpr int VISUAL_STATE_NORMAL = 1;
    static constexpr int VISUAL_STATE_BUILDING = 2;
    static constexpr int VISUAL_STATE_UPGRADING = 3;

    /// What the special vehicle that brings the finish items is doing.
    enum class SpecialTransportState { None, Waiting, OnDuty };

    explicit GameFieldObjectBuildingData(GameFieldObject& owner);

    // ---- states

    /// The unix second at which the current operation began.
    double buildingTime = 0;
    std::uint32_t OperationTime() const;
    void SetOperationTime(std::uint32_t time) { buildingTime = time; }
    /// How often a generator has been collected since its last refill.
    int CollectCount() const { return _collectCount; }
    void SetCollectCount(int count) { _collectCount = count; }

    /// One of BuildingType.
    int buildingType() const;
    /// Whether it is of a type that works by recipes.
    bool IsFactory() const;
    /// One of BuildingState.
    int state() const { return _state; }
    /// Stores checkState of the value, and shows or removes the construction site. The bubble stays as it is.
    void setState(int value);
    /// The state itself if this building can be in it; else OPENED, or FRIENDFIELD_IDLE on a friend's field.
    int checkState(int state) const;
    int visualState() const { return _visualState; }
    void setVisualState(int value);

    /// Takes every step whose time has come, which may replace the building on its field. False means that
    /// it has come to rest and needs no more calls.
    bool updateVisualState();

    /// All in seconds.
    double getElapsedTime() const;
    double productionTime() const;
    /// The length of the current operation.
    double workDuration() const;
    double getBuildingTimeLeft() const;

    bool canClick() const;
    bool canMoveToWarehouse() const;

    /// The piece through which it is joined to the main road, or null.
    GameFieldObjectRoadDataPtr nearestRoadConnectedToMain() const { return _nearestRoadConnectedToMain; }
    /// Refreshes the bubble too.
    void setNearestRoadConnectedToMain(GameFieldObjectRoadDataPtr road);
    bool isRoadExists() const { return _nearestRoadConnectedToMain != nullptr; }
    bool roadRequiredButNotExists() const;

    // ---- bubble

    /// Shows what the building needs or offers.
    void updateStateIcon();
    void restoreVisualState() { updateStateIcon(); }
    SpecialTransportState GetSpecialTransportState() const { return _specialTransportState; }
    void SetSpecialTransportState(SpecialTransportState state);

    // ---- goods

    /// What the construction or upgrade needs to be finished; empty unless it is waiting for just that.
    PriceList GetItemsForFinishBuilding() const;
    bool isFinishRequired() const { return !GetItemsForFinishBuilding().empty(); }
    void AddDeliveredItems(const PriceList& items);
    /// Forgets the recipe ids too.
    void ClearDeliveredItems();
    const PriceList& GetDeliveredItems() const { return _deliveredItems; }
    std::uint32_t GetDeliveredItemCount(std::string_view itemId) const;
    /// What is still missing; `filterNulls` leaves out the items of which nothing is.
    PriceList GetFinishItemsWithoutDelivered(bool filterNulls) const;
    /// Something is required, and the player holds all that is missing.
    bool CanFinishNow() const;
    void withdrawItemsForFinishBuilding();
    /// Takes the missing items and opens a building that is READY_FOR_OPENING.
    void openBuilding();
    bool CanRefillNow() const;
    /// For each finish item, the trip recipe that was chosen to bring it.
    const std::vector<int>& GetRecipeIds() const { return _recipeIds; }
    void SetRecipeIds(std::vector<int> ids) { _recipeIds = std::move(ids); }

    /// What is being produced, or null.
    const RecipeVOPtr& recipe() const { return _recipe; }
    void setRecipe(RecipeVOPtr recipe) { _recipe = std::move(recipe); }
    /// The titles and counts of its products; none when there is nothing to name.
    std::optional<std::string> recipeTooltipText() const;
    bool haveEnabledRecipes() const;

private:
    /// What one pass of the timed steps comes to.
    enum class Step { Again, KeepPolling, Rest };
    struct Bubble;

    const LibraryItemBuildingData& Definition() const;
    /// The next level; throws when there is none that is a building.
    LibraryItemPtr NextLevel() const;
    bool IsAwaitingFinish() const;
    bool IsOnFriendField() const;
    bool HasUseWhileIdle() const;
    Step TakeStep();
    Step StepIdle();
    Step StepProduction();
    Step StepOpening();
    Step StepUpgradeEnd();
    void EnterAndShow(int state);

    std::optional<Bubble> ChooseBubble() const;
    Bubble FriendFieldBubble() const;
    std::optional<Bubble> StateBubble() const;
    Bubble IdleBubble() const;
    std::optional<Bubble> FinishBubble() const;
    Bubble OutputBubble() const;

    int _state = 0;
    int _visualState = VISUAL_STATE_NONE;
    int _collectCount = 0;
    GameFieldObjectRoadDataPtr _nearestRoadConnectedToMain;
    RecipeVOPtr _recipe;
    std::vector<int> _recipeIds;
    PriceList _deliveredItems;
    SpecialTransportState _specialTransportState = SpecialTransportState::None;
};

} // namespace brumvale
