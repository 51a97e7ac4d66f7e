#pragma once

#include "foundation/core/singleton.h"
#include "server/protocol/vantrel_network_packet.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brumvale {

class VantrelNetworkRequest;

/// Where the game server is: origins of the form "https://host", as the settings give them.
struct ApiHosts {
    /// For the server group "fb".
    std::string fb;
    std::string other;
};

/// The only channel to the game server. Packets queue up and leave together, one request at a time. A request
/// that fails on the way is repeated twice; after that, or after a reply that cannot be read, nothing more is
/// sent and the connection window stays open until the game is loaded again.
class VantrelNetwork : public Singleton<VantrelNetwork> {
public:
    using Callback = VantrelNetworkPacket::Callback;

    /// In frames.
    static constexpr int INTERVAL_BETWEEN_REQUESTS = 50;
    static constexpr int RECONNECT_ATTEMPTS = 2;

    static VantrelNetwork& instance() { return Instance(); }

    /// They outlast Kill, and count from the next Initialize.
    void SetHosts(ApiHosts hosts) { _hosts = std::move(hosts); }
    std::string GetApiUrl(std::string_view serverGroup) const;

    /// Drops whatever is left of the last session.
    void Initialize(std::string_view serverGroup);
    /// Drops what has not been sent: Flush first to keep it.
    void Kill();

    /// Before Initialize the packet is dropped.
    void sendPacket(VantrelNetworkPacket packet, Callback handler = {}, bool incrementPacketId = true);
    /// The queue leaves after that many frames of waiting.
    void setCustomDelay(int frames) { _framesBeforeSend = frames; }
    /// Sends the queue now unless a request is in flight.
    void forseSend();
    /// Blocks until the server has all that is in flight or queued, for that long at most, and tells whether
    /// it has. For the end of a session or of the program. Reply callbacks run meanwhile, so this is not to
    /// be called from one.
    bool Flush(float maxSeconds);

    const std::vector<VantrelNetworkPacket>& queue() const { return _queue; }
    /// Nothing is queued or in flight.
    bool idle() const { return _queue.empty() && !_activeRequest; }
    bool fatal() const { return _criticalErrorFlag; }

    void ClearSessionData();
    void ClearQueue();
    void ClearActiveRequest();

    /// The callback of packets whose reply is of no interest.
    static void criticalPacketHandler(const VantrelNetworkPacket&, const Json&) {}

    void OnFrame() override;

    /// Sent with every packet as "uid" and "sid".
    std::string VIEWER_ID;
    std::optional<std::string> SESSION_ID;

private:
    static constexpr int kNoPause = -1;

    void SendQueue();
    void WatchActiveRequest();
    bool CanRetry() const;
    void GiveUp();

    ApiHosts _hosts;
    std::optional<std::string> _serverGroup;
    std::optional<std::string> _apiUrl;
    int _packetId = 0;
    int _framesBeforeSend = 0;
    int _pauseBetweenRetries = kNoPause;
    bool _criticalErrorFlag = false;
    std::vector<VantrelNetworkPacket> _queue;
    std::shared_ptr<VantrelNetworkRequest> _activeRequest;
};

} // namespace brumvale
