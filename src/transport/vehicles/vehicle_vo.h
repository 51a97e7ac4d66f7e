#pragma once

#include "content/records/price_vo.h"
#include "engine/core/signal.h"
#include "field/roads/field_vehicle.h"
#include "foundation/fwd.h"
#include "transport/fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace brumvale {

class TripsWindowVehicleItem;

/// One vehicle, the player's or a passer-by: its state, its trip and its picture. Always owned by a
/// shared_ptr.
class VehicleVO : public FieldVehicle, public std::enable_shared_from_this<VehicleVO> {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_ON_DUTY = 1;
    static constexpr int STATE_READY_TO_COLLECT_REWARD = 2;
    static constexpr int STATE_WAITING_FOR_FUELING = 4;
    static constexpr int STATE_FUELING = 5;
    static constexpr int STATE_WAITING_FOR_LOADING = 6;
    static constexpr int STATE_LOADING = 7;
    static constexpr int STATE_COLLECTING = 8;
    static constexpr int STATE_ANIMATING_OUT = 10;
    static constexpr int STATE_ANIMATING_RETURN = 11;
    static constexpr int STATE_BUYING = 12;
    static constexpr int STATE_SPEEDED_UP_REAL = 21;
    static constexpr int STATE_SPEEDED_UP_OIL = 22;
    static constexpr int STATE_GUEST_ARRIVING = 30;
    static constexpr int STATE_GUEST_DEPARTURE = 31;
    static constexpr int STATE_GUEST_READY_FOR_REWARD = 32;
    static constexpr int CARGO_NULL = -1;

    /// Throws for an item that is no vehicle.
    explicit VehicleVO(LibraryItemPtr libraryItem, bool npc = false);
    ~VehicleVO() override = default;

    /// Lets go of its action, picture, garage, item and road.
    void kill();
    std::string ToString() const;

    // ---- identity

    /// Null once it has been killed.
    const LibraryItemPtr& libraryItem() const { return _libraryItem; }
    std::string_view ModelId() const override;
    /// The GarageType of its item.
    int garageType() const;
    bool npc() const { return _npc; }
    bool guest() const { return _guest; }
    void setGuest(bool guest) { _guest = guest; }
    /// The road to which a guest drives.
    GameFieldObjectPtr guestTargetFieldObject() const { return _guestTargetFieldObject.lock(); }
    void setGuestTargetFieldObject(const GameFieldObjectPtr& road) { _guestTargetFieldObject = road; }

    /// The largest id known, above which new ones are drawn. It outlives sessions.
    static std::uint32_t MAX_VEHICLE_ID();
    std::uint32_t vehicleId() const { return _vehicleId; }
    /// Keeps generateObjectId from handing out this id.
    static void ReserveId(std::uint32_t id);
    void generateObjectId();
    void setLoadedObjectId(std::uint32_t id);
    /// It delivers to the player's buildings instead of carrying cargo away.
    bool IsSpecial() const;

    // ---- state

    int state() const { return _state; }
    /// Tells everybody, even when the state stays the same.
    void setState(int state);
    void FireVehicleStateChangedEvent(int oldState, int newState);
    static std::string getStateText(int state);
    /// Whether the server's copy of a vehicle in that state holds a trip.
    static bool IsStoredOnDuty(int state);
    /// It is on a trip, or on the way to or from one.
    bool IsOnDuty() const;

    /// Raised with the old and the new state.
    engine::Signal<int, int> StateChanged;

    // ---- trip

    /// An unknown index or recipe leaves it without a trip.
    void SetTripWithCargoIndex(std::uint32_t garageId, int cargoIndex);
    void SetTripWithRecipe(std::uint32_t garageId, int recipeId, std::optional<std::string> dynamicType,
                           int dynamicCount);
    void ClearTrip();
    /// Makes the trip last one second.
    void ResetDuration() { _duration = 1; }

    /// These three belong to a trip from the catalogue, the next two to a special one.
    const CargoVO* Cargo() const { return _cargo; }
    int CargoIndex() const { return _cargoIndex; }
    const TripVOPtr& Trip() const { return _trip; }
    int RecipeId() const { return _recipeId; }
    const RecipeNewPtr& Recipe() const { return _recipe; }

