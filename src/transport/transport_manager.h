#pragma once

#include "content/fwd.h"
#include "engine/core/signal.h"
#include "field/fwd.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/fwd.h"
#include "transport/fwd.h"
#include "transport/garages/garage_data.h"
#include "transport/vehicles/transports_event.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace brumvale {

/// Runs the roads and vehicles of one field. Each vehicle that the player owns is in one of its five state
/// lists, and each step between them is dispatched as a TransportsEvent. Vehicles are added, sent and
/// collected through transport::TransportManager, which also looks after the special ones.
///
/// Each section below but the first is defined in the transport_manager_<duty>.cpp that it names.
class ActionGuestVehicleAnimation;

class TransportManager : public EventDispatcher {
public:
    using TripList = std::vector<TripVOPtr>;

    /// The columns of the main road's lanes, and the rows of its ends.
    static constexpr int MAIN_ROAD_1_X = -6;
    static constexpr int MAIN_ROAD_2_X = -4;
    static constexpr int MAIN_ROAD_DIR_1_Y = 28;
    static constexpr int MAIN_ROAD_DIR_2_Y = -16;
    static constexpr int MAX_ARRIVING_GROUND_VEHICLES = 5;
    static constexpr int GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH = 900;
    static constexpr std::uint32_t GUEST_VEHICLES_ACTIVE_MAX = 1;

    // ---- lifetime and tick

    /// Takes the name of the action queue on which its drives run.
    explicit TransportManager(std::string_view animationQueue);
    ~TransportManager() override;

    /// Makes the manager of the player's own field, and connects the field to it.
    static TransportManager& CreateInstance();
    static void KillInstance();
    /// Null outside a game session.
    static TransportManager* instance();
    /// Throws outside a game session.
    static TransportManager& Current();

    /// Its owner sets the field before anything is added.
    const GameFieldPtr& gameField() const { return _gameField; }
    void setGameField(GameFieldPtr field) { _gameField = std::move(field); }

    /// Builds the catalogue of trips.
    void afterLibraryLoaded();
    /// Starts the tick; later calls do nothing.
    void onGameInitialized();
    void update();
    bool pause() const { return _paused; }
    void setPause(bool paused);
    /// Cancels all drives.
    void Kill();

    // ---- roads

    /// Without `refreshSegment` the piece is linked but connects nothing until addRoadToSegment.
    void addRoad(const GameFieldObjectPtr& road, bool refreshSegment);
    void removeRoad(GameFieldObjectPtr road);
    bool roadAtPositionExists(int isoX, int isoY) const;
    /// Restarts the searches and the vehicles that wait for a path.
    void onAddRoad();
    /// Also brings the road connections of the buildings up to date.
    void addRoadToSegment(const GameFieldObjectPtr& road);
    void addRoadToSegmentWithoutBuildingsCheck(const GameFieldObjectPtr& road);
    void removeRoadFromSegment(GameFieldObjectPtr road);
    void checkBuildingsForConnectToMainRoad();
    /// Oldest first.
    std::vector<RoadSegmentVOPtr> roadSegments() const;

    /// The ends of the main road, by a vehicle's road direction index; 0 draws one. These may all find none.
    GameFieldObjectPtr getRoadOfArrival(int dirIdx) const;
    GameFieldObjectPtr getRoadOfDeparture(int dirIdx) const;
    GameFieldObjectPtr getNearestRoad(const GameFieldObjectPtr& object) const;
    GameFieldObjects getNearestSeaRoads(const GameFieldObjectPtr& object) const;

    /// The callback gets null when there is no path, and may be called before this returns.
    void findPathByTwoRoads(const GameFieldObjectPtr& startRoad, const GameFieldObjectPtr& finishRoad,
                            engine::Delegate<const PathPtr&> callback, int maxPathLength, bool fromFinish);

    // ---- garages

    /// A port gets its sea lane.
    void registerGarage(const GameFieldObjectPtr& building);
    void unregisterGarage(GameFieldObjectPtr building);

