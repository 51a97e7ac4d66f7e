#pragma once

#include "content/fwd.h"
#include "engine/core/delegate.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "field/fwd.h"
#include "field/geometry/cell.h"
#include "foundation/fwd.h"
#include "foundation/geometry/point.h"
#include "foundation/time/runtime.h"
#include "gameplay/controller/game_controller_interface.h"
#include "gameplay/fwd.h"
#include "missions/fwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brumvale {

namespace engine {
class Node;
}

class AdsManager;
class BuySectorCursor;
class FinishBuildingHelper;
class FreeOilManager;
class FriendFieldController;
class GameViewPort;
class IBillingProduct;
class Mission;
class MissionRequirement;
class RainfallController;
class Reminder;
class SafeManager;
class SelectObjectPushAndWait;
class VehicleSprite;
class VehicleVO;

/// The hub of play for one game session. It owns the player, the field and the session's managers, and
/// carries out every operation of the player: first on the local state, then as a packet to the server.
///
/// Each section below is defined in the game_controller_<duty>.cpp that it names. Points are screen pixels.
/// Operations that may drop an object's last owner take it by value.
class GameController final : public engine::Tracked, public IRuntime, public IGameController {
public:
    using ScreenPoint = std::optional<Point>;
    using Vehicle = std::shared_ptr<VehicleVO>;

    // ---- core: lifetime, modes, the tick

    GameController();
    ~GameController() override;

    /// Null outside a game session.
    static GameController* instance();
    /// Throws outside a game session.
    static GameController& Current();
    static void setInstance(std::shared_ptr<GameController> controller);
    /// Creates the session's controller unless there is one.
    static GameController& instantinate();

    void postInstantiate();
    void RegisterListeners();
    void UnregisterListeners();
    void update() override;
    /// Stops the tick for the rest of the session.
    void onCriticalError(std::string_view errorCode, std::string_view errorMessage);
    bool initialized() const { return _initialized; }

    /// One of VantrelGlobals::MODE_*.
    int gameMode() const { return _gameMode; }
    void setGameMode(int mode);
    /// One of VantrelGlobals::BUILD_MODE_*.
    int buildMode() const { return _buildMode; }
    void setBuildMode(int mode);
    /// Null while a window is open.
    IInputMode* GetInputMode() const;
    void UpdateInputEventMode();
    void UpdateInputEventManagerState();
    void resetReminder();

    PlayerSelf& playerSelf() const { return *_playerSelf; }
    const PlayerSelfPtr& sharedPlayerSelf() const { return _playerSelf; }
    /// The player's own field, which goes on running while a friend's is shown. The operations of this class
    /// all act on it.
    GameField& field() const { return *_field; }
    /// What the viewport shows: the friend's field during a visit, else the player's own.
    GameField& shownField() const;
    GameViewPort& viewPort() const { return *_viewPort; }
    FinishBuildingHelper& finishBuildingHelper() const { return *_finishBuildingHelper; }
    BoostManager& boostManager() const { return *_boostManager; }
    Discounts& discounts() const { return *_discounts; }
    OilRefiller& GetOilRefiller() const { return *_oilRefiller; }
    FreeOilManager& GetFreeOilManager() const { return *_freeOilManager; }
    SafeManager& GetSafeManager() const { return *_safeManager; }
    AdsManager& GetAdsManager() const { return *_adsManager; }

    void registerGeneratorBuildingPendingCollection(const GameFieldObjectPtr& object);
    void unregisterGeneratorBuildingPendingCollection(const GameFieldObjectPtr& object);
    void AutoCollect(int interval);

    // ---- start

    /// Starts play once the launch is over; later calls do nothing.
    void onGameInitialized();

    // ---- effects

    void CreateFireworks(float isoX, float isoY, float isoZ, int sortingOrder);
    void CreateFireworksOverIsland();
    void CreateFireworksOverCircus();
    void StartRainfall();
    void FinishRainfall();

    // ---- ledger: the only way in which play reads and changes the inventory

