/*
 * Runs one vehicle through its states and trips, and owns its sprite. Either trip setter first
 * clears the old trip and then fills the same duration, oil, cargo and reward, from which time
 * left, progress and speed-up prices are worked out together with `sendTime`, which is set from
 * outside. A state change goes to the window row, the vehicle's own signal, the transport facade
 * and the manager's event, in that order. Ids come from one counter that all vehicles share.
 */
#include "transport/vehicles/vehicle_vo.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "content/globals/vantrel_globals.h"
#include "content/records/trip_vo.h"
#include "content/rules/trips.h"
#include "content/texts/vantrel_texts.h"
#include "engine/core/random.h"
#include "field/roads/road_data.h"
#include "foundation/actions/action.h"
#include "foundation/core/game.h"
#include "foundation/time/time_manager.h"
#include "foundation/util/numbers.h"
#include "transport/facade/transport_manager.h"
#include "transport/transport_manager.h"
#include "transport/vehicles/vehicle_sprite.h"
#include "windows/trips/trips_window_vehicle_item.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace brumvale {

namespace {

/// The ids below this one belong to special vehicles, those above it to bought ones.
constexpr std::uint32_t kFirstOrdinaryId = 1000;

// The counter starts at 1000 and is raised before use, so the first id drawn is 1001 unless a
// higher one was reserved.
struct VehicleIds : engine::System {
    std::uint32_t highest = kFirstOrdinaryId;
};

std::uint32_t& HighestId() {
    return engine::Scene::Get<VehicleIds>().highest;
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

// Refusing an item without `carData` here lets `CarData` dereference it later after checking only
// the item.
VehicleVO::VehicleVO(LibraryItemPtr libraryItem, bool npc) : _libraryItem(std::move(libraryItem)), _npc(npc) {
    if (!_libraryItem || !_libraryItem->carData) {
        throw std::invalid_argument("com.zelkorn.vantrel.library.Library item without carData");
    }
}

void VehicleVO::kill() {
    // Holds the vehicle until the end, since finishing the action or dropping the handles may
    // release its last other owner.
    const VehicleVOPtr self = shared_from_this();
    if (const ActionPtr action = activeAction) {
        action->finishAction();
    }
    activeAction = nullptr;
    // The field is emptied before the sprite is torn down, so `UpdateLights` and the bubble
    // methods already find none if they are called meanwhile.
    if (const VehicleSpritePtr sprite = std::exchange(_vehicleSprite, nullptr)) {
        sprite->kill();
    }
    garage = nullptr;
    _cargo = nullptr; // It points into the item.
    _libraryItem = nullptr;
    vehiclesWindowItem = nullptr;
    LeaveRoad();
}

// An expired pointer counts as no drive, while a paused or not yet started one still counts as a
// drive.
bool VehicleVO::HasDrive() const {
    const ActionPtr running = drive.lock();
    return running && (running->isNew() || running->isStarted() || running->isPaused());
}

std::string VehicleVO::ToString() const {
    return fmt::format("[VehicleVO (id:{},library:{},state:{},guest:{},npc:{})]", _vehicleId,
                       _libraryItem ? _libraryItem->id : "null", _state, FlagText(_guest), FlagText(_npc));
}

// Throws after `kill`, so the trip setters cannot be used on a dead vehicle; `ModelId` and
// `garageType` return fallbacks instead.
const LibraryItemCarData& VehicleVO::CarData() const {
    if (!_libraryItem) {
        throw std::logic_error("The vehicle has been killed");
    }
    return *_libraryItem->carData;
}

std::string_view VehicleVO::ModelId() const {
    return _libraryItem ? std::string_view(_libraryItem->id) : std::string_view();
}

int VehicleVO::garageType() const {
    return _libraryItem ? _libraryItem->garageType() : GarageType::NOT_GARAGE;
}

std::uint32_t VehicleVO::MAX_VEHICLE_ID() {
    return HighestId();
}

void VehicleVO::generateObjectId() {
    _vehicleId = ++HighestId();
}

void VehicleVO::setLoadedObjectId(std::uint32_t id) {
    _vehicleId = id;
    ReserveId(id);
}

// The counter only rises: after ids 1500 and 1200 are loaded it stays at 1500, and the next one
// drawn is 1501.
void VehicleVO::ReserveId(std::uint32_t id) {
    HighestId() = std::max(HighestId(), id);
}

// Id 0 means that none has been given yet, so it does not count as special.
bool VehicleVO::IsSpecial() const {
    return _vehicleId > 0 && _vehicleId < kFirstOrdinaryId;
}

// A speed-up is remembered through the states that follow until the vehicle is idle again, which
// keeps `JobFinished` true in between. State and flag are both settled before anyone is told, so
// listeners read the new values.
void VehicleVO::setState(int state) {
    const int oldState = std::exchange(_state, state);
    if (state == STATE_SPEEDED_UP_REAL || state == STATE_SPEEDED_UP_OIL) {
        _speedupUsed = true;
    } else if (state == STATE_IDLE) {
        _speedupUsed = false;
    }
    if (vehiclesWindowItem) {
        vehiclesWindowItem->Refresh();
    }
    FireVehicleStateChangedEvent(oldState, state);
}

void VehicleVO::FireVehicleStateChangedEvent(int oldState, int newState) {
    // Keeps the vehicle alive while listeners run, and requires that a shared_ptr already owns it.
    const VehicleVOPtr self = shared_from_this();
    OnStateChanged(oldState, newState);
    if (const auto facade = Game::Facade::GetTransportManager()) {
        facade->OnVehicleStateChanged(self, oldState, newState);
    }
    if (TransportManager* manager = TransportManager::instance()) {
        manager->dispatchEvent(TransportsEvent(TransportsEvent::VEHICLE_STATE_CHANGED, self));
    }
}

std::string VehicleVO::getStateText(int state) {
    switch (state) {
    case STATE_IDLE:
        return VantrelTexts::TXT_VEHICLE_STATE_IDLE;
    case STATE_ON_DUTY:
        return VantrelTexts::TXT_VEHICLE_STATE_ON_DUTY;
    case STATE_READY_TO_COLLECT_REWARD:
        return VantrelTexts::TXT_VEHICLE_STATE_WITH_REWARD;
    case STATE_WAITING_FOR_FUELING:
        return VantrelTexts::TXT_VEHICLE_STATE_WAITING_FOR_FUELING;
    case STATE_WAITING_FOR_LOADING:
        return VantrelTexts::TXT_VEHICLE_STATE_WAITING_FOR_LOADING;
    case STATE_BUYING:
        return VantrelTexts::TXT_VEHICLE_STATE_BUYING;
    // States without a text of their own, such as `STATE_LOADING`, show their number in the
    // general text.
    default:
        return FillText(VantrelTexts::TXT_VEHICLE_STATE_UNKNOWN, state);
    }
}

bool VehicleVO::IsStoredOnDuty(int state) {
    return state == STATE_ON_DUTY || state == STATE_SPEEDED_UP_REAL || state == STATE_SPEEDED_UP_OIL;
}

bool VehicleVO::IsUnderWay() const {
    return _state == STATE_ON_DUTY || _state == STATE_ANIMATING_OUT || _state == STATE_ANIMATING_RETURN;
}

// The two checks overlap only in `STATE_ON_DUTY`: `IsUnderWay` adds the two animated states,
// `IsStoredOnDuty` the two sped-up ones.
bool VehicleVO::IsOnDuty() const {
    return IsUnderWay() || IsStoredOnDuty(_state);
}

// The index is checked against the cargo and trip lists separately, as they may differ in length.
// Index and garage are recorded even when neither list has an entry.
void VehicleVO::SetTripWithCargoIndex(std::uint32_t garageId, int cargoIndex) {
    ClearTrip();
    _cargoIndex = cargoIndex;
    GarageId = garageId;
    const LibraryItemCarData& car = CarData();
    if (cargoIndex >= 0 && cargoIndex < std::ssize(car.availableCargo)) {
        // Points into the item's own list, so it must not outlive `_libraryItem`.
        _cargo = &car.availableCargo[cargoIndex];
    }
    if (cargoIndex >= 0 && cargoIndex < std::ssize(car.availableTrips)) {
        _trip = car.availableTrips[cargoIndex];
        _oil = static_cast<int>(_trip->fuel);
        _duration = static_cast<int>(_trip->time);
        SetMainCargo(PriceVO(_trip->cargoId, _trip->cnt));
        _reward = _trip->reward;
    }
}

void VehicleVO::SetTripWithRecipe(std::uint32_t garageId, int recipeId,
                                  std::optional<std::string> dynamicType, int dynamicCount) {
    // Clearing first means that an unknown recipe leaves zero duration and oil, no cargo and no
    // reward, rather than those of the last trip.
    ClearTrip();
    _recipeId = recipeId;
    _recipe = CarData().GetRecipe(recipeId);
    GarageId = garageId;
    DynamicType = std::move(dynamicType);
    DynamicCount = dynamicCount;
    if (_recipe) {
        _oil = _recipe->Oil;
        _duration = _recipe->Duration;
        SetMainCargo(_recipe->MainCargo);
        // The dynamic type and count must be stored before this, because the products are built
        // from them.
        _reward = _recipe->GetProducts(DynamicType, DynamicCount);
    }
}

void VehicleVO::ClearTrip() {
    _duration = 0;
    _oil = 0;
    _recipeId = 0;
    _recipe = nullptr;
    _cargoIndex = CARGO_NULL;
    _cargo = nullptr;
    _trip = nullptr;
    _reward.clear();
    SetMainCargo(std::nullopt);
}

// Cargo and its library item change together here, so `_mainCargo` should not be written directly.
void VehicleVO::SetMainCargo(std::optional<PriceVO> cargo) {
    _mainCargo = std::move(cargo);
    _mainCargoLibraryItem = _mainCargo ? Library::instance().getItemById(_mainCargo->item) : nullptr;
}

std::optional<std::string> VehicleVO::MainCargoLibraryItemId() const {
    return _mainCargoLibraryItem ? std::optional(_mainCargoLibraryItem->id) : std::nullopt;
}

double VehicleVO::timeLeft() const {
    // Main cargo marks that there is a trip; without it the time left is 0 and `JobFinished` is
    // true.
    if (!_mainCargo) {
        return 0;
    }
    const double elapsed = Game::Facade::GetTimeManager()->UnixTime() - sendTime;
    return rules::TripTimeLeft(_duration, elapsed, VantrelGlobals::BOOST_MULTIPLIER_VEHICLES_TIME_LEFT);
}

double VehicleVO::progress() const {
    // With a duration of 600 and 150 seconds left this gives 1 - 150 / 600 = 0.75. The zero check
    // prevents a division by zero.
    return _mainCargo && _duration != 0 ? 1 - timeLeft() / _duration : 0;
}

int VehicleVO::speedUpPriceMoney() const {
    if (!IsUnderWay()) {
        return 0;
    }
    // While under way the price is at least 1, even with no time left; otherwise the method
    // returns 0.
    return std::max(1, VantrelGlobals::GetSpeedupVehicleForMoney(TruncateToUInt(timeLeft())));
}

int VehicleVO::speedUpPriceOil() const {
    return IsUnderWay() ? rules::TripSpeedUpOilPrice(timeLeft(), _duration, _oil) : 0;
}

void VehicleVO::LeaveRoad() {
    if (const GameFieldObjectRoadDataPtr booked = road()) {
        booked->removeVehicleFromRoad(shared_from_this());
    }
}

int VehicleVO::getRoadDirectionIdx(bool reset) {
    // 0 stands for not drawn yet; once drawn, the index stays until a reset.
    return _roadDirectionIdx != 0 && !reset ? _roadDirectionIdx : generateRandomRoadDirIdx();
}

int VehicleVO::generateRandomRoadDirIdx() {
    _roadDirectionIdx = DrawRoadDirectionIdx();
    return _roadDirectionIdx;
}

int VehicleVO::DrawRoadDirectionIdx() {
    // A random value of 0.3 gives 0.6, rounded up to 1, and 0.7 gives 1.4, rounded up to 2.
    return static_cast<int>(std::ceil(2 * engine::RandomValue()));
}

const VehicleSpritePtr& VehicleVO::vehicleSprite() {
    initializeSprite();
    return _vehicleSprite;
}

FieldVehicleSpritePtr VehicleVO::FieldSprite() {
    return vehicleSprite();
}

// The sprite needs `shared_from_this`, which does not work inside the constructor, so it is made
// on demand.
void VehicleVO::initializeSprite() {
    if (!_vehicleSprite) {
        _vehicleSprite = VehicleSprite::Create(shared_from_this());
    }
}

void VehicleVO::ReinitializeSprite() {
    // The call creates a missing sprite, which is why `_vehicleSprite` can be used unchecked
    // below.
    if (vehicleSprite()->alpha() < 1) {
        _vehicleSprite->setAlpha(1);
    }
}

// Like the two bubble methods below, this does not create a sprite: a vehicle that has not been
// drawn has nothing to update.
void VehicleVO::UpdateLights() {
    if (_vehicleSprite) {
        _vehicleSprite->UpdateLights();
    }
}

void VehicleVO::setStatePopUpProgress(double progress) {
    if (_vehicleSprite) {
        _vehicleSprite->setStatePopUpProgress(progress);
    }
}

double VehicleVO::getStatePopUpProgress() const {
    return _vehicleSprite ? _vehicleSprite->getStatePopUpProgress() : 0;
}

} // namespace brumvale
