/*
 * Holds a packet's fields as ordered text and writes them out as a flat JSON object. The
 * constructor puts the method in first, so it leads the output, and later fields go through the
 * same addField, which overwrites the value of a repeated key.
 */
#include "server/protocol/vantrel_network_packet.h"

#include "foundation/util/numbers.h"
#include "foundation/util/string_utils.h"

#include <fmt/format.h>

#include <stdexcept>

namespace brumvale {

PacketField::PacketField(std::string_view fieldKey, const char* text) : key(fieldKey) {
    // Constructing a std::string from null is undefined, so this is caught first; the key is
    // already set and can name the field.
    if (!text) {
        throw std::invalid_argument("The packet field " + key + " has no value");
    }
    value = text;
}

PacketField::PacketField(std::string_view fieldKey, double number)
    : key(fieldKey), value(NumberToString(number)) {}

VantrelNetworkPacket::VantrelNetworkPacket(std::string_view method,
                                           std::initializer_list<PacketField> fields) {
    addField(FIELD_METHOD, method);
    for (const PacketField& field : fields) {
        addField(field);
    }
}

void VantrelNetworkPacket::addField(const PacketField& field) {
    _fobject.insert_or_assign(field.key, field.value);
}

std::string VantrelNetworkPacket::Method() const {
    return _fobject.GetOr(FIELD_METHOD);
}

// Numbers are quoted like any text: fields a = 1 and b = "x" give {"a":"1","b":"x"}.
std::string VantrelNetworkPacket::toJSON() const {
    std::vector<std::string> members;
    for (const auto& [key, value] : _fobject) {
        members.push_back(fmt::format(R"("{}":"{}")", key, StringUtils::CleanForJson(value)));
    }
    return '{' + StringUtils::Join(members, ",") + '}';
}

// Dropping the handler also lets go of whatever it holds.
void VantrelNetworkPacket::kill() {
    _fobject.clear();
    handler = nullptr;
}

} // namespace brumvale