    /// What is held and not reserved.
    int getResourceValue(std::string_view itemId) const override;
    /// Counts stored finished buildings too.
    int getResourceValueInInventory(std::string_view libraryItemId) const;
    int getResourceValueVisual(std::string_view itemId) const;
    int getResourceValueOnField(std::string_view libraryItemId) const;
    int getResourceValueOnFieldWithChilds(std::string_view libraryItemId) const;
    int getResourceValueTotal(std::string_view libraryItemId) const;
    int GetResourceValueTotal(const LibraryItem& item) const;
    int getResourceValueTotalWithChilds(std::string_view libraryItemId, bool fromMostParent) const;
    int getResourceValueInInventoryWithChilds(std::string_view libraryItemId, bool fromMostParent) const;
    int getFieldObjectsInInventoryValue() const;
    int getFieldObjectsInInventoryValueVisual() const;

    void modifyResourceValue(std::string_view itemId, int delta);
    /// Leaves the visible quantity to finishModify.
    void modifyResourceValueDelayed(std::string_view itemId, int delta);
    void finishModify(std::string_view itemId, int delta);
    /// Takes each entry; the caller has checked that the player holds it.
    void Withdraw(const PriceList& price);
    void reserveValue(std::string_view itemId, std::uint32_t value);
    void useReserve(std::string_view itemId, std::uint32_t value);
    void cancelReserve(std::string_view itemId, std::uint32_t value);
    void setResourceValueOnLoad(std::string_view itemId, std::uint32_t value);
    /// Merges small oil containers into larger ones.
    void fuelDistribution();

    bool CheckCanAddMoreToInventory(const LibraryItemPtr& item, int quantity, bool interactive);
    /// Empty when the object yields nothing.
    PriceList GetFieldObjectBonuses(const GameFieldObject& object) const;
    bool CheckCanFitBonusesInInventory(const GameFieldObject& object, bool interactive);
    bool CheckCanFitBonusesInInventory(const PriceList& bonuses, bool interactive);
    bool checkCanAddMore(const LibraryItemPtr& item, int count, bool interactive);
    static bool isSystemObject(const GameFieldObject& object);

    // ---- registration: keeps roads, garages, growth and the town's balances in step with the field

    void onFieldObjectAdded(const GameFieldObjectPtr& object) override;
    void onFieldObjectAddedImpl(const GameFieldObjectPtr& object, bool takeRes, bool refreshRoadSegment);
    void onFieldObjectRemoved(const GameFieldObjectPtr& object, bool releaseRes);
    void TakeResources(const GameFieldObjectPtr& object);
    void ReleaseResources(const GameFieldObjectPtr& object);
    void processModifiers(const GameFieldObjectPtr& object, bool reverse);
    void processGarage(const GameFieldObjectPtr& object, bool reverse);
    void processModifiresForUpgrade(const GameFieldObjectPtr& object, bool reverse);

    // ---- checks: an interactive one tells the player why it refuses

    bool checkCanBuy(const LibraryItemPtr& item, bool interactive, bool withdraw);
    bool canBuyMoreObjects(std::string_view libraryItemId, int count) const;
    bool canPlaceObjectOnField(std::string_view libraryItemId, int count) const;
    /// Asks about adding the item to the town or, with `reverse`, about doing without it.
    bool checkModifiers(const LibraryItemPtr& item, bool reverse, bool interactive, bool moveToWarehouse);
    void showNoElectricityWarning(std::uint32_t requiredElectricity);
    bool CheckObjectInForest(std::string_view objectId);
    bool isSerialPurchaseActive(const LibraryItemPtr& item) const;
    bool CanBuyItem(const LibraryItemPtr& item) const;
    bool CanUseItem(const LibraryItemPtr& item) const;
    /// `onBought` is told when goods that were short have been bought in the quick-buy pop-up.
    void OpenNotEnoughResourceWindow(std::string_view resId, int needNum, engine::Node* anchor,
                                     engine::Delegate<int, int> onBought = {});

    // ---- clicks

    /// Either may be null.
    void OnViewPortClick(GameFieldObjectPtr object, VehicleSprite* vehicleSprite);
    void OnVoidClick(engine::Vec3 position);
    void OnVehicleClick(const Vehicle& vehicle);
    void OnFieldObjectClick(GameFieldObjectPtr object, bool canGenerateBonusForSafe);
    bool IsClickTargetCorrect(const GameFieldObjectPtr& object);
    void startActionUseForObject(const GameFieldObjectPtr& object, bool canGenerateBonusForSafe = false);

