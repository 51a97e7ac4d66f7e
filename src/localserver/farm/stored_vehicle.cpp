#include "localserver/farm/stored_vehicle.h"

#include "content/catalogue/car_data.h"
#include "content/catalogue/library.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "localserver/api/packet.h"

#include <fmt/format.h>

namespace brumvale::localserver {
namespace {

enum Field : size_t { kItem, kState, kSendTime, kCargo, kGarage, kRecipe, kDynamicType, kDynamicCount };

// The states that are saved, with those of a speed-up, as the client reads them back.
constexpr int kIdle = 0;
constexpr int kOnDuty = 1;
constexpr int kSpedUpForMoney = 21;
constexpr int kSpedUpForOil = 22;

} // namespace

StoredVehicle StoredVehicle::Parse(std::uint32_t id, std::string_view line, const Library& library) {
    const std::vector<std::string> fields = StringUtils::Split(line, '|');
    StoredVehicle vehicle{id, library.getItemById(fields.at(kItem))};
    if (!vehicle.item || !vehicle.item->carData) {
        throw Refusal("not_a_vehicle");
    }
    vehicle.state = ParseInt(fields.at(kState));
    vehicle.sendTime = ParseInt(fields.at(kSendTime));
    const auto number = [&](Field field) { return field < fields.size() ? ParseInt(fields[field]) : 0; };
    vehicle.cargo = number(kCargo);
    vehicle.garage = static_cast<std::uint32_t>(number(kGarage));
    vehicle.recipe = number(kRecipe);
    vehicle.dynamicType = kDynamicType < fields.size() ? fields[kDynamicType] : "";
    vehicle.dynamicCount = number(kDynamicCount);
    return vehicle;
}

std::string StoredVehicle::Line() const {
    if (!OnTrip()) {
        return fmt::format("{}|{}|{}", item->id, kIdle, 0);
    }
    if (recipe == 0) {
        return fmt::format("{}|{}|{}|{}", item->id, state, sendTime, cargo);
    }
    return fmt::format("{}|{}|{}|0|{}|{}|{}|{}", item->id, state, sendTime, garage, recipe, dynamicType,
                       dynamicCount);
}

bool StoredVehicle::OnTrip() const {
    return state == kOnDuty || SpedUp();
}

bool StoredVehicle::SpedUp() const {
    return state == kSpedUpForMoney || state == kSpedUpForOil;
}

const CargoVO* StoredVehicle::Cargo() const {
    const std::vector<CargoVO>& trips = item->carData->availableCargo;
    return cargo >= 1 && cargo <= std::ssize(trips) ? &trips[cargo - 1] : nullptr;
}

RecipeNewPtr StoredVehicle::Recipe() const {
    return recipe > 0 ? item->carData->GetRecipe(recipe) : nullptr;
}

void StoredVehicle::Idle() {
    *this = {id, item};
}

} // namespace brumvale::localserver
