#include "localserver/farm/stored_object.h"

#include "content/catalogue/library.h"
#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"
#include "localserver/api/packet.h"

#include <fmt/format.h>

namespace brumvale::localserver {
namespace {

enum Field : size_t { kItem, kX, kY, kState, kTime, kDetail, kDelivered };

} // namespace

StoredObject StoredObject::Parse(std::uint32_t id, std::string_view line, const Library& library) {
    const std::vector<std::string> fields = StringUtils::Split(line, '|');
    StoredObject object{id, library.getItemById(fields.at(kItem)), ParseInt(fields.at(kX)),
                        ParseInt(fields.at(kY))};
    if (!object.item || !object.item->fieldData) {
        throw Refusal("unknown_item");
    }
    if (object.item->buildingData || object.item->growData) {
        object.state = ParseInt(fields.at(kState));
        object.time = ParseInt(fields.at(kTime));
    }
    if (fields.size() > kDetail) {
        object.detail = fields[kDetail];
    }
    if (fields.size() > kDelivered && !fields[kDelivered].empty()) {
        object.delivered = PriceVO::Parse(fields[kDelivered]);
    }
    return object;
}

std::string StoredObject::Line() const {
    std::string line = fmt::format("{}|{}|{}", item->id, x, y);
    if (item->buildingData || item->growData) {
        line += fmt::format("|{}|{}", state, time);
    }
    if (!detail.empty() || !delivered.empty()) {
        line += '|' + detail;
    }
    if (!delivered.empty()) {
        line += '|' + PriceVO::encodePriceVectorForRedis(delivered);
    }
    return line;
}

void StoredObject::Begin(int newState, int startTime, std::string newDetail) {
    state = newState;
    time = startTime;
    detail = std::move(newDetail);
    delivered.clear();
}

const LibraryItemBuildingData& StoredObject::Building() const {
    if (!item->buildingData) {
        throw Refusal("not_a_building");
    }
    return *item->buildingData;
}

const LibraryItemGrowData& StoredObject::Plant() const {
    if (!item->growData) {
        throw Refusal("not_a_plant");
    }
    return *item->growData;
}

bool StoredObject::IsGenerator() const {
    return item->buildingData && item->buildingData->buildingType == BuildingType::GENERATOR;
}

} // namespace brumvale::localserver