    /// Press and hold, which lifts an object. The position is in the world.
    void OnFieldPointerPushDown(const GameFieldObjectPtr& object, engine::Vec2 pointerPosition);
    void OnBeginDrag();
    void OnFieldPointerUp();
    void PushDownReset();

    /// Swallows the tap that ends a completed hold.
    bool CancelClick = false;

    // ---- harvest

    bool HasOilForHarvest() const;
    void OnHarvest(GameFieldObjectPtr crop);
    void OnHarvestField(GameFieldObjectPtr crop);
    void OnHarvestTree(const GameFieldObjectPtr& tree);
    GameFieldObjectPtr createDirt(int x, int y);
    void TryAddPlantBed(engine::Vec3 worldPosition);
    /// A bed offered on bare land is taken away again if nothing is sown on it; one that was there stays.
    void StartQuickPlantMode(const GameFieldObjectPtr& plantBed, bool offeredOnBareLand = false);
    void ClearQuickPlantMode();
    void growSpeedUp(const GameFieldObjectPtr& crop);
    /// The caller has spent the fertiliser.
    void onGrowSpeedUp(const GameFieldObjectPtr& crop);
    void onGrowComplete(const GameFieldObjectPtr& crop);

    std::weak_ptr<GameFieldObject> PlantBedCursor;

    // ---- buildings

    void onUpgradeBuildingClicked(const GameFieldObjectPtr& building);
    void onUpgradeBuilding(const GameFieldObjectPtr& building, const LibraryItemPtr& next);
    void onUpgradeFinished(GameFieldObjectPtr building, const LibraryItemPtr& next);
    void openBuilding(const GameFieldObjectPtr& building);
    void onBuildingComplete(const GameFieldObjectPtr& building);
    void onBuildingSpeedup(const GameFieldObjectPtr& building, std::uint32_t price);
    void RefillBuilding(const GameFieldObjectPtr& building);
    void onBuildingBonusCollect(const GameFieldObjectPtr& building);
    void onProduceClicked(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe);
    void onStartProduction(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe);
    void onStartPackaging(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe,
                          const PriceList& ingredients);
    void onProductionStarted(const GameFieldObjectPtr& building, const RecipeVOPtr& recipe,
                             double operationTime);

    // ---- hand: the one object that the player carries

    const GameFieldObjectPtr& objectInHand() const { return _objectInHand; }
    /// `flag` is that of the inventory entry, for an object out of the warehouse.
    void takeObjectInHand(const LibraryItemPtr& item, std::optional<std::string> flag = {});
    /// Enters the build mode with a new object of the item in hand, and closes the top window.
    void StartPlacing(const LibraryItemPtr& item, int buildMode, std::optional<std::string> flag = {});
    /// Follows a search for a free place: shows the object there, or gives it up. Returns `placeFound`.
    bool ShowObjectInHandAtFreePlace(bool placeFound);
    bool takeObjectInHandFromField(GameFieldObjectPtr object);
    void UpdatePositionObjectInHand(engine::Vec3 isoPosition);
    void UpdateObjectInHandVisualState();
    void UpdateObjectInHandStateIcon();
    void releaseObjectInHand();
    /// As releaseObjectInHand, but the field stays concealed, for the caller that takes the next object in
    /// hand at once or reveals the field itself.
    void LetGoOfObjectInHand();
    void returnAndReleaseObjectInHand();
    void CancelBuildMode();
    void HandlerNoFreeSpaceForNewObject();
    bool HasMessageAboutTags(const std::vector<std::string>& tags);
    void ShowMessageFindExtensionForTag(std::string_view tag);
    void showMessageAboutCantPlaceObject();
    void ConcealAllObjects();
    void RevealAllObjects();

    /// What returnAndReleaseObjectInHand last put back.
    std::weak_ptr<GameFieldObject> tmpObject;

    // ---- placing

    void placeObjectInHandOnField();
    void placeObjectInHandOnFieldFromInventory();
    void placeObjectInHandOnFieldAfterMove();
    void onPlaceObject(const GameFieldObjectPtr& object, bool buy,
                       const std::optional<std::string>& flag = {});
    void onPlaceOldObject(const GameFieldObjectPtr& object);
    void onFinishObjectMove(const GameFieldObjectPtr& object);

    // ---- removal