    /// Each of these may find none.
    Garage* getGarageByType(int garageType) const;
    GameFieldObjectPtr getGarageForVehicle(const VehicleVOPtr& vehicle) const;
    GameFieldObjectPtr getRoadNearGarage(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& garage) const;
    GameFieldObjectPtr getStartRoadOfArrival(const VehicleVOPtr& vehicle,
                                             const GameFieldObjectPtr& garage) const;
    GameFieldObjectPtr getFinishRoadOfDeparture(const VehicleVOPtr& vehicle,
                                                const GameFieldObjectPtr& garage) const;

    VehicleList getVehiclesInGarage(const GameFieldObjectPtr& gameFieldObject) const;
    VehicleList GetVehiclesOnDutyInGarage(const GameFieldObjectPtr& gameFieldObject) const;
    int GetVehiclesOnDutyCountInGarage(const GameFieldObjectPtr& gameFieldObject) const;

    // ---- vehicles: the lists

    const VehicleList& vehicles() const { return _vehicles; }
    const VehicleList& freeVehicles() const { return _freeVehicles; }
    const VehicleList& getVehiclesWaitingForActions() const { return _vehiclesWaitingForAction; }
    const VehicleList& getVehiclesOnDuty() const { return _vehiclesOnDuty; }
    const VehicleList& getVehiclesWithReward() const { return _vehiclesWithReward; }
    const VehicleList& buyingVehicle() const { return _buyingVehicles; }

    /// Files it by its state, and in its garage.
    void addVehicle(const VehicleVOPtr& vehicle);
    void removeVehicle(VehicleVOPtr vehicle);
    void setVehicleWaitingForAction(const VehicleVOPtr& vehicle);
    void setVehicleOnDuty(const VehicleVOPtr& vehicle);
    void RefreshArrivingGroundVehicles(const VehicleVOPtr& vehicle, bool value);

    /// Takes in a vehicle that has just been bought and brings it to its garage.
    void startBuyingAnimationActionForVehicle(VehicleVOPtr vehicle);
    void onBuyingVehicleArrivedFinish(VehicleVOPtr vehicle);

    engine::Signal<> VehiclesWaitingForActionChanged;

    // ---- queries: trips come in catalogue order, which is by the vehicle's level

    const TripList& availableTrips() const { return _availableTrips; }
    TripList getAvailableTripsByVehicleId(std::string_view vehicleId, bool ignoreDisabled) const;
    /// Prefers a trip for which a vehicle is idle; null when no vehicle carries the cargo.
    TripVOPtr getAvailableTripByCargoId(std::string_view cargoId) const;

    // The rest ask the player's manager, and give null when they find nothing. A bonus is an item of a
    // reward.
    static TripList getTripsWithBonus(std::string_view bonusId, bool ignoreDisabled);
    /// Disabled trips are left out.
    static TripList getTripsWhichCanTransportCargo(std::string_view cargoId);
    static TripVOPtr getSmallestTripWhichCanTransportCargoFromArray(const VehicleList& vehicles,
                                                                    std::string_view cargoId);
    static TripVOPtr getSmallestTripWithBonusFromArray(const VehicleList& vehicles, std::string_view bonusId);
    static VehicleList getVehiclesWithBonusFromArray(const VehicleList& vehicles, std::string_view bonusId);
    static VehicleVOPtr getFirstVehicleWithBonusFromArray(const VehicleList& vehicles,
                                                          std::string_view bonusId);
    static VehicleList getVehiclesWhichCanTransportCargoFromArray(const VehicleList& vehicles,
                                                                  std::string_view cargoId);
    static VehicleVOPtr getFirstVehicleWhichCanTransportCargoFromArray(const VehicleList& vehicles,
                                                                       std::string_view cargoId);
    static VehicleVOPtr getVehiclesWithActiveBonusFromArray(const VehicleList& vehicles,
                                                            std::string_view bonusId);
    static VehicleVOPtr getVehicleWithActiveBonusWithReward(std::string_view bonusId);
    static VehicleVOPtr getVehicleWithActiveBonusWaitingForAction(std::string_view bonusId);
    static VehicleVOPtr getVehicleWithActiveBonusOnDuty(std::string_view bonusId);
    static VehicleVOPtr getVehicleWithCargoFromArray(const VehicleList& vehicles, std::string_view cargoId);
    static VehicleVOPtr getVehicleWithCargoWaitingForAction(std::string_view cargoId);
    static VehicleVOPtr getVehicleWithCargoWithReward(std::string_view cargoId);
    static VehicleVOPtr getVehicleWithCargoOnDuty(std::string_view cargoId);

