/*
 * Reads typed values out of one JSON call in which numbers travel as texts. Count builds on Int
 * and Int on Text, so a field fails at the first check it misses, and the Refusal names its key.
 */
#include "localserver/api/packet.h"

#include "foundation/util/json.h"
#include "foundation/util/numbers.h"

namespace brumvale::localserver {
namespace {

void Require(bool wellFormed, std::string_view key) {
    if (!wellFormed) {
        throw Refusal("bad_field_" + std::string(key));
    }
}

} // namespace

bool Packet::Has(std::string_view key) const {
    return _fields.contains(key);
}

const std::string& Packet::Text(std::string_view key) const {
    const auto field = _fields.find(key);
    Require(field != _fields.end() && field->is_string(), key);
    // The reference points into the Json that the packet was built on, so it must not outlive it.
    return field->get_ref<const std::string&>();
}

const std::string& Packet::Word(std::string_view key) const {
    const std::string& text = Text(key);
    Require(!text.empty(), key);
    return text;
}

int Packet::Int(std::string_view key) const {
    const std::optional<int> number = TryParseInt(Text(key));
    Require(number.has_value(), key);
    return *number;
}

std::optional<int> Packet::TryInt(std::string_view key) const {
    const auto field = _fields.find(key);
    if (field == _fields.end() || !field->is_string()) {
        return std::nullopt;
    }
    return TryParseInt(field->get_ref<const std::string&>());
}

int Packet::Count(std::string_view key) const {
    const int number = Int(key);
    Require(number >= 0, key);
    return number;
}

std::uint32_t Packet::ObjectId() const {
    // Count has refused negatives by now, so the cast cannot wrap one into a large id.
    return static_cast<std::uint32_t>(Count("oid"));
}

} // namespace brumvale::localserver