    bool canDestroyObject(const GameFieldObjectPtr& object, bool interactive);
    void destroyObject(GameFieldObjectPtr object);
    bool canMoveToWarehouse(const GameFieldObjectPtr& object, bool interactive);
    void moveObjectToWarehouseFromField(GameFieldObjectPtr object);
    void ContinueDestroyStonesTutorial();
    void CheckAndShowMoveTutorial();

    // ---- territory: a sector is named by its corner cell

    void handlerViewPortSectorUnderCursorChanged(Cell sector);
    void RefreshCityParkLock(Cell sector);
    void hideSectorCursor();
    void TryToBuySector();
    void TryToBuySector(int sectorX, int sectorY);
    bool TryBuyObjectWithExtension(int sectorX, int sectorY);
    bool ObjectInForestClick(const std::optional<std::string>& objectId);
    void BuyObjectFromForest(const LibraryItemPtr& item);
    bool buyExtension(int extension, std::string_view priceType, int coordX, int coordY);
    void AddExtensionWithForestTrails(int isoX, int isoY);
    void TryAddForestTrailsAfterBuyExtension(int isoX, int isoY, GameField& gameField);
    void showOnClosestAvailableForBuyingSectorFrom(engine::Vec3 isoPosition);
    void TryToUnlockIsland();
    void HandlerIslandKeysChanged(const FEvent& event);
    void tryUnlockCityParkAfterInitialization();
    void handlerCertificateParkChanged(const FEvent& event);
    void unlockCityPark();
    void RestoreUnlockedSectors();

    /// The pointer is over the city park while that is locked.
    bool cityParkLock = false;

    // ---- trade

    void onVehicleBuy(const Vehicle& vehicle);
    /// The caller has withdrawn the price.
    void onBuyIntoInventory(const LibraryItemPtr& item, ScreenPoint pointForBonus,
                            std::string_view destination);
    bool checkCanExchange(const LibraryItemPtr& item, int cnt, const PriceVO& exchangePrice, bool interactive,
                          bool withdraw);
    void onBuyAlterIntoInventory(const LibraryItemPtr& item, int cnt, const PriceVO& price,
                                 ScreenPoint pointForBonus);
    bool BuyOil(int idx, ScreenPoint pointForBonus);
    bool buyBoosters(int idx);
    void UseInventoryObject(const LibraryItemPtr& item, ScreenPoint pointForBonus);
    void UseInventoryObject(InventoryItem& inventoryItem, ScreenPoint pointForBonus);
    void onUseInventoryObject(const LibraryItemPtr& item, ScreenPoint pointForBonus);
    void OnPaymentComplete(const IBillingProduct& product, const PaymentVO& payment);

    // ---- oil

    bool OilRefill(int price, int cnt, ScreenPoint position);
    void OilRefillForAd(std::string_view rewardType, double amount, int oilMax, ScreenPoint position);
    void onBonusFlyComplete(std::string_view itemId, int value);
    void AddBoosterForAd(std::string_view rewardType, double amount, std::string_view libraryItemId);

    // ---- selling

    void recycleObject(const LibraryItemPtr& item, int qty, Point point);
    bool exchangeCollection(const LibraryItemPtr& collection, const std::vector<Point>& elementsPoints,
                            const std::vector<Point>& rewardsPoints, Point specialRewardPoint);

    // ---- progression

    void checkForNewLevel();
    void onLevelUp(int newLevel);
    void checkForNewLevelReputation();
    void onLevelUpReputation(std::uint32_t newLevelRep);
    double CalcBeautyRatio() const;
    int CalcBeautyPercents() const;
    std::uint32_t CalcBeautyBonus() const;
    void onBeautyBonusCollect(const GameFieldObjectPtr& object);
    void AddDailyBonusBadge(int currentDay);
    void takeDailyBonus(ScreenPoint fromGuiPoint);
    void onTakePendingBonus(const PendingBonusVO& bonus);
    void onTakeFortuneWheelPrize(const PriceVO& prizeObj, Point fromGUIPoint);

    // ---- trips: bringing a vehicle out, fuelling, loading and sending it