    // ---- trips: sending, coming home and collecting

    /// Stands it on the road beside its garage, or on its pad, to be fuelled and loaded. The trip is one of
    /// the catalogue's, a TripRecipeAdapter or null. Only an interactive send tells the player why it fails.
    bool sendVehicle(const VehicleVOPtr& vehicle, const TripVOPtr& trip, bool interactive);
    /// Its drive or flight home has ended: it waits at its garage with the reward.
    void onVehicleReturned(const VehicleVOPtr& vehicle);
    /// Its drive home could not go on; it stays on duty and is tried again.
    void OnArrivingVehicleInterrupted(const VehicleVOPtr& vehicle);
    void onRewardCollected(VehicleVOPtr vehicle);
    /// Makes it idle wherever it is, and gives back the oil and cargo set aside for it. The server is not
    /// told.
    void CancelTrip(VehicleVOPtr vehicle);
    /// A vehicle on duty may set off home now: its time is (nearly) up, and its garage has room for it.
    bool MayStartHome(const VehicleVO& vehicle) const;
    /// Counts it once among the vehicles of its garage that are on the field; uncounting undoes only that.
    void CountOnField(const VehicleVOPtr& vehicle);
    void UncountOnField(const VehicleVOPtr& vehicle);

    // ---- trips

    /// A loaded vehicle sets off along the roads to the main road, or takes off.
    void startDepartureActionForVehicle(const VehicleVOPtr& vehicle);
    /// A vehicle whose trip is (nearly) over comes home to the road before its garage, or lands.
    void startArrivingActionForVehicle(const VehicleVOPtr& vehicle);
    /// The passing cars that a drive keeps its distance to.
    const VehicleList& npcVehiclesActive() const { return _npcVehiclesActive; }
    /// The queue on which the drives run.
    const std::string& animationQueue() const { return _animationQueue; }

    // ---- traffic

    /// Switches the headlights for the time of day.
    void UpdateLights();
    /// A passer-by or guest has left the field, and waits to come again.
    void onNPCVehicleReturned(const VehicleVOPtr& vehicle);

    /// Each tick tries these in this order. Guest cars come only once the tutorial is over, guest ships
    /// only to the player's own port.
    void tryToStartGuestVehicle();
    void tryToStartRandomNPCVehicle();
    void tryToStartGuestShip();
    /// Each tells in the log why it gives up.
    void startNPCVehicle();
    bool startGuestVehicle();
    bool startGuestShip(Garage& port);
    /// A building near the town hall, or any building without one; null when there is none.
    GameFieldObjectPtr getRandomBuildingForGuestVehicle() const;
    /// Logs and skips a vehicle that the catalogue lacks.
    void addNPCVehicle(std::string_view vehicleType);
    /// The road piece where a passing car next comes onto the roads, or null.
    GameFieldObjectPtr FindNextNPCTarget();

    /// Every passing car, driving or not.
    const VehicleList& npcVehicles() const { return _npcVehicles; }
    const VehicleList& npcVehiclesWaiting() const { return _npcVehiclesWaiting; }
    const VehicleList& guestVehiclesActive() const { return _guestVehiclesActive; }
    const VehicleList& guestShipsWaiting() const { return _guestShipsWaiting; }
    const VehicleList& guestShipsActive() const { return _guestShipsActive; }
    NPCTargets& npcTargets();

    int guestVehicleFramesBetweenLaunch = GUEST_VEHICLE_FRAMES_BETWEEN_LAUNCH;
    std::uint32_t guestVehiclesActiveMax = GUEST_VEHICLES_ACTIVE_MAX;

private:
    // ---- lifetime and tick
    GameField& Field() const;
    void Announce(std::string_view eventType, const VehicleVOPtr& vehicle);

    GameFieldPtr _gameField;
    std::string _animationQueue;
    TripList _availableTrips;
    bool _initialized = false;
    bool _paused = false;

