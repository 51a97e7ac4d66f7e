/*
 * Wraps a method name and its fields in a packet and sends it, with the game clock supplying
 * operation times.
 */
#include "gameplay/common/report.h"

#include "foundation/time/time_manager.h"
#include "server/protocol/vantrel_network.h"

namespace brumvale {

void Report(std::string_view method, std::initializer_list<PacketField> fields) {
    VantrelNetwork::instance().sendPacket(VantrelNetworkPacket(method, fields));
}

std::uint32_t UnixNow() {
    return TimeManager::Instance().UnixTimeRound();
}

// The default argument is evaluated anew at each call.
PacketField Optime(double unixTime) {
    return {Packet::FIELD_OPERATION_TIME, unixTime};
}

} // namespace brumvale