    /// Stands the vehicle at its garage and lets the player choose what it takes.
    void PrepareCarForTheTrip(const GameFieldObjectPtr& garage, const Vehicle& vehicle);
    /// The trip is null when the player chose none.
    void OnCargoSelected(const Vehicle& vehicle, const TripVOPtr& trip);
    /// Without a vehicle, the first idle one of the trip's kind goes.
    void TrySendItemWithoutDialog(const TripVOPtr& trip, const Vehicle& selectedVehicle, bool fromMission);
    void FindGarageAndShowPopUp(const TripVOPtr& trip, bool showArrow, MissionRequirement* req);
    /// Each is true when the step was taken.
    bool FuelVehicle(const Vehicle& vehicle);
    bool LoadVehicle(const Vehicle& vehicle);
    void onVehicleReadyForFueling(const Vehicle& vehicle);
    /// Shows whether the cargo is in stock.
    void onVehicleReadyForLoading(const Vehicle& vehicle);
    /// The vehicle sets off: its fuel and cargo are spent and the server is told.
    void onVehicleSend(const Vehicle& vehicle);
    void ShowVehiclesStatePopups(bool show);
    void OnVehiclesWaitingForActionChanged();

    // ---- trip returns: speeding up, collecting and cancelling

    /// Each is true when the trip was sped up.
    bool vehicleSpeedUpForMoney(const Vehicle& vehicle);
    bool vehicleSpeedUpForOil(const Vehicle& vehicle);
    void collectRevenueFromVehicle(const Vehicle& vehicle);
    void collectGuestVehicle(const Vehicle& vehicle);
    void collectRevenueFromGuestVehicle(const Vehicle& vehicle);
    /// The coins that the player's level adds to the trip; 0 for null.
    int GetBonusCoinsForCargo(const CargoVO* cargo) const;
    /// Cancels the first waiting vehicle whose cargo it is.
    void TryCancelTripByCargoId(const std::optional<std::string>& itemId);
    /// A null item matches any cargo.
    bool TryCancelTrip(const Vehicle& vehicle, const std::optional<std::string>& itemId);
    void handlerTripsChanged();

    // ---- missions

    void handlerMissionStarted(const FEvent& event);
    void handlerMissionStartedAtLoad(const FEvent& event);
    void handlerMissionProgress(const FEvent& event);
    void handlerMissionFinished(const FEvent& event);
    void handlerMissionTimeout(const FEvent& event);
    /// Takes the steps that follow a completed mission; with addBonus it also credits the reward, which a
    /// window that flew the reward itself leaves out.
    void OnMissionFinished(const MissionPtr& mission, bool addBonus);
    /// A mission that opens a week of the story with its comic.
    static bool IsWeekStartMission(const Mission& mission);
    /// A tap on the mission's icon in the missions list.
    void onMissionIconClick(const MissionPtr& mission);
    void UpdateMissionsBadge();
    std::string getClosedBeforeMissionCompleteText(const LibraryItem& item) const;

    // ---- friends: visits, in game_controller_visits.cpp

    /// Shows the field of the friend with that user id in place of the player's own; the player's own id, or
    /// one that names no friend, goes home. Refused while a use of a field object waits or runs.
    void visitOtherField(std::string_view playerId);
    void returnOwnField();
    bool isVisitingFriend() const;
    /// Null unless a friend's field is shown.
    FriendFieldController* friendFieldController() const;
    /// The field of the friend being visited, or null when none is shown.
    GameFieldPtr visitedFriendField() const;
    /// Takes down the friend's field that is shown, if any, as the session ends.
    void DestroyFriendField();
    /// No friend's field is shown, or the one shown is another's.
    bool canVisitingFriend(std::string_view userId) const;
    std::uint32_t getNumOfActionsOnFriendField(const Player& player) const;
    /// An action on a friend's building has ended: the reward flies home while the field is still shown,
    /// `animation`, else it is credited at once.
    void onFriendFieldBuildingBonusCollect(const PlayerPtr& friendPlayer, const GameFieldObjectPtr& object,
                                           std::string_view actionType, bool animation);
    /// The player collects what a friend left on one of their buildings.
    void onBuildingFriendBonusCollect(const GameFieldObjectPtr& object);

    // ---- friends: gifts, requests and wake-ups, in game_controller_friends.cpp

