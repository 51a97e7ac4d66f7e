#pragma once

#include "engine/http/http_message.h"
#include "server/protocol/vantrel_network_packet.h"

#include <memory>
#include <vector>

namespace brumvale {

/// One signed POST that carries a batch of packets and hands each its element of the reply. Sending it again
/// posts the very same body.
class VantrelNetworkRequest : public engine::Tracked,
                              public std::enable_shared_from_this<VantrelNetworkRequest> {
public:
    enum Status { STATUS_CREATING, STATUS_SENDING, STATUS_COMPLETED, STATUS_ERROR, STATUS_CANCELED };

    static constexpr const char* FIELD_REQUEST_DATA = "data";
    static constexpr const char* FIELD_REQUEST_SIG = "sig";

    void addPacket(VantrelNetworkPacket packet);
    Status status() const { return _status; }

    void send();
    void SendComplete(const engine::HttpResponse& response);
    void SendError();
    /// Whatever comes back later is ignored.
    void Cancel();
    void Kill();

    std::string url;
    int errorsCount = 0;
    /// Set after a failure on the way; a reply that cannot be read is final.
    bool canResend = false;

private:
    /// False when a callback failed.
    bool Deliver(const Json& elements);
    void Fail(bool mayResend);

    Status _status = STATUS_CREATING;
    std::vector<VantrelNetworkPacket> _packets;
};

} // namespace brumvale
