#pragma once

#include "content/protocol/server_vocabulary.h"
#include "engine/core/delegate.h"
#include "foundation/util/json_fwd.h"
#include "foundation/util/ordered_map.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace brumvale {

/// One field of a packet. Every value travels as text; numbers are whole and written as plain digits.
struct PacketField {
    PacketField(std::string_view fieldKey, std::string_view text) : key(fieldKey), value(text) {}
    /// Throws on null.
    PacketField(std::string_view fieldKey, const char* text);
    PacketField(std::string_view fieldKey, double number);
    PacketField(std::string_view fieldKey, std::integral auto number)
        : key(fieldKey), value(std::to_string(number)) {}

    std::string key;
    std::string value;
};

/// One call of the game server: a method and its fields, in the order in which they were first added.
///
///     VantrelNetworkPacket packet(Packet::METHOD_LOAD_FRIEND_PROFILE, {{Packet::FIELD_FRIEND, id}});
class VantrelNetworkPacket : public ServerVocabulary {
public:
    using Fields = OrderedMap<std::string, std::string>;
    /// Takes the packet and its element of the reply.
    using Callback = engine::Delegate<const VantrelNetworkPacket&, const Json&>;

    explicit VantrelNetworkPacket(std::string_view method, std::initializer_list<PacketField> fields = {});

    /// A key that is present keeps its place.
    void addField(const PacketField& field);
    void addField(std::string_view key, const auto& value) { addField(PacketField(key, value)); }

    /// Empty once killed.
    std::string Method() const;
    /// A compact object of strings.
    std::string toJSON() const;
    const Fields& ToDictionary() const { return _fobject; }
    void kill();

    Callback handler;

private:
    Fields _fobject;
};

/// Keeps the vocabulary short where it is used: `Packet::FIELD_OID`.
using Packet = VantrelNetworkPacket;

} // namespace brumvale
