#pragma once

#include "localserver/https/certificate.h"
#include "localserver/https/connection_watch.h"

#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace brumvale::localserver {

class Api;

/// Serves, on the loopback address only, the API, the content files, the connectivity checks and the country
/// lookup, on threads of its own for as long as it lives. A client that stalls is cut off at the limits, and
/// one asking for many or overlapping parts of a file is refused.
class HttpsServer {
public:
    /// Port 0 is any free one. Throws when it cannot listen.
    HttpsServer(Api& api, const Certificate& certificate, const std::filesystem::path& contentFolder,
                int port, ConnectionLimits limits = {});
    ~HttpsServer();

    int port() const { return _port; }

private:
    std::unique_ptr<httplib::SSLServer> _server;
    ConnectionWatch _watch;
    int _port;
    std::thread _thread;
};

} // namespace brumvale::localserver