    /// A free gift goes once the social network has delivered it.
    void sendGiftFree(const PlayerPtr& player, const LibraryItemPtr& libraryItem);
    /// False, having shown where to get what is missing, when the gift cannot be paid for now. It is paid
    /// once the social network has delivered it.
    bool sendGiftPaid(const PlayerPtr& player, const LibraryItemPtr& libraryItem);
    void onSendGift(const PlayerPtr& player, const LibraryItemPtr& libraryItem, bool paid);
    /// Lets the player choose the friends to ask. Nothing happens for an unknown id, or for a guest.
    void AskForItem(std::string_view libraryItemId);
    void AskForItem(const LibraryItemPtr& libraryItem);
    /// Asks one friend, unless that friend was asked today already.
    void onAskItem(const std::string& playerId, const LibraryItemPtr& libraryItem);
    void onSendResponseForAsk(const PlayerPtr& player, const LibraryItemPtr& libraryItem);
    void WakeFriend(const std::string& friendId);

private:
    // ---- core
    /// Puts back what is in hand and drops the roads not yet bought, when a mission ends the building.
    void CancelBuildForMission();
    void CreateOilManagers();
    void CreateSafeManager();
    void CreateMissionManager();
    void WatchInventory();
    void UpdateManagers();
    void RunCollectBoosters();
    void WindowsManagerOnWindowShowStart();
    void WindowsManagerOnAllWindowsClosed();
    void handlerInventoryRealValueChanged(const FEvent& event);
    void handlerOilRealValueChanged(const FEvent& event);
    void handlerExperienceRealValueChanged();
    void handlerReputationVisualValueChanged();

    bool _postInstantiate = false;
    bool _initialized = false;
    bool _criticalErrorFlag = false;
    bool _reputationChanged = false;
    int _gameMode = 0;
    int _buildMode = 0;
    PlayerSelfPtr _playerSelf;
    std::shared_ptr<GameField> _field;
    std::shared_ptr<GameViewPort> _viewPort;
    std::unique_ptr<FinishBuildingHelper> _finishBuildingHelper;
    std::unique_ptr<BoostManager> _boostManager;
    std::unique_ptr<Discounts> _discounts;
    std::unique_ptr<OilRefiller> _oilRefiller;
    std::unique_ptr<FreeOilManager> _freeOilManager;
    std::unique_ptr<SafeManager> _safeManager;
    std::unique_ptr<AdsManager> _adsManager;
    std::unique_ptr<Reminder> _reminder;
    std::shared_ptr<RainfallController> _rainfall;
    std::shared_ptr<FriendFieldController> _friendFieldController;
    std::vector<std::weak_ptr<GameFieldObject>> _generatorBuildingsPendingCollection;
    int _autoCollectTimer = 0;

    // ---- trips
    void OnTripCargoValueChanged(const FEvent& event);
    bool _isInventoryListenerAddedForWaitingVehicles = false;

    // ---- clicks
    void OnBuildModeClick(const GameFieldObjectPtr& object);
    void OnBuildingClick(const GameFieldObjectPtr& object, bool canGenerateBonusForSafe);
    void OnPlantClick(const GameFieldObjectPtr& plant, bool canGenerateBonusForSafe);
    /// Lays out a road to the building for the player to confirm, or else offers to move it.
    void OfferRoad(const GameFieldObjectPtr& building);
    void OfferPlaceNearRoad(const GameFieldObjectPtr& building);
    void CountDownHold();

    std::weak_ptr<GameFieldObject> _pushDownObject;
    float _pushDownCountdown = 0.0f;
    engine::Handle<SelectObjectPushAndWait> _waitEffect;

    // ---- hand
    /// Lets go of it and returns to the use mode.
    void DropObjectInHand();

    GameFieldObjectPtr _objectInHand;
    std::optional<std::string> _objectInHandFlag;
    /// Where a lifted object stood.
    Cell3 _objectInHandPosition;

    // ---- placing
    /// Whether the town's balances and the item's limit allow one more.
    bool CheckTownTakesPurchase(const LibraryItemPtr& item);
    /// Returns its argument, after telling of a refusal.
    static bool CheckLimit(bool withinLimit);
    void PutNewObjectOnField(const GameFieldObjectPtr& object, bool buy,
                             const std::optional<std::string>& flag = {});
    static void ReportNewObject(std::string_view method, const GameFieldObject& object);

    // ---- territory
    void PointAtSector(Cell corner);

    std::shared_ptr<BuySectorCursor> _buySectorCursor;
    bool _cityParkUnlocked = false;
    /// The bed of PlantBedCursor was laid for the seeds just offered, and the server knows nothing of it.
    bool _plantBedOffered = false;
};

} // namespace brumvale