    int Oil() const { return _oil; }
    int Duration() const { return _duration; }
    const std::optional<PriceVO>& MainCargo() const { return _mainCargo; }
    void SetMainCargo(std::optional<PriceVO> cargo);
    const LibraryItemPtr& MainCargoLibraryItem() const { return _mainCargoLibraryItem; }
    std::optional<std::string> MainCargoLibraryItemId() const;
    const PriceList& Reward() const { return _reward; }

    /// In seconds, with the booster that runs now.
    double timeLeft() const;
    double progress() const;
    bool JobFinished() const { return _speedupUsed || timeLeft() <= 0; }
    bool speedupUsed() const { return _speedupUsed; }
    bool CanSpeedup() const { return IsUnderWay() && !_speedupUsed && timeLeft() > 0; }
    int speedUpPriceMoney() const;
    int speedUpPriceOil() const;

    /// The unix time at which the trip began.
    double sendTime = 0;
    /// The object id of the building that a special trip serves, else 0.
    std::uint32_t GarageId = 0;
    /// What stands in for the placeholders among a special trip's products.
    std::optional<std::string> DynamicType;
    int DynamicCount = 0;
    bool IsOilReserved = false;

    // ---- where it is

    /// Gives up the piece of road that it has booked, if any.
    void LeaveRoad();

    /// Set by the Garage and by the GarageBuilding that take it in.
    engine::Handle<Garage> garage;
    engine::Handle<GarageBuilding> garageBuilding;
    /// The action that moves or uses it; there is one at most.
    ActionPtr activeAction;
    /// A drive has been asked for and has no path yet.
    bool isWaitingForPath = false;
    /// The manager's drive from the moment it is asked for until it ends. The queue starts it only at a later
    /// tick and its steps take `activeAction` one after another, so this is what tells that the vehicle is
    /// spoken for in between. The queue owns the drive.
    std::weak_ptr<Action> drive;
    /// The drive above has not ended yet.
    bool HasDrive() const;
    double speed = 1.0;

    /// The end of the main road that it uses, 1 or 2: drawn on first use, and again with `reset`.
    int getRoadDirectionIdx(bool reset);
    int generateRandomRoadDirIdx();
    static int DrawRoadDirectionIdx();
    void setRoadDirectionIdx(int idx) { _roadDirectionIdx = idx < 2 ? 1 : 2; }

    // ---- picture

    /// Made on first use.
    const VehicleSpritePtr& vehicleSprite();
    FieldVehicleSpritePtr FieldSprite() override;
    void initializeSprite();
    /// Also undoes a fade.
    void ReinitializeSprite();
    void UpdateLights();
    void setStatePopUpProgress(double progress);
    double getStatePopUpProgress() const;

    /// The row of a window that shows it, which is kept up to date.
    engine::Handle<TripsWindowVehicleItem> vehiclesWindowItem;

protected:
    virtual void OnStateChanged(int oldState, int newState) { StateChanged.Emit(oldState, newState); }

private:
    /// On duty, and not in one of the states that a speed-up sets.
    bool IsUnderWay() const;
    const LibraryItemCarData& CarData() const;

    LibraryItemPtr _libraryItem;
    bool _npc;
    bool _guest = false;
    std::weak_ptr<GameFieldObject> _guestTargetFieldObject;
    std::uint32_t _vehicleId = 0;
    int _state = STATE_IDLE;
    bool _speedupUsed = false;
    int _roadDirectionIdx = 0;
    VehicleSpritePtr _vehicleSprite;

    int _cargoIndex = CARGO_NULL;
    const CargoVO* _cargo = nullptr;
    TripVOPtr _trip;
    int _recipeId = 0;
    RecipeNewPtr _recipe;
    int _oil = 0;
    int _duration = 0;
    std::optional<PriceVO> _mainCargo;
    LibraryItemPtr _mainCargoLibraryItem;
    PriceList _reward;
};

/// A vehicle with a trip that it could make.
struct VehicleWithTripVO {
    VehicleVOPtr vehicle;
    TripVOPtr trip;
};

} // namespace brumvale
