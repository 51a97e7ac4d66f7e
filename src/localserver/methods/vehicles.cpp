// Vehicles: buying them, sending them on trips, speeding trips up, collecting and cancelling them, and the
// guests that the player taps.

#include "content/catalogue/car_data.h"
#include "content/globals/game_constants.h"
#include "content/rules/balance.h"
#include "content/rules/collections_utils.h"
#include "content/rules/trips.h"
#include "foundation/util/numbers.h"
#include "localserver/api/call.h"
#include "localserver/farm/stored_vehicle.h"
#include "localserver/methods/ads.h"
#include "localserver/methods/missions.h"

namespace brumvale::localserver {
namespace {

using Ids = GameConstants;

/// Vehicles below this id deliver to the player's buildings; those bought in the game have higher ones.
constexpr std::uint32_t kFirstOrdinaryId = 1000;
constexpr int kSpedUpForMoney = 21;
constexpr int kSpedUpForOil = 22;
constexpr int kOnDuty = 1;
/// The client prices a speed-up on its own clock, which "optime" rounds to the second.
constexpr std::int64_t kRoundingSeconds = 1;
/// A guest car, and a guest ship where there is a port, come one at a time, each some 15 seconds after the
/// last has left; the game counts that wait in frames, which a second's rounding may shorten.
constexpr std::int64_t kGuestGapSeconds = 14;
/// Guests of both kinds may stand at once.
constexpr int kGuestKinds = 2;
/// While the guests booster runs, up to three of each kind stand at once, a new one coming 7.5 seconds
/// after the last came. So of any seven guests, four of one kind came over three such waits, and the
/// first of them waited ten seconds at most before it was tapped: the seven span more than this.
constexpr int kBoostedGuestsStanding = 3 * kGuestKinds;
constexpr std::int64_t kBoostedGuestGapSeconds = 7;
/// Guests that came while the booster ran may still be tapped a while after it ends.
constexpr std::int64_t kGuestStaySeconds = 60;

StoredVehicle Vehicle(const Call& call) {
    const std::uint32_t id = call.packet.ObjectId();
    const std::optional<std::string> line = call.farm().vehicles.Find(std::to_string(id));
    if (!line) {
        throw Refusal("unknown_vehicle");
    }
    return StoredVehicle::Parse(id, *line, call.content.library);
}

void Save(const Call& call, const StoredVehicle& vehicle) {
    call.farm().vehicles.Set(std::to_string(vehicle.id), vehicle.Line());
}

/// Stores a vehicle that the farm has not had, idle and never sent.
void AddNew(const Call& call, const LibraryItemPtr& item) {
    const std::uint32_t id = call.packet.ObjectId();
    if (!item->carData || id == 0 || call.farm().vehicles.Find(std::to_string(id))) {
        throw Refusal("not_a_new_vehicle");
    }
    StoredVehicle vehicle{id, item};
    Save(call, vehicle);
}

/// Withdraws what a trip takes: its fuel burns as any other oil, which is free for a while now and then.
void TakeForTrip(const Call& call, const PriceList& goods) {
    Farm farm = call.farm();
    for (const PriceVO& entry : goods) {
        if (entry.item == Ids::RESOURCE_OIL) {
            farm.BurnOil(static_cast<int>(entry.cnt), call.optime());
        } else {
            farm.Take(entry.item, entry.cnt);
        }
    }
}

StoredVehicle Idle(const Call& call) {
    StoredVehicle vehicle = Vehicle(call);
    if (vehicle.OnTrip()) {
        throw Refusal("vehicle_on_a_trip");
    }
    return vehicle;
}

void Depart(const Call& call, StoredVehicle& vehicle) {
    vehicle.state = kOnDuty;
    vehicle.sendTime = call.optime();
    Save(call, vehicle);
}

/// Refuses a trip that the client could not have seen end: it may collect once the vehicle has come home,
/// which it sets off for with a few seconds of the trip left.
void CheckOver(const Call& call, const StoredVehicle& vehicle, int duration) {
    // A vehicle that came home while the vehicles booster ran may be collected after the booster has ended.
    const double timeLeft = rules::TripLeastTimeLeft(duration, vehicle.sendTime, call.optime(),
                                                     call.farm().profile.Number(Ids::BOOST_VEHICLES_X2));
    if (!rules::IsTripDue(timeLeft, vehicle.SpedUp())) {
        throw Refusal("trip_not_over");
    }
}

/// The seconds and the fuel of the trip that the vehicle makes, from which the client prices its speed-up.
struct TripTerms {
    int duration = 0;
    int oil = 0;
};

std::optional<TripTerms> TermsOf(const StoredVehicle& vehicle) {
    if (const CargoVO* trip = vehicle.Cargo()) {
        return TripTerms{static_cast<int>(trip->time), static_cast<int>(trip->fuel)};
    }
    if (const RecipeNewPtr recipe = vehicle.Recipe()) {
        return TripTerms{recipe->Duration, recipe->Oil};
    }
    return std::nullopt;
}

/// Refuses a price below the least that the client could have shown for the seconds left at "optime".
template <int spedUp>
void RequireSpeedUpPrice(const Call& call, const StoredVehicle& vehicle, int price) {
    const std::optional<TripTerms> terms = TermsOf(vehicle);
    if (!terms) {
        throw Refusal("not_under_way");
    }
    const double least =
        rules::TripLeastTimeLeft(terms->duration, vehicle.sendTime, call.optime() + kRoundingSeconds,
                                 call.farm().profile.Number(Ids::BOOST_VEHICLES_X2));
    int leastPrice = 0;
    if constexpr (spedUp == kSpedUpForMoney) {
        const double most = rules::TripTimeLeft(
            terms->duration, static_cast<double>(call.optime() - kRoundingSeconds - vehicle.sendTime), 1.0);
        leastPrice =
            std::max(1, rules::LeastSpeedupPrice(TruncateToUInt(least), TruncateToUInt(most),
                                                 call.content.balance.SpeedupVehicleForMoneyPercents));
    } else {
        leastPrice = rules::TripSpeedUpOilPrice(least, terms->duration, terms->oil);
    }
    if (price < leastPrice) {
        throw Refusal("price_too_low");
    }
}

// ---- the methods

void Buy(Call& call) {
    const LibraryItemPtr item = call.farm().Item(call.packet.Text("otype"));
    AddNew(call, item);
    call.PayFor(*item);
}

/// The delivery truck that a player without one is given.
void Acquire(Call& call) {
    const LibraryItemPtr item = call.farm().Item(call.packet.Text("otype"));
    const bool delivers = item->carData && !item->carData->Recipes.empty();
    if (!delivers || call.packet.ObjectId() >= kFirstOrdinaryId) {
        throw Refusal("not_a_delivery_vehicle");
    }
    for (const Database::Row& vehicle : call.farm().vehicles.All()) {
        if (ParseUInt(vehicle.at(0)) < kFirstOrdinaryId) {
            throw Refusal("has_a_delivery_vehicle");
        }
    }
    AddNew(call, item);
}

void Send(Call& call) {
    StoredVehicle vehicle = Idle(call);
    vehicle.cargo = call.packet.Count("cargo");
    const CargoVO* trip = vehicle.Cargo();
    if (!trip || trip->disabled()) {
        throw Refusal("unknown_trip");
    }
    TakeForTrip(call, {{trip->id, trip->cnt}, {Ids::RESOURCE_OIL, trip->fuel}});
    Depart(call, vehicle);
}

void SendDelivery(Call& call) {
    StoredVehicle vehicle = Idle(call);
    vehicle.recipe = call.packet.Count("recipe");
    const RecipeNewPtr recipe = vehicle.Recipe();
    if (!recipe) {
        throw Refusal("unknown_recipe");
    }
    vehicle.garage = static_cast<std::uint32_t>(call.packet.Count("garage"));
    if (!call.farm().Object(vehicle.garage).item->buildingData) {
        throw Refusal("not_a_building");
    }
    vehicle.dynamicType = call.packet.Text("dyntype");
    if (!vehicle.dynamicType.empty()) {
        call.farm().Item(vehicle.dynamicType);
    }
    vehicle.dynamicCount = call.packet.Count("dyncnt");
    // The vehicle is fuelled with the recipe's oil and loaded with its main cargo, and takes nothing else.
    PriceList load{{Ids::RESOURCE_OIL, static_cast<std::uint32_t>(recipe->Oil)}};
    if (recipe->MainCargo) {
        load.push_back(*recipe->MainCargo);
    }
    TakeForTrip(call, load);
    Depart(call, vehicle);
}

/// Takes the price that "params" names, in the currency of the speed-up.
template <int spedUp>
void SpeedUp(Call& call) {
    StoredVehicle vehicle = Vehicle(call);
    if (!vehicle.OnTrip() || vehicle.SpedUp()) {
        throw Refusal("not_under_way");
    }
    const int price = call.packet.Count("params");
    RequireSpeedUpPrice<spedUp>(call, vehicle, price);
    if constexpr (spedUp == kSpedUpForMoney) {
        call.farm().Take(Ids::RESOURCE_MONEY, price);
    } else {
        call.farm().BurnOil(price, call.optime());
    }
    vehicle.state = spedUp;
    Save(call, vehicle);
}

void Collect(Call& call) {
    StoredVehicle vehicle = Vehicle(call);
    const CargoVO* trip = vehicle.OnTrip() ? vehicle.Cargo() : nullptr;
    if (!trip) {
        throw Refusal("no_trip_to_collect");
    }
    CheckOver(call, vehicle, static_cast<int>(trip->time));
    Farm farm = call.farm();
    const int bonusCoins =
        rules::TripBonusCoins(rules::TripCoins(trip->price), static_cast<int>(farm.profile.Number("level")),
                              call.content.balance.TripBonusForLevelPercents);
    farm.Earn(rules::TripReward(trip->price, farm.CoinMultiplier(call.optime()), bonusCoins));
    vehicle.Idle();
    Save(call, vehicle);
    CountDropEvent(call, drop_events::kVehicleCollect);
}

/// The delivery goes to the building; one that has gone since takes nothing, and the vehicle is free again.
void CollectDelivery(Call& call) {
    StoredVehicle vehicle = Vehicle(call);
    const RecipeNewPtr recipe = vehicle.OnTrip() ? vehicle.Recipe() : nullptr;
    if (!recipe) {
        throw Refusal("no_trip_to_collect");
    }
    CheckOver(call, vehicle, recipe->Duration);
    const std::optional<std::string> dynamicType =
        vehicle.dynamicType.empty() ? std::nullopt : std::optional(vehicle.dynamicType);
    Farm farm = call.farm();
    if (farm.HasObject(vehicle.garage)) {
        StoredObject building = farm.Object(vehicle.garage);
        building.delivered = CollectionsUtils::Combine(
            building.delivered, recipe->GetProducts(dynamicType, vehicle.dynamicCount));
        farm.SaveObject(building);
    }
    vehicle.Idle();
    Save(call, vehicle);
}

/// What the trip took is not given back.
void Cancel(Call& call) {
    StoredVehicle vehicle = Vehicle(call);
    vehicle.Idle();
    Save(call, vehicle);
}

/// The server sees no guest come: it pays no more of them than can have come. The times of the latest
/// guests are kept, the latest first.
void CollectGuest(Call& call) {
    Records guests(call.database, call.account.value().id, "guests");
    const std::int64_t time = call.optime();
    Farm farm = call.farm();
    const bool boosted = farm.profile.Number(Ids::BOOST_GUESTS_X2) > time - kGuestStaySeconds;
    const std::string oldest = std::to_string((boosted ? kBoostedGuestsStanding : kGuestKinds) - 1);
    const std::int64_t gap = boosted ? kBoostedGuestGapSeconds : kGuestGapSeconds;
    if (guests.Find(oldest) && time < guests.Number(oldest) + gap) {
        throw Refusal("guest_too_soon");
    }
    // By the server's clock too, guests come no faster than each kind's one at a time.
    RequirePaced(call, "guests", gap / kGuestKinds, boosted ? kBoostedGuestsStanding : kGuestKinds,
                 "guest_too_soon");
    for (int place = kBoostedGuestsStanding - 1; place > 0; --place) {
        if (const std::optional<std::string> later = guests.Find(std::to_string(place - 1))) {
            guests.Set(std::to_string(place), *later);
        }
    }
    guests.Set("0", time);
    farm.Earn(rules::GuestBonus(farm.CoinMultiplier(time)));
    CountDropEvent(call, drop_events::kGuestVehicleCollect);
}

} // namespace

MethodTable VehicleMethods() {
    return {
        {ServerVocabulary::METHOD_VEHICLE_BUY, {Buy}},
        {ServerVocabulary::MethodTransportAcquire, {Acquire}},
        {ServerVocabulary::METHOD_VEHICLE_SEND, {Send}},
        {ServerVocabulary::MethodTransportSend, {SendDelivery}},
        {ServerVocabulary::METHOD_VEHICLE_SPEEDUP_FOR_REAL, {SpeedUp<kSpedUpForMoney>}},
        {ServerVocabulary::METHOD_VEHICLE_SPEEDUP_FOR_OIL, {SpeedUp<kSpedUpForOil>}},
        {ServerVocabulary::METHOD_VEHICLE_COLLECT, {Collect}},
        {ServerVocabulary::MethodTransportCollect, {CollectDelivery}},
        {ServerVocabulary::MethodTransportCancel, {Cancel}},
        {ServerVocabulary::METHOD_VEHICLE_COLLECT_GUEST, {CollectGuest}},
    };
}

} // namespace brumvale::localserver
