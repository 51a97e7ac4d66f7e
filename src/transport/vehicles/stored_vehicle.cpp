/*
 * Turns one saved entry into a vehicle: the text is split at the bars, the item is looked up in
 * the catalogue, and the trip is read only for a state that counts as on duty. Parsing errors
 * travel up as exceptions to ReadStoredVehicle, which turns them into null.
 */
#include "transport/vehicles/stored_vehicle.h"

#include "content/catalogue/library.h"
#include "content/catalogue/library_item.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "transport/vehicles/vehicle_vo.h"

#include <stdexcept>

namespace brumvale {

namespace {

// The order is that of the fields in the saved text, so a new field may only go at the end.
enum Field : std::size_t { kItem, kState, kSendTime, kCargo, kGarage, kRecipe, kDynamicType, kDynamicCount };

using Fields = std::vector<std::string>;

// Stands in "0" for a field that is absent or empty, so that a shorter entry still parses.
std::string OptionalNumber(const Fields& fields, Field field) {
    return field < fields.size() && !fields[field].empty() ? fields[field] : "0";
}

void ReadTrip(VehicleVO& vehicle, const Fields& fields) {
    const int cargo = ParseInt(fields.at(kCargo));
    const std::uint32_t garageId = ParseUInt(OptionalNumber(fields, kGarage));
    const int recipeId = ParseInt(OptionalNumber(fields, kRecipe));
    // The saved cargo counts from 1, with 0 for none: 3 becomes index 2. A recipe is considered
    // only without cargo, and with neither the trip stays unset.
    if (cargo > 0) {
        vehicle.SetTripWithCargoIndex(garageId, cargo - 1);
    } else if (recipeId > 0) {
        vehicle.SetTripWithRecipe(garageId, recipeId,
                                  kDynamicType < fields.size() ? fields[kDynamicType] : "",
                                  ParseInt(OptionalNumber(fields, kDynamicCount)));
    }
}

VehicleVOPtr Read(std::string_view key, const Fields& fields) {
    const std::uint32_t id = ParseUInt(key);
    // Even an entry that is skipped stays on the server, where a new vehicle must not overwrite it.
    VehicleVO::ReserveId(id);
    const LibraryItemPtr item = Library::instance().getItemById(fields[kItem]);
    if (!item || !item->carData) {
        return nullptr;
    }
    auto vehicle = std::make_shared<VehicleVO>(item);
    vehicle->setLoadedObjectId(id);
    // A missing required field makes at() throw std::out_of_range, which is a logic_error and is
    // caught below.
    const int state = ParseInt(fields.at(kState));
    vehicle->sendTime = ParseDouble(fields.at(kSendTime));
    if (VehicleVO::IsStoredOnDuty(state)) {
        ReadTrip(*vehicle, fields);
    }
    vehicle->setState(state);
    return vehicle;
}

} // namespace

VehicleVOPtr ReadStoredVehicle(std::string_view key, std::string_view text) {
    try {
        return Read(key, StringUtils::Split(text, '|'));
    } catch (const std::logic_error& error) {
        engine::LogWarning("Skipping the malformed vehicle {} \"{}\": {}", key, text, error.what());
        return nullptr;
    }
}

} // namespace brumvale