    // ---- roads
    void CheckBuildingsBeside(const GameFieldObject& road);

    std::unique_ptr<RoadGraph> _roads;
    std::unique_ptr<PathsPool> _pathsPool;

    // ---- garages
    void LaySeaLane(GarageData& port);
    void ReturnStuckShips(const GarageData& port, Garage& ships);
    /// Null unless the vehicle is a ship and the building a registered port.
    const GarageData* SeaLaneFor(const VehicleVO& vehicle, const GameFieldObjectPtr& garage) const;

    std::map<GameFieldObjectPtr, GarageData> _garageDict;
    /// The ships that lay at the port when it was taken off the field.
    VehicleList _stuckShips;

    // ---- vehicles
    void RemoveFromStateLists(const VehicleVOPtr& vehicle);
    /// Takes it off the roads; one that flies is stood on its pad.
    void PutAway(const VehicleVOPtr& vehicle);
    void OnVehiclesWaitingForActionChanged() { VehiclesWaitingForActionChanged.Emit(); }

    VehicleList _vehicles;
    VehicleList _freeVehicles;
    VehicleList _vehiclesWaitingForAction;
    VehicleList _vehiclesOnDuty;
    VehicleList _vehiclesWithReward;
    VehicleList _buyingVehicles;
    /// Ground vehicles from the start of their way home until they are collected.
    std::set<VehicleVOPtr> _arrivingGroundVehiclesIds;

    // ---- trips: sending, coming home and collecting
    /// Stands the vehicle on the road that a send has found for it, facing along the road.
    static void ParkOn(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& road);
    /// Gives back what a vehicle that waits at its garage has had set aside.
    void ReleaseReservations(VehicleVO& vehicle) const;
    void ExplainNoRoad(const GameFieldObjectPtr& garage, bool taken) const;
    void ExplainNoWayOut(const GameFieldObjectPtr& garage) const;

    /// Those that raised the count of their garage's vehicles on the field.
    std::set<VehicleVOPtr> _countedOnField;
    /// The place in the on-duty list of the vehicle that the next tick checks.
    std::size_t _idxObjects = 0;

    // ---- trips
    /// Ends in onBuyingVehicleArrivedFinish. The garage may be null.
    void StartBuyingDrive(const VehicleVOPtr& vehicle, const GameFieldObjectPtr& garage);
    /// Starts again the flights of the aerostats that were on a trip when the game was left.
    void ResumeFlights();
    void StartDrive(const ActionPtr& drive) const;
    /// A drive of one of the player's vehicles, which holds the vehicle from now on (`VehicleVO::drive`).
    void StartDrive(VehicleVO& vehicle, const ActionPtr& drive) const;

    VehicleList _npcVehiclesActive;
    /// Lets one vehicle on duty start home if it is due.
    void CheckNextVehicleOnDuty();

    // ---- traffic
    void CreateTraffic();
    void UpdateTraffic();
    /// Keep the passers-by in step with the roads and with the port.
    void OnTrafficRoadAdded(int isoX, int isoY);
    void OnTrafficRoadRemoved(int isoX, int isoY);
    /// Sends the guest ships at the port back to sea, when the port comes or goes.
    void DismissGuestShips();

    /// Made with the first road, since the roads come before the game starts.
    std::shared_ptr<NPCTargets> _npcTargets;
    /// Passing cars, each either waiting off the field or driving; guests are taken from the same pool.
    VehicleList _npcVehicles;
    VehicleList _npcVehiclesWaiting;
    VehicleList _guestVehiclesActive;
    VehicleList _guestShipsWaiting;
    VehicleList _guestShipsActive;
    /// The visits of the guest ships under way, to end them wherever they are when the port comes or goes.
    std::vector<std::weak_ptr<ActionGuestVehicleAnimation>> _guestShipVisits;
    /// Ticks since the last start of each kind; guest cars also restart the count of passing cars.
    int _npcVehiclesFramesSinceLastLaunch = 0;
    int _guestVehiclesFramesSinceLastLaunch = 0;
    int _guestShipsFramesSinceLastLaunch = 0;
};

} // namespace brumvale
