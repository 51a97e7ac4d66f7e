#pragma once

#include "server/protocol/vantrel_network_packet.h"

#include <cstdint>

namespace brumvale {

/// Tells the server of an operation that has been carried out locally; nobody waits for the reply. The fields
/// go out in the order given.
///
///     Report(Packet::METHOD_HARVEST_FIELD, {{Packet::FIELD_OID, id}, Optime()});
void Report(std::string_view method, std::initializer_list<PacketField> fields = {});

/// The game clock's current unix second.
std::uint32_t UnixNow();
/// The field that says when an operation happened.
PacketField Optime(double unixTime = UnixNow());

} // namespace brumvale
